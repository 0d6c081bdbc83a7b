#include "app/window_player.h"

#include <SDL.h>

#include <cstdio>

#include "app/game_session.h"
#include "app/text_support.h"

namespace playtree::app {
namespace {

// SDL's window coordinates have the origin at the top-left; the game's at the lower-left.
Vec2 toGame(int x, int y, int height) { return {static_cast<float>(x), static_cast<float>(height - y)}; }

void pollEvents(RawInput& raw, bool& closed, int height) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: closed = true; break;
      case SDL_MOUSEMOTION:
        raw.mouseMoved = true;
        raw.mousePosition = toGame(e.motion.x, e.motion.y, height);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        raw.mouseMoved = true;
        raw.mousePosition = toGame(e.button.x, e.button.y, height);
        (e.type == SDL_MOUSEBUTTONDOWN ? raw.mouseDown : raw.mouseUp) = true;
        break;
      case SDL_KEYDOWN:
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) raw.escape = true;
        break;
      default: break;
    }
  }
}

}  // namespace

int runWindow(const Options& options) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "playtree: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  Uint32 flags = SDL_WINDOW_SHOWN | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Window* window = SDL_CreateWindow("Playtree", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                        options.height, flags);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "playtree: cannot open a window: %s\n", SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }
  SilentAudio silence;
  int status = 0;
  {
    GameSession session(options, silence);
    session.setTextRasterizer(makeTextRasterizer(session.engine()));
    if (auto failed = session.start()) {
      status = *failed;
    } else {
      SceneRenderer scene(renderer, session.engine(), session.textRasterizer());
      Uint64 last = SDL_GetPerformanceCounter();
      bool closed = false;
      while (!closed && !session.finished()) {
        RawInput raw;
        pollEvents(raw, closed, session.engine().screenHeight());
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
        last = now;
        session.step(raw, std::min(dt, 0.1f));
        scene.draw();
        SDL_RenderPresent(renderer);
      }
      status = session.finish();
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return status;
}

}  // namespace playtree::app
