#pragma once
// The text drawing the renderer uses: fonts by script, shaped by HarfBuzz.
#include "engine/render/scene_renderer.h"

namespace playtree {

class World;

// Font warnings go to the world's log, each once.
TextRasterizer makeTextRasterizer(World& world);

}  // namespace playtree
