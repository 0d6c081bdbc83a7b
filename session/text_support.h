#pragma once
#include "engine/render/scene_renderer.h"

namespace playtree {
class World;
}

namespace playtree::app {
// The text drawing the renderer uses: fonts by script, shaped by HarfBuzz.
TextRasterizer makeTextRasterizer(World& world);
}  // namespace playtree::app
