// The main-menu objects of each edition and the category scene each one opens.
#include "navigation/route_tables.h"

#include <iterator>

namespace playtree::navigation {

namespace {

// Gives ten menu classes the scene path to open for a named object. Each class has a table with
// the same nine keys in the same order, and the class list at the end ties that table to a class
// name and the operation selectScene. The nine keys lead to four scenes per edition: Puzzle1 and
// WoodenPuzzle share the first, Draw, Jiraf and JirafShadow the second, HandPuzzle and Puzzle the
// third, HandCrafted and DrawImages the fourth. The tables are compile-time constants, handed out
// as spans without copying.
constexpr KeyedRow kNewLevelBehaviourScript[] = {
    {"Puzzle1", "Scenes/SampleScene"},
    {"WoodenPuzzle", "Scenes/SampleScene"},
    {"Draw", "Scenes/Menu2/SampleScene2"},
    {"Jiraf", "Scenes/Menu2/SampleScene2"},
    {"JirafShadow", "Scenes/Menu2/SampleScene2"},
    {"HandPuzzle", "Stickers 2d/Scenes/Menu3/PuzzleScene3"},
    {"Puzzle", "Stickers 2d/Scenes/Menu3/PuzzleScene3"},
    {"HandCrafted", "Paint Book 2d/Scenes/SampleScene3"},
    {"DrawImages", "Paint Book 2d/Scenes/SampleScene3"},
};
// The array bound is deduced from the rows, so adding or dropping a row without changing this
// number stops the build. It counts rows and does not compare keys or paths.
static_assert(std::size(kNewLevelBehaviourScript) == 9);

// German scenes sit inside the English folders, and their nesting is uneven: the first and third
// categories have a subfolder of their own, while the second and fourth lie beside the English
// scenes. Paths therefore have to be written out in full and cannot be formed by putting De before
// the English scene name.
constexpr KeyedRow kGermanNewLevelBehaviourScript[] = {
    {"Puzzle1", "Scenes/DeSampleScene/DeSampleScene"},
    {"WoodenPuzzle", "Scenes/DeSampleScene/DeSampleScene"},
    {"Draw", "Scenes/Menu2/DeSampleScene2"},
    {"Jiraf", "Scenes/Menu2/DeSampleScene2"},
    {"JirafShadow", "Scenes/Menu2/DeSampleScene2"},
    {"HandPuzzle", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzleScene3"},
    {"Puzzle", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzleScene3"},
    {"HandCrafted", "Paint Book 2d/Scenes/DeSampleScene3"},
    {"DrawImages", "Paint Book 2d/Scenes/DeSampleScene3"},
};
static_assert(std::size(kGermanNewLevelBehaviourScript) == 9);

// From here on an edition has its own top folder with Menu1 to Menu4 below it. The scene name
// carries the menu number except in Menu1 and Menu4: Draw gives Ar/Menu2/ArSampleScene2, but
// HandCrafted gives Ar/Menu4/ArSampleScene3.
constexpr KeyedRow kArLevelBehaviourScript[] = {
    {"Puzzle1", "Ar/Menu1/ArSampleScene"},
    {"WoodenPuzzle", "Ar/Menu1/ArSampleScene"},
    {"Draw", "Ar/Menu2/ArSampleScene2"},
    {"Jiraf", "Ar/Menu2/ArSampleScene2"},
    {"JirafShadow", "Ar/Menu2/ArSampleScene2"},
    {"HandPuzzle", "Ar/Menu3/ArPuzzleScene3"},
    {"Puzzle", "Ar/Menu3/ArPuzzleScene3"},
    {"HandCrafted", "Ar/Menu4/ArSampleScene3"},
    {"DrawImages", "Ar/Menu4/ArSampleScene3"},
};
static_assert(std::size(kArLevelBehaviourScript) == 9);

constexpr KeyedRow kChLevelBehaviourScript[] = {
    {"Puzzle1", "Ch/Menu1/ChSampleScene"},
    {"WoodenPuzzle", "Ch/Menu1/ChSampleScene"},
    {"Draw", "Ch/Menu2/ChSampleScene2"},
    {"Jiraf", "Ch/Menu2/ChSampleScene2"},
    {"JirafShadow", "Ch/Menu2/ChSampleScene2"},
    {"HandPuzzle", "Ch/Menu3/ChPuzzleScene3"},
    {"Puzzle", "Ch/Menu3/ChPuzzleScene3"},
    {"HandCrafted", "Ch/Menu4/ChSampleScene3"},
    {"DrawImages", "Ch/Menu4/ChSampleScene3"},
};
static_assert(std::size(kChLevelBehaviourScript) == 9);

// The top folder and the scene prefix differ here: the folder is Frenski, the prefix is Fr, as in
// Frenski/Menu3/FrPuzzleScene3.
constexpr KeyedRow kFrLevelBehaviourScript[] = {
    {"Puzzle1", "Frenski/Menu1/FrSampleScene"},
    {"WoodenPuzzle", "Frenski/Menu1/FrSampleScene"},
    {"Draw", "Frenski/Menu2/FrSampleScene2"},
    {"Jiraf", "Frenski/Menu2/FrSampleScene2"},
    {"JirafShadow", "Frenski/Menu2/FrSampleScene2"},
    {"HandPuzzle", "Frenski/Menu3/FrPuzzleScene3"},
    {"Puzzle", "Frenski/Menu3/FrPuzzleScene3"},
    {"HandCrafted", "Frenski/Menu4/FrSampleScene3"},
    {"DrawImages", "Frenski/Menu4/FrSampleScene3"},
};
static_assert(std::size(kFrLevelBehaviourScript) == 9);

// The folder is Ispanski and the prefix Is. The language button for this edition is LangEs, so its
// code does not match the prefix.
constexpr KeyedRow kIsLevelBehaviourScript[] = {
    {"Puzzle1", "Ispanski/Menu1/IsSampleScene"},
    {"WoodenPuzzle", "Ispanski/Menu1/IsSampleScene"},
    {"Draw", "Ispanski/Menu2/IsSampleScene2"},
    {"Jiraf", "Ispanski/Menu2/IsSampleScene2"},
    {"JirafShadow", "Ispanski/Menu2/IsSampleScene2"},
    {"HandPuzzle", "Ispanski/Menu3/IsPuzzleScene3"},
    {"Puzzle", "Ispanski/Menu3/IsPuzzleScene3"},
    {"HandCrafted", "Ispanski/Menu4/IsSampleScene3"},
    {"DrawImages", "Ispanski/Menu4/IsSampleScene3"},
};
static_assert(std::size(kIsLevelBehaviourScript) == 9);

constexpr KeyedRow kItLevelBehaviourScript[] = {
    {"Puzzle1", "It/Menu1/ItSampleScene"},
    {"WoodenPuzzle", "It/Menu1/ItSampleScene"},
    {"Draw", "It/Menu2/ItSampleScene2"},
    {"Jiraf", "It/Menu2/ItSampleScene2"},
    {"JirafShadow", "It/Menu2/ItSampleScene2"},
    {"HandPuzzle", "It/Menu3/ItPuzzleScene3"},
    {"Puzzle", "It/Menu3/ItPuzzleScene3"},
    {"HandCrafted", "It/Menu4/ItSampleScene3"},
    {"DrawImages", "It/Menu4/ItSampleScene3"},
};
static_assert(std::size(kItLevelBehaviourScript) == 9);

// The folder is Qponski and the prefix Qp, while the language button that opens this edition is
// LangJa.
constexpr KeyedRow kQpLevelBehaviourScript[] = {
    {"Puzzle1", "Qponski/Menu1/QpSampleScene"},
    {"WoodenPuzzle", "Qponski/Menu1/QpSampleScene"},
    {"Draw", "Qponski/Menu2/QpSampleScene2"},
    {"Jiraf", "Qponski/Menu2/QpSampleScene2"},
    {"JirafShadow", "Qponski/Menu2/QpSampleScene2"},
    {"HandPuzzle", "Qponski/Menu3/QpPuzzleScene3"},
    {"Puzzle", "Qponski/Menu3/QpPuzzleScene3"},
    {"HandCrafted", "Qponski/Menu4/QpSampleScene3"},
    {"DrawImages", "Qponski/Menu4/QpSampleScene3"},
};
static_assert(std::size(kQpLevelBehaviourScript) == 9);

constexpr KeyedRow kPrLevelBehaviourScript[] = {
    {"Puzzle1", "Pr/Menu1/PrSampleScene"},
    {"WoodenPuzzle", "Pr/Menu1/PrSampleScene"},
    {"Draw", "Pr/Menu2/PrSampleScene2"},
    {"Jiraf", "Pr/Menu2/PrSampleScene2"},
    {"JirafShadow", "Pr/Menu2/PrSampleScene2"},
    {"HandPuzzle", "Pr/Menu3/PrPuzzleScene3"},
    {"Puzzle", "Pr/Menu3/PrPuzzleScene3"},
    {"HandCrafted", "Pr/Menu4/PrSampleScene3"},
    {"DrawImages", "Pr/Menu4/PrSampleScene3"},
};
static_assert(std::size(kPrLevelBehaviourScript) == 9);

// The folder is Ruski and the prefix Ru, so both have to be changed when rows are copied from
// another edition.
constexpr KeyedRow kRuLevelBehaviourScript[] = {
    {"Puzzle1", "Ruski/Menu1/RuSampleScene"},
    {"WoodenPuzzle", "Ruski/Menu1/RuSampleScene"},
    {"Draw", "Ruski/Menu2/RuSampleScene2"},
    {"Jiraf", "Ruski/Menu2/RuSampleScene2"},
    {"JirafShadow", "Ruski/Menu2/RuSampleScene2"},
    {"HandPuzzle", "Ruski/Menu3/RuPuzzleScene3"},
    {"Puzzle", "Ruski/Menu3/RuPuzzleScene3"},
    {"HandCrafted", "Ruski/Menu4/RuSampleScene3"},
    {"DrawImages", "Ruski/Menu4/RuSampleScene3"},
};
static_assert(std::size(kRuLevelBehaviourScript) == 9);

// All ten classes use the same operation name and the same keys, so the class name alone decides
// the edition: Puzzle under ItLevelBehaviourScript gives It/Menu3/ItPuzzleScene3. Some keys begin
// with another key, such as Puzzle and Puzzle1 or Draw and DrawImages, so telling them apart takes
// a comparison of the whole key.
constexpr KeyedClass kCategoryMenuClasses[] = {
    {"NewLevelBehaviourScript", "selectScene", kNewLevelBehaviourScript},
    {"GermanNewLevelBehaviourScript", "selectScene", kGermanNewLevelBehaviourScript},
    {"ArLevelBehaviourScript", "selectScene", kArLevelBehaviourScript},
    {"ChLevelBehaviourScript", "selectScene", kChLevelBehaviourScript},
    {"FrLevelBehaviourScript", "selectScene", kFrLevelBehaviourScript},
    {"IsLevelBehaviourScript", "selectScene", kIsLevelBehaviourScript},
    {"ItLevelBehaviourScript", "selectScene", kItLevelBehaviourScript},
    {"QpLevelBehaviourScript", "selectScene", kQpLevelBehaviourScript},
    {"PrLevelBehaviourScript", "selectScene", kPrLevelBehaviourScript},
    {"RuLevelBehaviourScript", "selectScene", kRuLevelBehaviourScript},
};
static_assert(std::size(kCategoryMenuClasses) == 10);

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
