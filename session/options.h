#pragma once
// The playtree command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/platform.h"

namespace playtree::app {

struct Options {
  bool headless = false;
  bool fullscreen = false;
  std::optional<long> frames;
  float dt = 1.0f / 60;
  bool dtGiven = false;  // the window then runs at the fixed interval too, rather than the real one
  std::string inputFile, traceFile, dumpFile, screenshotFile;
  std::string content;                 // empty: the bundled pack
  std::string profile;                 // empty: the preference folder in the window, none headless
  std::vector<std::string> languages;  // the system's preferred languages; empty: the window asks SDL
  std::string scene = "MainMenu";
  int width = 1280, height = 720;
  Platform platform = Platform::Linux;
  std::uint32_t seed = 1;
  std::string adverts = "none";  // when the local advert providers have an advert ready: by default never
  bool validate = false;         // the `validate` command
  bool help = false;
};

// Nullopt with `error` set for an unknown or malformed option.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
const char* usage();
Platform hostPlatform();

}  // namespace playtree::app
