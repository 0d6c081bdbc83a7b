#pragma once
// The window and its renderer: accelerated with vsync where the machine has it, in software
// otherwise. Pixel sizes are the renderer's, so a high-DPI screen draws at its full resolution.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;
struct SDL_Renderer;

namespace playtree::app {

struct ScreenSettings {
  int width = 1280, height = 720;  // in window points
  bool fullscreen = false;
  bool landscapeOnly = false;  // a phone holds the game sideways however it is turned
};

class Screen {
 public:
  // Hears, once, of the window's size in pixels as soon as the window exists, before its
  // renderer is made (tens of milliseconds, most of it loading the OpenGL driver): what needs
  // only the size can start meanwhile.
  using WindowMade = std::function<void(int pixelWidth, int pixelHeight)>;
  // Nullptr and `error` set when no window or renderer can be made.
  static std::unique_ptr<Screen> open(const ScreenSettings& settings,
                                      std::string& error,
                                      const WindowMade& windowMade = {});
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

  int pixelWidth() const;
  int pixelHeight() const;
  // A window position (points, from the top-left) in pixels from the lower-left corner.
  Vec2 toPixels(int x, int y) const;
  // A finger position (0 to 1 across the window, from the top-left) in pixels from the lower-left.
  Vec2 fingerToPixels(float x, float y) const;

  // Writes what has been drawn since the last present as PNG, read back from the renderer so it
  // is what the window shows; false with `error` set.
  bool saveFrame(const std::string& file, std::string& error) const;
  void present();

 private:
  Screen(SDL_Window* window, SDL_Renderer* renderer);
  SDL_Window* window_;
  SDL_Renderer* renderer_;
};

}  // namespace playtree::app
