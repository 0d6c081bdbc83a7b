#pragma once
// Plays levels to their end through the engine's input: every matching record connected, every
// duck part placed, every picture part filled; and checks that the level celebrated its end once,
// with one "win" in the trace.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/reflect/type_registry.h"

namespace playtree::tools {

class PointerDriver;

struct LevelResult {
  std::string scene;
  std::string activity;  // "matching", "colouring", "duck", or "none"
  bool solved = false;
  std::string problem;  // why not, when not
  int moves = 0;        // drags and taps made
  std::string win;      // the activity the level's one "win" named; empty without exactly one
};

LevelResult solveLevel(PointerDriver& driver, const std::string& scenePath);
// Every level scene of the catalogue, in catalogue order.
std::vector<LevelResult> solveAllLevels(const TypeRegistry& types, const std::filesystem::path& pack);

}  // namespace playtree::tools
