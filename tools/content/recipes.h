// The recipes under content/recipes/: what each edition, category and level shows. Every level
// n of a category looks the same in all editions; the editions differ in their texts.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "navigation/catalogue.h"
#include "tools/content/asset_manifest.h"
#include "tools/content/json_file.h"

namespace playtree::content {

struct EditionRecipe {
  navigation::Edition edition{};
  std::string language;                   // the Text language tag ("ja" for Japanese forms)
  std::string title;                      // main-menu title
  std::array<std::string, 4> categories;  // the four category names, Menu1 to Menu4
  Json background;                        // main-menu background
  bool rightToLeft = false;               // the edition reads, and is laid out, from the right
  std::array<std::string, 10> digits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};  // how it writes numbers

  // The edition's x for a layout made left to right about x = `centre`.
  double along(double x, double centre = 0) const { return rightToLeft ? 2 * centre - x : x; }
  std::string number(int n) const;  // in the edition's digits
};

struct MenuObjectRecipe {
  std::string name;  // a main-menu object name of the category-menu tables
  std::string picture;
  bool shadow = false;  // drawn as a dark silhouette
};

struct CategoryRecipe {
  Json background, tile, card, accent;  // colours: scene background, level tiles, menu card, labels
  std::vector<MenuObjectRecipe> objects;
};

struct PuzzleRecipe {
  std::string picture;  // for the duck, the picture on its tile
  int columns = 0, rows = 0;
  bool duck = false;  // the level is the duck instead
};

struct StickerRecipe {
  std::vector<std::string> stickers;
  std::string controller;  // DragDropMatchingItem or DragDropMatchingItem1
};

struct EntryButtonRecipe {
  std::string name, message, icon;  // icon: a picture or interface shape reference (@kind:name)
  Json colour;
  std::map<std::string, std::pair<double, double>> screen;  // by entry scene: x and y fractions of the screen
  double holdSeconds = 0;  // above 0: a grown-up gate, the button acts only when held that long
};

// Where the grown-ups' corner opens from: a held control in one entry scene.
struct GrownUpsRecipe {
  std::string scene;
  double holdSeconds = 0;
  double xfrac = 0, yfrac = 0;  // of the screen
};

struct Recipes {
  std::vector<EditionRecipe> editions;
  std::array<CategoryRecipe, 4> categories;
  std::vector<PuzzleRecipe> levels;     // Menu1, by level number from 1
  std::vector<PuzzleRecipe> puzzles;    // Menu3
  std::vector<StickerRecipe> stickers;  // Menu2
  std::vector<std::string> drawings;    // Menu4: colouring pictures
  std::vector<Json> palette;            // swatch colours, the first loads the brush
  std::vector<EntryButtonRecipe> entryButtons;
  std::map<std::string, Json> entryEscape;  // by entry scene: the binding the Escape key calls
  std::optional<GrownUpsRecipe> grownUps;
  std::string prize;  // the picture shown at a matching win

  // Reads every recipe file in the folder and checks each picture against the manifest.
  static Recipes read(const std::filesystem::path& folder, const AssetManifest& assets);
  const EditionRecipe& edition(navigation::Edition edition) const;
  const CategoryRecipe& category(int category) const { return categories.at(static_cast<std::size_t>(category - 1)); }
};

}  // namespace playtree::content
