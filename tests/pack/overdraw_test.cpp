// The bundled scenes, drawn at 1280x720 as they open, write fewer than three screens of pixels:
// the clear, their pictures and texts, with a colouring page's stacked layers drawn as one. The
// scenes of one family (the same path but for its number) are made from one template, so the first
// two of each family stand for the rest and keep the test short.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <map>
#include "engine/render/scene_renderer.h"
#include "engine/render/text_rasterizer.h"
#include "engine/render/texture_cache.h"

#include "navigation/catalogue.h"
#include "tests/support/harness.h"

namespace playtree::testing {
namespace {

std::string familyOf(std::string path) {
  path.erase(std::remove_if(path.begin(), path.end(), [](unsigned char c) { return std::isdigit(c); }), path.end());
  return path;
}

TEST(BundledPack, EveryKindOfSceneDrawsUnderThreeScreensOfPixels) {
  Harness harness(PLAYTREE_PACK_DIR);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
  {
    SceneRenderer renderer(target, harness.engine(), makeTextRasterizer(harness.engine()));
    double worst = 0;
    std::string worstScene;
    std::map<std::string, int> drawnOfFamily;
    for (const auto& scene : navigation::catalogue()) {
      std::string path(scene.path);
      if (++drawnOfFamily[familyOf(path)] > 2) continue;
      ASSERT_TRUE(harness.open(path)) << path;
      harness.frame();
      renderer.textures().startScene();  // as the window does: keep only what this scene draws
      renderer.draw();
      renderer.textures().dropUnused();
      EXPECT_LT(renderer.overdraw(), 3.0) << path;
      if (renderer.overdraw() > worst) worst = renderer.overdraw(), worstScene = path;
    }
    std::printf("most pixels written: %.2f screens, by %s\n", worst, worstScene.c_str());
  }
  SDL_DestroyRenderer(target);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace playtree::testing
