#pragma once
// Draws the scene through an SDL renderer: sprites and texts by order, then further z first, then
// scene order, over the main camera's background; open overlays on top. The window and the
// headless screenshot use this same code. A frame is first worked out as a list of copies, so the
// window can tell whether it shows anything new; stacks of full-size layers are drawn flattened.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace playtree {

class Engine;
class Text;
class TextureCache;

// Turns a text component into pixels (owned by the caller); none for nothing to draw.
using TextRasterizer = std::function<SDL_Surface*(const Text& text, int pixelHeight)>;

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, Engine& engine, TextRasterizer text = {});
  ~SceneRenderer();
  // Works out what the scene shows now; true when that differs from the frame drawn last (and
  // before the first draw).
  bool prepare();
  // Draws what prepare() worked out, working it out first when it has not been since the last draw.
  void draw();
  // Pixels the last draw wrote, in screens (the clear counts as one).
  double overdraw() const;
  std::size_t flattenedStacks() const;   // the layer stacks the last frame drew as one picture each
  std::uint64_t composedPixels() const;  // see LayerStacks::composedPixels
  TextureCache& textures() { return *textures_; }

 private:
  struct Impl;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<Impl> impl_;
};

// Renders the current frame in software and writes it as PNG; false with the reason logged.
bool saveScreenshot(Engine& engine, const std::string& file, TextRasterizer text = {});

}  // namespace playtree
