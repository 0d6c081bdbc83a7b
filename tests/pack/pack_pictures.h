#pragma once
// What the pack tests read from the bundled pack: its picture files' pixels, and its scenes opened
// one by one on an engine whose log stays quiet (they look at what scenes hold, not what they say).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/runtime/engine.h"

namespace playtree::testing {

struct PictureSize {
  int w = 0, h = 0;
};

// The PNG's size in pixels; 0 x 0 when it cannot be read.
PictureSize pngSize(const std::string& file);

// A picture's alpha channel, rows from the top.
struct Alpha {
  int w = 0, h = 0;
  std::vector<std::uint8_t> a;
  std::uint8_t at(int x, int y) const { return a[static_cast<std::size_t>(y) * w + x]; }
};

// Empty (0 x 0) when the PNG cannot be read.
Alpha readAlpha(const std::string& file);

// A picture's red, green and blue, rows from the top.
struct Rgb {
  int w = 0, h = 0;
  std::vector<std::uint8_t> p;
  const std::uint8_t* at(int x, int y) const { return &p[(static_cast<std::size_t>(y) * w + x) * 3]; }
};

// Empty (0 x 0) when the PNG cannot be read.
Rgb readRgb(const std::string& file);

// An engine over the bundled pack on a `width` x `height` screen, with the game's types and a
// quiet log.
class PackEngine {
 public:
  explicit PackEngine(int width = 1280, int height = 720);
  Engine& operator*() { return engine_; }
  Engine* operator->() { return &engine_; }

 private:
  Trace trace_;
  SilentAudio audio_;
  Engine engine_;
};

// Opens each level whose path holds `kind` (every scene, levels or not, for none) on a 1280x720
// screen, runs its first frame and hands the engine and the path to `visit`. A level that does not
// open is a failure, and so is finding none.
template <class Visit>
void eachLevel(const char* kind, Visit visit) {
  PackEngine engine;
  int seen = 0;
  for (const std::string& path : engine->catalog().paths()) {
    if (kind && (path.find(kind) == std::string::npos || path.find("/Level/") == std::string::npos)) continue;
    if (!engine->openStartScene(path)) {
      ADD_FAILURE() << path << " does not open";
      continue;
    }
    engine->frame(1.0f / 60, {});
    visit(*engine, path);
    ++seen;
  }
  EXPECT_GT(seen, 0) << "no " << (kind ? kind : "") << " levels";
}

}  // namespace playtree::testing
