// The main-menu objects of each edition and the category scene each one opens.
#include "navigation/route_tables.h"
#include "navigation/tables/catalogue_scenes.h"

#include <array>
#include <cstddef>
#include <iterator>

namespace playtree::navigation {

namespace {

// The main-menu objects and the category each opens, the same in every edition.
struct MenuTile {
  std::string_view name;
  int category;
};

constexpr MenuTile kMenuTiles[] = {
    {"Puzzle1", 1},
    {"WoodenPuzzle", 1},
    {"Draw", 2},
    {"Jiraf", 2},
    {"JirafShadow", 2},
    {"HandPuzzle", 3},
    {"Puzzle", 3},
    {"HandCrafted", 4},
    {"DrawImages", 4},
};
constexpr std::size_t kTileCount = std::size(kMenuTiles);
static_assert(kTileCount == 9);

struct CategoryMenu {
  std::string_view className;
  Edition edition;  // whose category scenes it opens
};

constexpr CategoryMenu kMenus[] = {
    {"NewLevelBehaviourScript", Edition::English},
    {"GermanNewLevelBehaviourScript", Edition::German},
    {"ArLevelBehaviourScript", Edition::Arabic},
    {"ChLevelBehaviourScript", Edition::Chinese},
    {"FrLevelBehaviourScript", Edition::French},
    {"IsLevelBehaviourScript", Edition::Spanish},
    {"ItLevelBehaviourScript", Edition::Italian},
    {"QpLevelBehaviourScript", Edition::Japanese},
    {"PrLevelBehaviourScript", Edition::Portuguese},
    {"RuLevelBehaviourScript", Edition::Russian},
};
constexpr std::size_t kMenuCount = std::size(kMenus);
static_assert(kMenuCount == 10);

// Each menu's rows, menu after menu: the tiles with the edition's category scenes.
consteval std::array<KeyedRow, kMenuCount * kTileCount> menuRows() {
  std::array<KeyedRow, kMenuCount * kTileCount> rows{};
  std::size_t i = 0;
  for (const CategoryMenu& menu : kMenus) {
    for (const MenuTile& tile : kMenuTiles) rows[i++] = {tile.name, categoryScene(menu.edition, tile.category)};
  }
  return rows;
}

constexpr auto kMenuRows = menuRows();

consteval std::array<KeyedClass, kMenuCount> menuClasses() {
  std::array<KeyedClass, kMenuCount> classes{};
  for (std::size_t m = 0; m < kMenuCount; ++m) {
    classes[m] = {kMenus[m].className, "selectScene", std::span(kMenuRows).subspan(m * kTileCount, kTileCount)};
  }
  return classes;
}

constexpr auto kCategoryMenuClasses = menuClasses();

// Registered so that scenes may carry it, but it offers no operation.
constexpr std::string_view kInertClasses[] = {
    "FrNewLevelBehaviourScript",
};

}  // namespace

// The span points at a static array, so it stays valid for the whole run and the caller owns
// nothing.
std::span<const KeyedClass> categoryMenuClasses() { return kCategoryMenuClasses; }

// The listed name differs from FrLevelBehaviourScript, which holds the French rows, by the word
// New, so the two are easily confused.
std::span<const std::string_view> inertClasses() { return kInertClasses; }

}  // namespace playtree::navigation
