// The layout below is a subset of the Unicode bidirectional algorithm sized for short UI texts:
// no explicit embeddings, isolates or bracket pairs, and every number counts as one class.
#include "engine/text/script_runs.h"

#include <algorithm>
#include <ostream>

#include "engine/text/utf8.h"

namespace playtree::text {
namespace {

enum class Bidi : std::uint8_t { L, R, Number, Separator, Terminator, Neutral };

struct Cell {
  char32_t codePoint;
  Script script;
  Bidi bidi;
  int level = 0;
};

constexpr std::u32string_view kSeparators = U".,:/+-\u00A0\u066B\u066C";      // join "1,000", "3.5", "10:30"
constexpr std::u32string_view kTerminators = U"#$%\u00B0\u00A3\u066A\u20AC";  // stick to a number: "50%"

bool isDigit(char32_t cp) {
  return (cp >= U'0' && cp <= U'9') || (cp >= 0x0660 && cp <= 0x0669) || (cp >= 0x06F0 && cp <= 0x06F9);
}

Bidi bidiOf(char32_t cp, Script script) {
  if (isDigit(cp)) return Bidi::Number;
  if (kSeparators.find(cp) != std::u32string_view::npos) return Bidi::Separator;
  if (kTerminators.find(cp) != std::u32string_view::npos) return Bidi::Terminator;
  if (script == Script::Arabic || script == Script::Hebrew) return Bidi::R;
  return script == Script::Common ? Bidi::Neutral : Bidi::L;
}

std::vector<Cell> classify(const std::u32string& codePoints) {
  std::vector<Cell> cells;
  cells.reserve(codePoints.size());
  for (char32_t cp : codePoints) {
    const Script script = scriptOf(cp);
    cells.push_back({cp, script, bidiOf(cp, script)});
  }
  return cells;
}

Bidi paragraphDirection(const std::vector<Cell>& cells) {
  for (const Cell& c : cells) {
    if (c.bidi == Bidi::L || c.bidi == Bidi::R) return c.bidi;
  }
  return Bidi::L;
}

// Separators between two digits and terminators touching digits belong to the number; a
// number after left-to-right text is plain left-to-right text.
void resolveNumbers(std::vector<Cell>& cells, Bidi paragraph) {
  const std::size_t n = cells.size();
  for (std::size_t i = 1; i + 1 < n; ++i) {
    if (cells[i].bidi == Bidi::Separator && cells[i - 1].bidi == Bidi::Number && cells[i + 1].bidi == Bidi::Number) {
      cells[i].bidi = Bidi::Number;
    }
  }
  for (std::size_t i = 0; i < n;) {
    std::size_t end = i;
    while (end < n && cells[end].bidi == Bidi::Terminator) ++end;
    const bool touches =
        end > i && ((i > 0 && cells[i - 1].bidi == Bidi::Number) || (end < n && cells[end].bidi == Bidi::Number));
    for (std::size_t k = i; k < end; ++k) cells[k].bidi = touches ? Bidi::Number : Bidi::Neutral;
    i = end > i ? end : i + 1;
  }
  Bidi lastStrong = paragraph;
  for (Cell& c : cells) {
    if (c.bidi == Bidi::Separator) c.bidi = Bidi::Neutral;
    if (c.bidi == Bidi::L || c.bidi == Bidi::R) lastStrong = c.bidi;
    if (c.bidi == Bidi::Number && lastStrong == Bidi::L) c.bidi = Bidi::L;
  }
}

Bidi strength(Bidi b) { return b == Bidi::L ? Bidi::L : Bidi::R; }  // numbers count as right-to-left

// Neutrals between two sides of one direction take it; otherwise the paragraph's.
void resolveNeutrals(std::vector<Cell>& cells, Bidi paragraph) {
  const std::size_t n = cells.size();
  for (std::size_t i = 0; i < n;) {
    if (cells[i].bidi != Bidi::Neutral) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < n && cells[end].bidi == Bidi::Neutral) ++end;
    const Bidi before = i == 0 ? paragraph : strength(cells[i - 1].bidi);
    const Bidi after = end == n ? paragraph : strength(cells[end].bidi);
    const Bidi resolved = before == after ? before : paragraph;
    for (std::size_t k = i; k < end; ++k) cells[k].bidi = resolved;
    i = end;
  }
}

void assignLevels(std::vector<Cell>& cells, Bidi paragraph) {
  const int base = paragraph == Bidi::R ? 1 : 0;
  for (Cell& c : cells) {
    if (c.bidi == Bidi::R) c.level = 1;
    else if (c.bidi == Bidi::Number) c.level = 2;
    else c.level = base == 1 ? 2 : 0;
  }
}

// Common characters join the script next to them at the same level (the one before, else the
// one after), so a space or comma is drawn with the font of the word it belongs to.
void resolveScripts(std::vector<Cell>& cells, Hint hint) {
  const bool japanese = hint == Hint::Japanese ||
                        std::any_of(cells.begin(), cells.end(), [](const Cell& c) { return c.script == Script::Kana; });
  for (Cell& c : cells) {
    if (c.script == Script::Kana || (japanese && c.script == Script::Han)) c.script = Script::Japanese;
  }
  const std::size_t n = cells.size();
  for (std::size_t i = 0; i < n;) {
    std::size_t end = i;
    while (end < n && cells[end].level == cells[i].level) ++end;
    Script carried = Script::Common;
    for (std::size_t k = i; k < end && carried == Script::Common; ++k) carried = cells[k].script;
    for (std::size_t k = i; k < end; ++k) {
      if (cells[k].script == Script::Common) cells[k].script = carried;
      carried = cells[k].script;
    }
    i = end;
  }
}

struct LeveledRun {
  TextRun run;
  int level;
};

std::vector<LeveledRun> groupRuns(const std::vector<Cell>& cells) {
  std::vector<LeveledRun> runs;
  for (const Cell& c : cells) {
    if (runs.empty() || runs.back().level != c.level || runs.back().run.script != c.script) {
      const Direction direction = c.level % 2 == 1 ? Direction::RightToLeft : Direction::LeftToRight;
      runs.push_back({TextRun{{}, c.script, direction}, c.level});
    }
    appendUtf8(runs.back().run.text, c.codePoint);
  }
  return runs;
}

// From the highest level down to 1, every stretch at that level or above is reversed.
void reorder(std::vector<LeveledRun>& runs) {
  int highest = 0;
  for (const LeveledRun& r : runs) highest = std::max(highest, r.level);
  for (int level = highest; level >= 1; --level) {
    for (auto it = runs.begin(); it != runs.end();) {
      if (it->level < level) {
        ++it;
        continue;
      }
      auto end = std::find_if(it, runs.end(), [level](const LeveledRun& r) { return r.level < level; });
      std::reverse(it, end);
      it = end;
    }
  }
}

}  // namespace

std::vector<TextRun> splitRuns(std::string_view utf8, Hint hint) {
  std::vector<Cell> cells = classify(decodeUtf8(utf8));
  const Bidi paragraph = paragraphDirection(cells);
  resolveNumbers(cells, paragraph);
  resolveNeutrals(cells, paragraph);
  assignLevels(cells, paragraph);
  resolveScripts(cells, hint);
  std::vector<LeveledRun> leveled = groupRuns(cells);
  reorder(leveled);
  std::vector<TextRun> runs;
  runs.reserve(leveled.size());
  for (LeveledRun& r : leveled) runs.push_back(std::move(r.run));
  return runs;
}

std::ostream& operator<<(std::ostream& out, const TextRun& run) {
  return out << '{' << scriptName(run.script) << ' ' << (run.direction == Direction::RightToLeft ? "RTL" : "LTR")
             << " \"" << run.text << "\"}";
}

}  // namespace playtree::text
