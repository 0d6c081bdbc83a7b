// A frame of a finished level's celebration (the burst, the rays, the prize flying in), in its
// first 2.5 s: the game's logic alone, as the headless runner steps it; with the frame's draw list
// worked out, as the window does before deciding to draw; and drawn in software at 1280x720, as a
// screenshot is. The level is played to its end again, off the clock, whenever the celebration
// has run that long.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/scene_renderer.h"
#include "session/game_types.h"
#include "tools/playtest/pointer_driver.h"
#include "tools/playtest/solver.h"

namespace playtree {
namespace {

constexpr int kCelebrationFrames = 150;  // 2.5 s at 60 frames a second

enum class Work { Logic, Prepare, Draw };

void celebrationFrame(benchmark::State& state, const std::string& level, Work work) {
  tools::PointerDriver driver{app::gameTypes(), PLAYTREE_PACK_DIR};
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
  auto renderer = std::make_unique<SceneRenderer>(target, driver.engine());
  int shown = kCelebrationFrames;
  for (auto _ : state) {
    if (shown == kCelebrationFrames) {
      state.PauseTiming();
      if (!tools::solveLevel(driver, level).solved) state.SkipWithError(("cannot finish " + level).c_str());
      shown = 0;
      state.ResumeTiming();
    }
    driver.frames(1);
    if (work == Work::Prepare) benchmark::DoNotOptimize(renderer->prepare());
    if (work == Work::Draw) renderer->draw();
    ++shown;
  }
  renderer.reset();
  SDL_DestroyRenderer(target);
  SDL_FreeSurface(surface);
}

void BM_CelebrationFrame(benchmark::State& state) { celebrationFrame(state, "Scenes/Levels/Level02", Work::Logic); }
void BM_CelebrationFramePrepared(benchmark::State& state) {
  celebrationFrame(state, "Scenes/Levels/Level02", Work::Prepare);
}
void BM_CelebrationFrameDrawn(benchmark::State& state) { celebrationFrame(state, "Scenes/Levels/Level02", Work::Draw); }
void BM_FinaleFrame(benchmark::State& state) { celebrationFrame(state, "Scenes/Levels/Level30", Work::Logic); }
BENCHMARK(BM_CelebrationFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CelebrationFramePrepared)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CelebrationFrameDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FinaleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace playtree

BENCHMARK_MAIN();
