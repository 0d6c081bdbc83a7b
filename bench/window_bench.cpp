// Window benchmarks on a virtual X display: the time from start to the first frame on screen and
// the steady frame time (events, the engine's steps, drawing 1,000 sprites, presenting) with the
// renderer SDL picks and with the software one, and the process's peak memory. Vsync is off, so
// the figures are the work of a frame rather than the display's rate.
//   build/bench/window_bench
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/window/screen.h"
#include "app/window_player.h"
#include "engine/audio/sdl_mixer_audio.h"
#include "tests/app/virtual_display.h"

namespace playtree {
namespace {

namespace fs = std::filesystem;

// Eight pictures of 64 x 64 pixels, each a colour of its own.
void writePictures(const fs::path& folder) {
  fs::create_directories(folder);
  for (int i = 0; i < 8; ++i) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(
        s, nullptr, SDL_MapRGBA(s->format, static_cast<Uint8>(i * 32), static_cast<Uint8>(255 - i * 32), 128, 255));
    IMG_SavePNG(s, (folder / ("p" + std::to_string(i) + ".png")).c_str());
    SDL_FreeSurface(s);
  }
}

// 1,000 sprites with colliders on a 40 x 25 grid, over eight pictures, and a screen-space badge.
fs::path writeBigScene() {
  fs::path root = fs::temp_directory_path() / ("playtree-window-bench-" + std::to_string(::getpid()));
  writePictures(root / "assets/pictures");
  fs::create_directories(root / "scenes");
  std::ofstream out(root / "scenes/Big.json");
  out << R"({"objects": [{"id": "cam", "name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "size": 5}]},
    {"name": "Badge", "space": "screen", "position": [60, 60, 0], "components": [{"type": "SpriteRenderer", "sprite": "pictures/p0.png"}]})";
  for (int i = 0; i < 1000; ++i) {
    float x = -8.5f + 0.43f * static_cast<float>(i % 40), y = -4.5f + 0.37f * static_cast<float>(i / 40);
    out << R"(, {"name": "Item)" << i << R"(", "position": [)" << x << ", " << y << R"(, 0], "components": [
      {"type": "SpriteRenderer", "sprite": "pictures/p)"
        << i % 8 << R"(.png", "order": )" << i % 3 << R"(},
      {"type": "Collider2D", "size": [0.4, 0.3]}]})";
  }
  out << "]}";
  return root;
}

struct Fixture {
  Fixture() : root(writeBigScene()) {}
  ~Fixture() { fs::remove_all(root); }
  app::Options options() const {
    app::Options o;
    o.content = root.string();
    o.scene = "Big";
    return o;
  }
  fs::path root;
};

const Fixture& fixture() {
  static Fixture f;
  return f;
}

void reportPeakMemory(benchmark::State& state) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) state.counters["peak_MiB"] = std::stod(line.substr(6)) / 1024;
}

double seconds(Uint64 from, Uint64 to) {
  return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void BM_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Uint64 start = SDL_GetPerformanceCounter();
    app::WindowPlayer player(fixture().options(), openMixerAudio);
    if (player.open()) {
      state.SkipWithError("the window did not open");
      return;
    }
    player.frame();
    state.SetIterationTime(seconds(start, SDL_GetPerformanceCounter()));
  }
  reportPeakMemory(state);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// Argument 0: the renderer SDL picks (OpenGL where there is one); 1: the software renderer.
void BM_SteadyFrame(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, state.range(0) ? "software" : "");
  app::WindowPlayer player(fixture().options(), openMixerAudio);
  if (player.open()) {
    state.SkipWithError("the window did not open");
    return;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(player.screen().renderer(), &info) == 0) state.SetLabel(info.name);
  for (int i = 0; i < 30; ++i) player.frame();
  for (auto _ : state) player.frame();
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
  reportPeakMemory(state);
}
BENCHMARK(BM_SteadyFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace playtree

int main(int argc, char** argv) {
  const auto& display = playtree::testing::VirtualDisplay::shared();
  if (!display.ready()) {
    std::fprintf(stderr, "window_bench: %s\n", display.problem().c_str());
    return 1;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
