// An independent model of the content tree's naming scheme, written for the tests: the editions,
// the activity categories, the path templates of each layer, and the names outside the scheme.
// The expected tables are derived from it, never from the tables under test.
#pragma once

#include "navigation/catalogue.h"

#include <string>
#include <string_view>
#include <vector>

namespace nav_test {

using playtree::navigation::Edition;

struct EditionInfo {
  Edition edition;
  std::string_view name;
  std::string_view classCode;  // prefix of the edition's component classes
  std::string_view prefix;     // prefix of the edition's scene names
  std::string_view root;       // top folder; empty where the scenes lie under several roots
  std::string_view languageClass;
  std::string_view languageOperation;
};

const std::vector<EditionInfo>& editions();  // all ten, English first
const EditionInfo& info(Edition edition);
// The eight editions whose paths follow the root/prefix scheme.
std::vector<Edition> regularEditions();

inline constexpr int kCategories = 4;

int levelCount(Edition edition, int category);
std::string mainMenuPath(Edition edition);
std::string categoryPath(Edition edition, int category);
std::string levelPath(Edition edition, int category, int level);

std::string twoDigits(int n);    // 7 -> "07"
std::string stickerCode(int n);  // 7 -> "077", 10 -> "101", 21 -> "211"
std::string lastComponent(std::string_view path);

}  // namespace nav_test
