// Every picture of every bundled scene is sharp at the size it is drawn: on a 1920x1080 screen no
// sprite is drawn larger than its picture (so nothing is magnified), and on a 2560x1440 screen no
// picture is more than twice the size it is drawn (so none wastes memory or download size, nor is
// shrunk so far that linear filtering without mipmaps would shimmer). A sliced sprite's border is
// held to the same rule; its middle stretches by design.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/components/sprite_renderer.h"
#include "engine/render/sprite_placement.h"
#include "engine/runtime/engine.h"
#include "tests/pack/pack_pictures.h"

namespace playtree::testing {
namespace {

constexpr float kSlack = 0.5f;  // pixels of rounding

// The worst case of each use of a picture: the picture, the object using it and the scene.
struct Use {
  float ratio = 0;  // drawn over picture pixels, the larger axis (at 1920) or the smaller (at 2560)
  std::string scene, detail;
};

class Sizes {
 public:
  // Opens every scene on a width x height screen and measures each sprite drawn.
  void measure(int width, int height) {
    PackEngine pack(width, height);
    Engine& engine = *pack;
    const bool large = width > 1920;
    for (const std::string& path : engine.catalog().paths()) {
      if (!engine.openStartScene(path)) {
        ADD_FAILURE() << path << " does not open";
        continue;
      }
      engine.frame(1.0f / 60, {});
      engine.forEachInSceneOrder([&](Object& o) {
        if (!o.activeInHierarchy()) return;
        for (const auto& c : o.components())
          if (const auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) check(engine, o, *s, path, large);
      });
    }
  }

  std::map<std::string, Use> tooLarge, tooSmall;  // drawn larger than the picture; picture over twice

 private:
  PictureSize sourceOf(const Engine& engine, const SpriteRenderer& s) {
    if (s.sprite.rect) return {s.sprite.rect->w, s.sprite.rect->h};
    auto [it, added] = pictures_.try_emplace(s.sprite.path);
    if (added) it->second = pngSize(engine.assetFile(s.sprite.path));
    return it->second;
  }

  void check(const Engine& engine, const Object& o, const SpriteRenderer& s, const std::string& scene, bool large) {
    if (s.sprite.empty() || s.color.a <= 0) return;
    const PictureSize source = sourceOf(engine, s);
    ASSERT_GT(source.w, 0) << scene << ": " << s.sprite.path << " cannot be read";
    const std::optional<SpritePlacement> at = placeSprite(engine, o, s, source.w, source.h);
    if (!at || std::abs(at->w) < 1 || std::abs(at->h) < 1) return;  // not seen
    const bool sliced = s.drawMode == SpriteRenderer::DrawMode::Sliced;
    const float rx = sliced ? at->borderScale : (std::abs(at->w) + (large ? kSlack : -kSlack)) / source.w;
    const float ry = sliced ? at->borderScale : (std::abs(at->h) + (large ? kSlack : -kSlack)) / source.h;
    const std::string key = s.sprite.path + " as \"" + o.name + "\"";
    char detail[160];
    std::snprintf(
        detail, sizeof detail, "%dx%d picture drawn %.0fx%.0f", source.w, source.h, std::abs(at->w), std::abs(at->h));
    if (!large && std::max(rx, ry) > 1) note(tooLarge, key, std::max(rx, ry), scene, detail, true);
    if (large && std::min(rx, ry) < 0.5f) note(tooSmall, key, std::min(rx, ry), scene, detail, false);
  }

  static void note(std::map<std::string, Use>& table,
                   const std::string& key,
                   float ratio,
                   const std::string& scene,
                   const char* detail,
                   bool higherIsWorse) {
    auto [it, added] = table.try_emplace(key, Use{ratio, scene, detail});
    if (!added && (higherIsWorse ? ratio > it->second.ratio : ratio < it->second.ratio))
      it->second = {ratio, scene, detail};
  }

  std::map<std::string, PictureSize> pictures_;
};

TEST(BundledPack, EveryPictureIsDrawnAtMostItsOwnSizeAndAtLeastHalfOfIt) {
  Sizes sizes;
  sizes.measure(1920, 1080);
  sizes.measure(2560, 1440);
  for (const auto& [key, use] : sizes.tooLarge)
    ADD_FAILURE() << "at 1920x1080, " << key << " is magnified " << use.ratio << " times in " << use.scene << " ("
                  << use.detail << ")";
  for (const auto& [key, use] : sizes.tooSmall)
    ADD_FAILURE() << "at 2560x1440, " << key << " is shrunk to " << use.ratio << " in " << use.scene << " ("
                  << use.detail << ")";
}

}  // namespace
}  // namespace playtree::testing
