// Tables written as runs of numbered rows: a run is a key stem with a number form for the levels
// first..last, each row opening that level of one category. The level-select and next-button
// tables are planned as runs and spelled out here at compile time, their scene paths taken from
// the catalogue, so a block of rows that several editions share is written once.
#pragma once

#include "navigation/catalogue.h"
#include "navigation/tables/catalogue_scenes.h"
#include "navigation/tables/spelled_name.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

namespace playtree::navigation {

struct LevelRun {
  std::string_view stem;
  NumberForm form = NumberForm::TwoDigits;
  int first = 0;
  int last = 0;
  int category = 0;                  // 1..4
  std::optional<Edition> edition{};  // whose levels; empty: the edition the class serves

  constexpr std::size_t rowCount() const { return static_cast<std::size_t>(last - first + 1); }
};

// The runs of one class, in the order its rows are looked up.
class RunList {
 public:
  constexpr RunList() = default;
  constexpr RunList(std::initializer_list<LevelRun> runs) {
    for (const LevelRun& run : runs) add(run);
  }

  constexpr void add(const LevelRun& run) {
    if (size_ == kCapacity) throw "a class has more runs than a RunList holds";
    runs_[size_++] = run;
  }

  constexpr const LevelRun* begin() const { return runs_.data(); }
  constexpr const LevelRun* end() const { return runs_.data() + size_; }

  constexpr std::size_t rowCount() const {
    std::size_t count = 0;
    for (const LevelRun& run : *this) count += run.rowCount();
    return count;
  }

 private:
  static constexpr std::size_t kCapacity = 8;
  std::array<LevelRun, kCapacity> runs_{};
  std::size_t size_ = 0;
};

// A class to build: its name, the edition it serves and its rows.
struct PlannedClass {
  SpelledName name;
  Edition edition = Edition::English;
  RunList runs;
};

template <std::size_t Classes>
using ClassPlans = std::array<PlannedClass, Classes>;

template <std::size_t Classes>
constexpr std::size_t rowTotal(const ClassPlans<Classes>& plans) {
  std::size_t count = 0;
  for (const PlannedClass& plan : plans) count += plan.runs.rowCount();
  return count;
}

// Calls visit(plan, run, n) for every row: class after class, run after run, level after level.
template <std::size_t Classes, class Visit>
constexpr void forEachRow(const ClassPlans<Classes>& plans, Visit visit) {
  for (const PlannedClass& plan : plans) {
    for (const LevelRun& run : plan.runs) {
      for (int n = run.first; n <= run.last; ++n) visit(plan, run, n);
    }
  }
}

constexpr std::string_view sceneOf(const PlannedClass& plan, const LevelRun& run, int n) {
  return levelScene(run.edition.value_or(plan.edition), run.category, n);
}

// Every row's key (an object name or an operation), in row order; Rows is rowTotal(plans).
template <std::size_t Rows, std::size_t Classes>
consteval std::array<SpelledName, Rows> spellKeys(const ClassPlans<Classes>& plans) {
  std::array<SpelledName, Rows> keys{};
  std::size_t i = 0;
  forEachRow(plans,
             [&](const PlannedClass&, const LevelRun& run, int n) { keys[i++] = spelled(run.stem, n, run.form); });
  return keys;
}

// The names of the classes, in class order.
template <std::size_t Classes>
consteval std::array<SpelledName, Classes> classNames(const ClassPlans<Classes>& plans) {
  std::array<SpelledName, Classes> names{};
  for (std::size_t c = 0; c < Classes; ++c) names[c] = plans[c].name;
  return names;
}

// The rows of each class in turn, as spans of `rows` (which holds them all in row order).
template <class Row, std::size_t Rows, std::size_t Classes>
consteval std::array<std::span<const Row>, Classes> rowsOfEachClass(const ClassPlans<Classes>& plans,
                                                                    const std::array<Row, Rows>& rows) {
  std::array<std::span<const Row>, Classes> spans{};
  std::size_t start = 0;
  for (std::size_t c = 0; c < Classes; ++c) {
    const std::size_t count = plans[c].runs.rowCount();
    spans[c] = std::span<const Row>(rows.data() + start, count);
    start += count;
  }
  return spans;
}

}  // namespace playtree::navigation
