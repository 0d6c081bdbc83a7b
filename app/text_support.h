#pragma once
#include "engine/render/scene_renderer.h"

namespace playtree {
class Engine;
}

namespace playtree::app {
// The text drawing the renderer uses: fonts by script, shaped by HarfBuzz.
TextRasterizer makeTextRasterizer(Engine& engine);
}  // namespace playtree::app
