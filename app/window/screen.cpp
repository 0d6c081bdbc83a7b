#include "app/window/screen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <functional>
#include <utility>

#include "app/window/video_start.h"

namespace playtree::app {
namespace {

// Whether SDL's renderer may be OpenGL's: not when told to use another.
bool wantsOpenGL() {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return !driver || !*driver || SDL_strcasecmp(driver, "opengl") == 0;
}

struct Made {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

// A window made for OpenGL from the start (else SDL makes and shows one, then makes and shows it
// again for its renderer), with an OpenGL renderer; none when OpenGL cannot be had.
Made openGLWindow(const std::function<SDL_Window*(Uint32)>& create) {
  Made made{create(SDL_WINDOW_OPENGL)};
  if (made.window)
    made.renderer = SDL_CreateRenderer(made.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!made.renderer && made.window) {
    SDL_DestroyWindow(made.window);
    made.window = nullptr;
  }
  return made;
}

// The renderer the hints name, else the accelerated one, else software.
SDL_Renderer* anyRenderer(SDL_Window* window) {
  if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) return r;
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

std::unique_ptr<Screen> Screen::open(const ScreenSettings& settings, std::string& error, const WindowMade& windowMade) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // pictures are scaled to every screen size
  // Windows sizes windows in points and draws in pixels only when told, as other systems do.
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "1");
  if (settings.landscapeOnly) SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  bool told = false;
  auto create = [&](Uint32 extra) {
    SDL_Window* window = SDL_CreateWindow(
        "Playtree", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags | extra);
    if (window && windowMade && !std::exchange(told, true)) {
      int w = 0, h = 0;
      if (extra & SDL_WINDOW_OPENGL) SDL_GL_GetDrawableSize(window, &w, &h);  // what its renderer draws
      else SDL_GetWindowSize(window, &w, &h);
      windowMade(w, h);
    }
    return window;
  };
  // On X11, OpenGL through GLX first, then EGL, then a plain window for whatever renderer
  // remains. On software OpenGL, GLX presents a frame through shared memory, while EGL there sends
  // every frame's pixels down the X socket (about 1 ms a frame at 1280x720, 3.7 MB); EGL starts
  // sooner (SDL's GLX start makes and drops a context of its own: about 10 ms more to the first
  // frame), but every frame after pays. Video starts afresh for each, as SDL keeps the OpenGL
  // interface it chose until then. (The environment's SDL_VIDEO_X11_FORCE_EGL still decides.)
  Made made;
  if (wantsOpenGL()) {
    for (const char* egl : {"0", "1"}) {
      SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, egl);
      if (startVideo() != 0) break;
      made = openGLWindow(create);
      if (made.renderer) break;
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
  }
  if (!made.renderer) {
    if (startVideo() == 0 && (made.window = create(0))) made.renderer = anyRenderer(made.window);
    if (!made.renderer) {
      error = std::string("cannot open a window: ") + SDL_GetError();
      if (made.window) SDL_DestroyWindow(made.window);
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return nullptr;
    }
  }
  return std::unique_ptr<Screen>(new Screen(made.window, made.renderer));
}

Screen::Screen(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

Screen::~Screen() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Screen::pixelWidth() const {
  int w = 0;
  SDL_GetRendererOutputSize(renderer_, &w, nullptr);
  return w;
}

int Screen::pixelHeight() const {
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, nullptr, &h);
  return h;
}

Vec2 Screen::toPixels(int x, int y) const {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  SDL_GetWindowSize(window_, &ww, &wh);
  float sx = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1;
  float sy = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1;
  return {static_cast<float>(x) * sx, static_cast<float>(ph) - static_cast<float>(y) * sy};
}

Vec2 Screen::fingerToPixels(float x, float y) const {
  int pw = 0, ph = 0;
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  return {x * static_cast<float>(pw), (1 - y) * static_cast<float>(ph)};
}

bool Screen::saveFrame(const std::string& file, std::string& error) const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  bool ok = frame &&
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, frame->pixels, frame->pitch) == 0 &&
            IMG_SavePNG(frame, file.c_str()) == 0;
  if (!ok) error = "screenshot \"" + file + "\" not written: " + SDL_GetError();
  if (frame) SDL_FreeSurface(frame);
  return ok;
}

void Screen::present() { SDL_RenderPresent(renderer_); }

}  // namespace playtree::app
