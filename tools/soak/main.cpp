// playtree_soak FRAMES [--content DIR] [--frames-per-scene N] [--seed N]
// Plays random input through every scene of a pack in turn, drawing each frame in software, for
// FRAMES frames. Fails (exit 1) when peak memory at the end has grown more than 10% over the
// peak after the baseline's scene switches: 1,000, or a tenth of those asked for when fewer, since
// a short run's first few hundred switches have not yet visited every kind of scene. Sanitizers
// fail the run on their own.
#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/scene_renderer.h"
#include "engine/render/text_rasterizer.h"
#include "engine/render/texture_cache.h"
#include "session/game_session.h"
#include "tools/soak/memory.h"
#include "tools/soak/random_player.h"

#ifndef PLAYTREE_CONTENT_DIR
#error "PLAYTREE_CONTENT_DIR names the bundled content pack"
#endif

namespace {

using namespace playtree;

constexpr long kBaselineSwitches = 1000;  // memory after this many switches is the baseline

struct SoakOptions {
  long frames = 0;
  long framesPerScene = 5;
  std::uint32_t seed = 1;
  std::string content = PLAYTREE_CONTENT_DIR;
};

bool whole(const char* text, long& out) {
  std::string_view s(text);
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && out > 0;
}

bool parse(int argc, char** argv, SoakOptions& o) {
  if (argc < 2 || !whole(argv[1], o.frames)) return false;
  for (int i = 2; i + 1 < argc; i += 2) {
    std::string key = argv[i];
    long n = 0;
    if (key == "--content") o.content = argv[i + 1];
    else if (key == "--frames-per-scene" && whole(argv[i + 1], n)) o.framesPerScene = n;
    else if (key == "--seed" && whole(argv[i + 1], n)) o.seed = static_cast<std::uint32_t>(n);
    else return false;
  }
  return argc % 2 == 0;
}

// A software screen the frames are drawn on, as the window draws them.
class SoftwareScreen {
 public:
  SoftwareScreen(int w, int h)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
  ~SoftwareScreen() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

}  // namespace

int main(int argc, char** argv) {
  SoakOptions o;
  if (!parse(argc, argv, o)) {
    std::fprintf(stderr, "usage: playtree_soak FRAMES [--content DIR] [--frames-per-scene N] [--seed N]\n");
    return 2;
  }
  app::Options options;
  options.headless = true;
  options.content = o.content;
  options.scene = "MainMenu";
  options.width = 320;
  options.height = 180;
  options.seed = o.seed;
  SilentAudio silence;
  app::GameSession session(options, silence);
  session.engine().log().setQuiet(true);
  const TextRasterizer text = makeTextRasterizer(session.engine());
  long switches = 0;
  session.engine().trace().addSink([&](const TraceLine& line) {
    if (line.event == "load") ++switches;
  });
  if (auto failed = session.start()) return *failed;
  const std::vector<std::string> scenes = session.engine().catalog().paths();

  SoftwareScreen screen(options.width, options.height);
  if (!screen.renderer()) {
    std::fprintf(stderr, "playtree_soak: no software renderer: %s\n", SDL_GetError());
    return 1;
  }
  SceneRenderer renderer(screen.renderer(), session.engine(), text);
  tools::RandomPlayer player(o.seed, options.width, options.height);
  std::string drawn;
  long baselineKb = 0, baselineSwitches = 0;
  const long baselineAt = std::min(kBaselineSwitches, o.frames / o.framesPerScene / 10);
  std::size_t next = 0;
  for (long frame = 1; frame <= o.frames; ++frame) {
    if (frame % o.framesPerScene == 0 && !scenes.empty()) session.engine().requestLoad(scenes[next++ % scenes.size()]);
    session.step(player.next(), options.dt);
    bool newScene = session.engine().scenePath() != drawn;
    if (newScene) renderer.textures().startScene();
    renderer.draw();
    if (newScene) {
      renderer.textures().dropUnused();
      drawn = session.engine().scenePath();
    }
    if (!baselineKb && switches >= baselineAt) {
      baselineKb = tools::peakResidentKb();
      baselineSwitches = switches;
    }
    if (session.engine().quitRequested()) session.engine().requestLoad("MainMenu");  // play on
  }
  const long peakKb = tools::peakResidentKb();
  const double growth =
      baselineKb > 0 ? 100.0 * static_cast<double>(peakKb - baselineKb) / static_cast<double>(baselineKb) : 0;
  std::printf(
      "playtree_soak: %ld frames, %ld scene switches; peak memory %ld kB after %ld switches, %ld kB after %ld "
      "(%+.1f%%)\n",
      o.frames,
      switches,
      baselineKb,
      baselineSwitches,
      peakKb,
      switches,
      growth);
  if (baselineKb > 0 && peakKb > baselineKb + baselineKb / 10) {
    std::fprintf(stderr, "playtree_soak: memory grew by more than 10%%\n");
    return 1;
  }
  return session.finish();
}
