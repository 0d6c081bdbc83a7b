#include "app/window_player.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <future>

#include "app/window/frame_clock.h"
#include "app/window/live_input.h"
#include "app/window/preference_folder.h"
#include "app/window/preferred_languages.h"
#include "app/window/screen.h"
#include "app/window/x_errors.h"
#include "engine/audio/late_audio.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/text_rasterizer.h"
#include "engine/render/texture_cache.h"
#include "session/game_session.h"

namespace playtree::app {
namespace {

// How the session starts alongside the renderer: on a thread of its own, but for the page in a
// browser, which has one thread; there it starts when the screen is open.
#ifdef __EMSCRIPTEN__
constexpr std::launch kAlongside = std::launch::deferred;
#else
constexpr std::launch kAlongside = std::launch::async;
#endif

}  // namespace

int runWindow(const Options& options) {
  int status = 0;
  {
    WindowPlayer player(options, soundFromModule());
    if (auto failed = player.open()) {
      status = *failed;
    } else {
      while (player.frame()) player.pace();
      status = player.finish();
    }
  }
  SDL_Quit();
  return status;
}

WindowPlayer::WindowPlayer(const Options& options, SoundStart startSound)
    : options_(options),
      startSound_(std::move(startSound)),
      audio_(std::make_unique<LateAudio>()),
      input_(std::make_unique<LiveInput>()) {}

WindowPlayer::~WindowPlayer() = default;

// The window's renderer takes tens of milliseconds to start, most of it loading the OpenGL
// driver, and the session's start (the engine, the profile, the first scene) needs only the
// window's size: it runs on a second thread meanwhile, and the two meet before the first frame.
std::optional<int> WindowPlayer::open() {
  std::string error;
  std::future<std::optional<int>> started;
  screen_ = Screen::open({options_.width, options_.height, options_.fullscreen, isPhone(options_.platform)},
                         error,
                         [&](int width, int height) {
                           started =
                               std::async(kAlongside, [this, width, height] { return startSession(width, height); });
                         });
  if (!screen_) {
    std::fprintf(stderr, "playtree: %s\n", error.c_str());
    return 1;  // a session starting meanwhile is waited for as `started` goes
  }
  std::optional<int> failed =
      started.valid() ? started.get() : startSession(screen_->pixelWidth(), screen_->pixelHeight());
  if (failed) return failed;
#ifndef __EMSCRIPTEN__
  surviveXErrors(screen_->window());
#endif
  followScreenSize();
  renderer_ = std::make_unique<SceneRenderer>(screen_->renderer(), engine(), text_);
  clock_ = std::make_unique<FrameClock>(options_.dtGiven ? std::optional<float>(options_.dt) : std::nullopt);
  return std::nullopt;
}

// Needs nothing of the screen but its size: it may run while the renderer starts.
std::optional<int> WindowPlayer::startSession(int width, int height) {
  // The session's own screenshot is drawn in software; the window reads back its own instead.
  Options sessionOptions = options_;
  sessionOptions.screenshotFile.clear();
  if (sessionOptions.languages.empty()) sessionOptions.languages = preferredLanguages();
  session_ = std::make_unique<GameSession>(sessionOptions, *audio_, &preferenceFolder);
  text_ = makeTextRasterizer(engine());
  if (width > 0 && height > 0) engine().setScreenSize(width, height);
  return session_->start();
}

// The logic steps every frame; the window shows a frame only when it looks different from the
// one on screen, or the system asks for it again.
bool WindowPlayer::frame() {
  pollEvents();
#ifndef __EMSCRIPTEN__
  if (auto report = takeXErrorReport()) engine().log().warning(*report);
#endif
  if (!closed_ && !session_->finished()) {
    followScreenSize();
    session_->step(input_->nextFrame(), clock_->tick());
  }
  bool over = closed_ || session_->finished();
  bool lastShot = over && !options_.screenshotFile.empty();
  if (prepareFrame() || mustShow_ || lastShot) {
    renderer_->draw();
    if (lastShot) saveScreenshot();
    screen_->present();
    ++presented_;
    mustShow_ = false;
  }
  if (!soundStarted_ && presented_ > 0) startSound();
  if (sound_ && !audio_->attached() && (!soundReady_ || soundReady_())) audio_->attach(*sound_);
  return !over;
}

// The player sleeps in SDL's event wait until the next frame is due, taking whatever input arrives
// meanwhile. A present with vsync has usually waited for the display already, so little is left;
// a display that does not wait (a virtual one, some remote desktops) would otherwise have every
// frame that shows something followed at once by the next.
void WindowPlayer::pace() {
  for (double left = clock_->untilNextFrame(); left > 0 && !closed_; left = clock_->untilNextFrame()) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(left * 1000)))) handle(e);
  }
}

int WindowPlayer::finish() {
  if (!options_.screenshotFile.empty() && !screenshotWritten_) {
    prepareFrame();
    renderer_->draw();
    saveScreenshot();
  }
  int status = session_->finish();
  return screenshotWritten_.value_or(true) ? status : 1;
}

Engine& WindowPlayer::engine() { return session_->engine(); }

void WindowPlayer::pollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
}

void WindowPlayer::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_RENDER_DEVICE_RESET:
      // Every texture is gone with the device: start again with empty caches.
      renderer_ = std::make_unique<SceneRenderer>(screen_->renderer(), engine(), text_);
      drawnScene_.clear();
      mustShow_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
      mustShow_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
        mustShow_ = true;
      break;
    default:
      input_->take(e, *screen_);
      break;
  }
}

// The engine's screen is the renderer's output in pixels, so the camera's aspect and every
// screen-space position follow a resize, a turn of the phone or a high-DPI display.
void WindowPlayer::followScreenSize() {
  int w = screen_->pixelWidth(), h = screen_->pixelHeight();
  if (w > 0 && h > 0 && (w != engine().screenWidth() || h != engine().screenHeight())) engine().setScreenSize(w, h);
}

// After a scene load, the pictures the new scene draws stay cached and the rest are released.
bool WindowPlayer::prepareFrame() {
  bool newScene = engine().scenePath() != drawnScene_;
  if (newScene) renderer_->textures().startScene();
  bool changed = renderer_->prepare();
  if (newScene) {
    renderer_->textures().dropUnused();
    drawnScene_ = engine().scenePath();
  }
  return changed;
}

// The first frame is on screen: now the sound libraries load. What the game has asked to play
// meanwhile starts as the sound is attached, at once unless it is held (see holdSoundUntil).
void WindowPlayer::startSound() {
  soundStarted_ = true;
  std::string problem;
  sound_ = startSound_([this](const std::string& warning) { engine().log().warningOnce(warning); }, problem);
  if (!problem.empty()) engine().log().warning(problem);
}

void WindowPlayer::saveScreenshot() {
  std::string error;
  screenshotWritten_ = screen_->saveFrame(options_.screenshotFile, error);
  if (!*screenshotWritten_) engine().log().error(error);
}

}  // namespace playtree::app
