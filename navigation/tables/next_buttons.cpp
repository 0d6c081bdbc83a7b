// The next-level buttons of all ten editions: each operation opens the level it is named after,
// of its class's edition (the German puzzles excepted). The editions' classes share their
// operations, so the classes are written as one table of editions and the runs they offer.
#include "navigation/route_tables.h"
#include "navigation/tables/level_runs.h"

#include <iterator>

namespace playtree::navigation {

namespace {

using enum NumberForm;

// The operations, by category.
// clang-format off
constexpr LevelRun kMenu1Routes{"GoToNextLevel", TwoDigits, 2, 30, 1};
constexpr LevelRun kMenu2Routes{"GoToNextButtonStickers", TwoDigits, 2, 20, 2};
constexpr LevelRun kMenu3Routes{"GoToNextButtonPuzzle", TwoDigits, 2, 20, 3};
constexpr LevelRun kGermanMenu3Routes{"GoToNextButtonDePuzzle", TwoDigits, 2, 20, 3, Edition::German};
// clang-format on

// How an edition's classes offer the Menu4 levels 2 to 20: the Draw class offers them up to
// `last`, and a chain of one-operation classes (DrawTo3, DrawTo4, ...) the rest.
struct Menu4Routes {
  std::string_view stem;  // of the Draw class's operations
  int last;
  std::string_view chainStem;  // of the chain's operations; empty without a chain
};
constexpr Menu4Routes kDrawClassOnly{"backToNextSceneDraw", 20, {}};

enum class Puzzles { None, OwnOnly, OwnAndGerman };  // which Menu3 levels the Stickers02 class offers

struct NextButtonEdition {
  Edition edition;
  std::string_view code;  // the classes' prefix
  Menu4Routes menu4;
  Puzzles puzzles;
  std::size_t routes;  // as many operations as its classes offer together
};

// clang-format off
constexpr NextButtonEdition kEditions[] = {
    {Edition::English,    "",   {"backToNextSceneDraw", 2, "backToNextButtonToDraw"},     Puzzles::OwnAndGerman, 105},
    {Edition::German,     "De", {"backToDeNextSceneDraw", 2, "backToDeNextButtonToDraw"}, Puzzles::None,          67},
    {Edition::Arabic,     "Ar", kDrawClassOnly, Puzzles::OwnOnly,      86},
    {Edition::Chinese,    "Ch", kDrawClassOnly, Puzzles::OwnAndGerman, 105},
    {Edition::French,     "Fr", kDrawClassOnly, Puzzles::OwnAndGerman, 105},
    {Edition::Spanish,    "Is", kDrawClassOnly, Puzzles::OwnAndGerman, 105},
    {Edition::Italian,    "It", kDrawClassOnly, Puzzles::OwnAndGerman, 105},
    {Edition::Japanese,   "Qp", kDrawClassOnly, Puzzles::OwnAndGerman, 105},
    {Edition::Portuguese, "Pr", kDrawClassOnly, Puzzles::OwnAndGerman, 105},
    {Edition::Russian,    "Ru", kDrawClassOnly, Puzzles::OwnAndGerman, 105},
};
// clang-format on

// The operations that ask for an advert before their load: those of `stem` for the levels
// first, first + step, ... up to last.
struct AdvertFirst {
  std::string_view className;
  std::string_view stem;
  int first;
  int last;
  int step;
};

constexpr AdvertFirst kAdvertsFirst[] = {
    {"DeNextButtonStickers02", "GoToNextButtonStickers", 3, 19, 2},  // the odd levels; the even load directly
    {"ChNextButtonStickers02", "GoToNextButtonDePuzzle", 17, 17, 1},
    {"NextButtonStickers02", "GoToNextButtonDePuzzle", 13, 13, 1},
};

constexpr std::size_t kClassCount = 66;
constexpr std::size_t kAdvertCount = 11;

constexpr SpelledName className(const NextButtonEdition& e, std::string_view stem) {
  return SpelledName(e.code).append(stem);
}

// One edition's classes: Animals (Menu1), Draw and its chain (Menu4), Stickers02 (Menu2, Menu3).
consteval void planEdition(const NextButtonEdition& e, ClassPlans<kClassCount>& plans, std::size_t& next) {
  auto add = [&](SpelledName name, RunList runs) {
    if (next == kClassCount) throw "more next-button classes than written";
    plans[next++] = {name, e.edition, runs};
  };
  add(className(e, "NextButtonAnimals"), {kMenu1Routes});
  add(className(e, "NextButtonDraw"), {{e.menu4.stem, Plain, 2, e.menu4.last, 4}});
  if (!e.menu4.chainStem.empty()) {
    for (int n = e.menu4.last + 1; n <= 20; ++n) {
      add(className(e, "NextButtonDrawTo").append(n, Plain), {{e.menu4.chainStem, Plain, n, n, 4}});
    }
  }
  RunList menu2And3{kMenu2Routes};
  if (e.puzzles != Puzzles::None) menu2And3.add(kMenu3Routes);
  if (e.puzzles == Puzzles::OwnAndGerman) menu2And3.add(kGermanMenu3Routes);
  add(className(e, "NextButtonStickers02"), menu2And3);
}

consteval ClassPlans<kClassCount> planClasses() {
  ClassPlans<kClassCount> plans{};
  std::size_t next = 0;
  for (const NextButtonEdition& e : kEditions) {
    const std::size_t first = next;
    planEdition(e, plans, next);
    std::size_t routes = 0;
    for (std::size_t c = first; c < next; ++c) routes += plans[c].runs.rowCount();
    if (routes != e.routes) throw "an edition's classes do not offer as many operations as written";
  }
  if (next != kClassCount) throw "fewer next-button classes than written";
  return plans;
}

constexpr auto kPlans = planClasses();
constexpr std::size_t kRouteCount = rowTotal(kPlans);
static_assert(kRouteCount == 993);
constexpr auto kOperationNames = spellKeys<kRouteCount>(kPlans);
constexpr auto kOperationText = packed<packedSize(kOperationNames)>(kOperationNames);
constexpr auto kOperations = viewsInto(kOperationText, kOperationNames);
constexpr auto kClassNames = classNames(kPlans);
constexpr auto kClassNameText = packed<packedSize(kClassNames)>(kClassNames);

constexpr bool asksForAdvert(const PlannedClass& plan, const LevelRun& run, int n) {
  for (const AdvertFirst& a : kAdvertsFirst) {
    if (a.className == plan.name.view() && a.stem == run.stem && n >= a.first && n <= a.last &&
        (n - a.first) % a.step == 0) {
      return true;
    }
  }
  return false;
}

consteval std::array<Route, kRouteCount> spellRoutes() {
  std::array<Route, kRouteCount> routes{};
  std::size_t i = 0;
  std::size_t adverts = 0;
  forEachRow(kPlans, [&](const PlannedClass& plan, const LevelRun& run, int n) {
    const bool advert = asksForAdvert(plan, run, n);
    adverts += advert ? 1 : 0;
    routes[i] = {kOperations[i], sceneOf(plan, run, n), advert};
    ++i;
  });
  if (adverts != kAdvertCount) throw "the operations that ask for an advert are not the eleven written";
  return routes;
}

constexpr auto kRoutes = spellRoutes();

consteval std::array<RouteClass, kClassCount> nextButtonClassList() {
  const auto routesOfEach = rowsOfEachClass(kPlans, kRoutes);
  std::array<RouteClass, kClassCount> classes{};
  const auto names = viewsInto(kClassNameText, kClassNames);
  for (std::size_t i = 0; i < kClassCount; ++i) classes[i] = {names[i], routesOfEach[i]};
  return classes;
}

constexpr auto kNextButtonClasses = nextButtonClassList();

}  // namespace

std::span<const RouteClass> nextButtonClasses() { return kNextButtonClasses; }

}  // namespace playtree::navigation
