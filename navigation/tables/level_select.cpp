// The ten level-select tables (tile name to level scene), written as the row groups they share.
#include "navigation/route_tables.h"
#include "navigation/tables/level_runs.h"

#include <iterator>

namespace playtree::navigation {

namespace {

using enum NumberForm;

// The row groups. A group opens the levels of the edition its table mainly serves unless it
// names another; the two tables that differ from the rest take the variants marked so.
// clang-format off
constexpr LevelRun kMenu1Buttons{"Button", TwoDigits, 1, 30, 1};                                   // A
constexpr LevelRun kMenu2Buttons{"Button", StickerCode, 1, 20, 2};                                 // B
constexpr LevelRun kMenu2Images{"Image", StickerCode, 1, 20, 2};                                   // B
constexpr LevelRun kEnglishMenu2Buttons21To30{"Button", StickerCode, 21, 30, 2, Edition::English};  // C
constexpr LevelRun kPuzzles{"Puzzle", TwoDigits, 1, 20, 3};                                        // D
constexpr LevelRun kEnglishPuzzles{"Puzzle", TwoDigits, 1, 20, 3, Edition::English};               // D, German table
constexpr LevelRun kGermanPuzzles{"DePuzzle", TwoDigits, 1, 20, 3, Edition::German};               // E
constexpr LevelRun kEnglishDraws{"Draw", TwoDigits, 1, 20, 4, Edition::English};                   // F
constexpr LevelRun kDeDraws{"DeDraw", TwoDigits, 1, 20, 4};                                        // G
constexpr LevelRun kGermanDeDraws{"DeDraw", TwoDigits, 1, 20, 4, Edition::German};                 // G, English table
constexpr LevelRun kGermanMenu1Buttons{"DeButton", TwoDigits, 1, 30, 1, Edition::German};          // H
constexpr LevelRun kGermanMenu2Buttons{"DeButton", StickerCode, 1, 20, 2, Edition::German};        // I
constexpr LevelRun kGermanMenu2Images{"DeImage", StickerCode, 1, 20, 2, Edition::German};          // I

// The groups of a table, in the order its tiles are looked up.
constexpr RunList kEveryGroup{kMenu1Buttons, kMenu2Buttons, kEnglishMenu2Buttons21To30, kMenu2Images,
                              kPuzzles, kGermanPuzzles, kEnglishDraws, kDeDraws};
constexpr RunList kWithoutEnglishStickers{kMenu1Buttons, kMenu2Buttons, kMenu2Images,
                                          kPuzzles, kGermanPuzzles, kEnglishDraws, kDeDraws};
constexpr RunList kEnglishGroups{kMenu1Buttons, kMenu2Buttons, kEnglishMenu2Buttons21To30, kMenu2Images,
                                 kPuzzles, kGermanPuzzles, kEnglishDraws, kGermanDeDraws};
constexpr RunList kGermanGroups{kGermanMenu1Buttons, kGermanMenu2Buttons, kGermanMenu2Images,
                                kEnglishMenu2Buttons21To30, kEnglishPuzzles, kEnglishDraws};
// clang-format on

struct LevelSelectTable {
  std::string_view className;
  Edition edition;  // whose levels the table mainly serves
  std::size_t rows;
  RunList groups;
};

// clang-format off
constexpr LevelSelectTable kTables[] = {
    {"SceneLevelSelect",   Edition::English,    160, kEnglishGroups},
    {"ArSceneLevelSelect", Edition::Arabic,     150, kWithoutEnglishStickers},
    {"ChSceneLevelSelect", Edition::Chinese,    160, kEveryGroup},
    {"DeSceneLevelSelect", Edition::German,     120, kGermanGroups},
    {"FrSceneLevelSelect", Edition::French,     160, kEveryGroup},
    {"IsSceneLevelSelect", Edition::Spanish,    160, kEveryGroup},
    {"ItSceneLevelSelect", Edition::Italian,    160, kEveryGroup},
    {"PrSceneLevelSelect", Edition::Portuguese, 150, kWithoutEnglishStickers},
    {"QpSceneLevelSelect", Edition::Japanese,   160, kEveryGroup},
    {"RuSceneLevelSelect", Edition::Russian,    160, kEveryGroup},
};
// clang-format on
constexpr std::size_t kTableCount = std::size(kTables);
static_assert(kTableCount == 10);

consteval ClassPlans<kTableCount> planTables() {
  ClassPlans<kTableCount> plans{};
  for (std::size_t i = 0; i < kTableCount; ++i) {
    const LevelSelectTable& table = kTables[i];
    if (table.groups.rowCount() != table.rows) throw "a table's groups do not add up to its row count";
    plans[i] = {SpelledName(table.className), table.edition, table.groups};
  }
  return plans;
}

constexpr auto kPlans = planTables();
constexpr std::size_t kRowCount = rowTotal(kPlans);
constexpr auto kKeyNames = spellKeys<kRowCount>(kPlans);
constexpr auto kKeyText = packed<packedSize(kKeyNames)>(kKeyNames);
constexpr auto kKeys = viewsInto(kKeyText, kKeyNames);

consteval std::array<KeyedRow, kRowCount> spellRows() {
  std::array<KeyedRow, kRowCount> rows{};
  std::size_t i = 0;
  forEachRow(kPlans, [&](const PlannedClass& plan, const LevelRun& run, int n) {
    rows[i] = {kKeys[i], sceneOf(plan, run, n)};
    ++i;
  });
  return rows;
}

constexpr auto kRows = spellRows();

consteval std::array<KeyedClass, kTableCount> tableClasses() {
  const auto rowsOfEach = rowsOfEachClass(kPlans, kRows);
  std::array<KeyedClass, kTableCount> classes{};
  for (std::size_t i = 0; i < kTableCount; ++i) classes[i] = {kTables[i].className, "selectScene", rowsOfEach[i]};
  return classes;
}

constexpr auto kLevelSelectClasses = tableClasses();

}  // namespace

std::span<const KeyedClass> levelSelectClasses() { return kLevelSelectClasses; }

}  // namespace playtree::navigation
