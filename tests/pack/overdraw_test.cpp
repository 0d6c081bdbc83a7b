// Every bundled scene, drawn at 1280x720 as it opens, writes fewer than three screens of pixels:
// the clear, its pictures and texts, with a colouring page's stacked layers drawn as one.
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/text_support.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/texture_cache.h"
#include "navigation/catalogue.h"
#include "tests/support/harness.h"

namespace playtree::testing {
namespace {

TEST(BundledPack, EverySceneDrawsUnderThreeScreensOfPixels) {
  Harness harness(PLAYTREE_PACK_DIR);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
  {
    SceneRenderer renderer(target, harness.engine(), app::makeTextRasterizer(harness.engine()));
    double worst = 0;
    std::string worstScene;
    for (const auto& scene : navigation::catalogue()) {
      std::string path(scene.path);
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
