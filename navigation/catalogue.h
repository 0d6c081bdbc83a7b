// The scene catalogue: every scene of the content tree, with its edition and place in the tree.
#pragma once

#include <span>
#include <string_view>

namespace playtree::navigation {

enum class Edition { English, German, Arabic, Chinese, French, Spanish, Italian, Japanese, Portuguese, Russian };
enum class Layer { Entry, MainMenu, Category, Level };

struct CatalogueScene {
  std::string_view path;
  Edition edition;  // the entry scenes belong to no edition and are filed under English
  Layer layer;
  int category;  // 1..4, 0 for entry/main
  int level;     // 0 unless a level
};

std::span<const CatalogueScene> catalogue();  // all 962, entry scenes "MainMenu" and "Languages" included

}  // namespace playtree::navigation
