#pragma once
// The three ways bad input reaches the game, each as one call on raw bytes. The libFuzzer
// targets and the regression test (which replays every input the fuzzers once broke on) share
// them, so a crash found with clang replays under every build.
#include <string_view>

namespace playtree::fuzz {

// The bytes as the scene file of a one-scene pack, opened by the headless runner with a trace,
// three frames of pointer input, a dump and a screenshot.
void runScene(std::string_view bytes);
// The bytes as an input script, run over a small fixture pack for a few frames.
void runInputScript(std::string_view bytes);
// The bytes as a packed content root (see pack_archive.h), checked as `playtree validate` does.
void runPackValidation(std::string_view bytes);

}  // namespace playtree::fuzz
