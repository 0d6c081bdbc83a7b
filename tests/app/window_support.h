#pragma once
// Support for the window tests: a fixture that puts them on a virtual display (skipping when no
// Xvfb can start), screenshots read back for pixel checks, and runs of the playtree program.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "session/options.h"

namespace playtree::testing {

// Window tests open real windows on their own Xvfb; sound goes to SDL's silent dummy device.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
};

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& out, Rgb c);
// Within a few steps of each channel (the window scales pictures with filtering).
bool near(Rgb a, Rgb b, int tolerance = 6);
::testing::AssertionResult looksLike(Rgb actual, Rgb expected);

// A PNG addressed like the game's screen: x from the left, y from the bottom.
class Picture {
 public:
  static std::optional<Picture> load(const std::string& file);
  int width() const { return width_; }
  int height() const { return height_; }
  Rgb at(int x, int y) const;
  // Whether any pixel of the box centred at (x, y) is near the colour.
  bool hasNear(int x, int y, int halfSize, Rgb colour) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> rgb_;  // rows from the top, as the file stores them
};

// The built playtree program with these arguments and extra environment; its exit status, and
// what it wrote to stderr.
struct ProgramRun {
  int status = -1;
  std::string errors;
};
ProgramRun runPlaytree(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {});

// Options for a window run of a fixture pack.
app::Options windowOptions(const std::string& pack, const std::string& scene, int width = 1280, int height = 720);

std::string tempFile(const std::string& name);                   // a fresh path in the temporary folder
std::vector<nlohmann::json> readTrace(const std::string& file);  // a trace file's events

}  // namespace playtree::testing
