#pragma once
// Draws the scene through an SDL renderer: sprites and texts by order, then further z first, then
// scene order, over the main camera's background; open overlays on top. The window and the
// headless screenshot use this same code.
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
  void draw();
  TextureCache& textures() { return *textures_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::unique_ptr<TextureCache> textures_;
};

// Renders the current frame in software and writes it as PNG; false with the reason logged.
bool saveScreenshot(Engine& engine, const std::string& file, TextRasterizer text = {});

}  // namespace playtree
