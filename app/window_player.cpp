#include "app/window_player.h"

#include <SDL.h>

#include <cstdio>

#include "app/game_session.h"
#include "app/text_support.h"
#include "app/window/frame_clock.h"
#include "app/window/live_input.h"
#include "app/window/screen.h"
#include "engine/audio/sdl_mixer_audio.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/texture_cache.h"

namespace playtree::app {

int runWindow(const Options& options) {
  int status = 0;
  {
    WindowPlayer player(options);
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

WindowPlayer::WindowPlayer(const Options& options)
    : options_(options), audio_(std::make_unique<SdlMixerAudio>()), input_(std::make_unique<LiveInput>()) {}

WindowPlayer::~WindowPlayer() = default;

std::optional<int> WindowPlayer::open() {
  std::string error;
  screen_ = Screen::open({options_.width, options_.height, options_.fullscreen, isPhone(options_.platform)}, error);
  if (!screen_) {
    std::fprintf(stderr, "playtree: %s\n", error.c_str());
    return 1;
  }
  std::string noSound = audio_->open();
  // The session's own screenshot is drawn in software; the window reads back its own instead.
  Options sessionOptions = options_;
  sessionOptions.screenshotFile.clear();
  session_ = std::make_unique<GameSession>(sessionOptions, *audio_);
  session_->setTextRasterizer(makeTextRasterizer(engine()));
  audio_->onWarning([this](const std::string& warning) { engine().log().warningOnce(warning); });
  followScreenSize();
  if (auto failed = session_->start()) return failed;
  if (!noSound.empty()) engine().log().warning(noSound);
  renderer_ = std::make_unique<SceneRenderer>(screen_->renderer(), engine(), session_->textRasterizer());
  clock_ = std::make_unique<FrameClock>(options_.dtGiven ? std::optional<float>(options_.dt) : std::nullopt);
  return std::nullopt;
}

bool WindowPlayer::frame() {
  bool closed = pollEvents();
  if (!closed && !session_->finished()) {
    followScreenSize();
    session_->step(input_->nextFrame(), clock_->tick());
  }
  bool over = closed || session_->finished();
  draw();
  if (over && !options_.screenshotFile.empty()) saveScreenshot();
  screen_->present();
  return !over;
}

void WindowPlayer::pace() const {
  if (!screen_->vsync()) clock_->pace();
}

int WindowPlayer::finish() {
  if (!options_.screenshotFile.empty() && !screenshotWritten_) {
    draw();
    saveScreenshot();
  }
  int status = session_->finish();
  return screenshotWritten_.value_or(true) ? status : 1;
}

Engine& WindowPlayer::engine() { return session_->engine(); }

bool WindowPlayer::pollEvents() {
  bool closed = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      closed = true;
    } else if (e.type == SDL_RENDER_DEVICE_RESET) {
      // Every texture is gone with the device: start again with empty caches.
      renderer_ = std::make_unique<SceneRenderer>(screen_->renderer(), engine(), session_->textRasterizer());
      drawnScene_.clear();
    } else {
      input_->take(e, *screen_);
    }
  }
  return closed;
}

// The engine's screen is the renderer's output in pixels, so the camera's aspect and every
// screen-space position follow a resize, a turn of the phone or a high-DPI display.
void WindowPlayer::followScreenSize() {
  int w = screen_->pixelWidth(), h = screen_->pixelHeight();
  if (w > 0 && h > 0 && (w != engine().screenWidth() || h != engine().screenHeight())) engine().setScreenSize(w, h);
}

// After a scene load, the pictures the new scene draws stay cached and the rest are released.
void WindowPlayer::draw() {
  bool newScene = engine().scenePath() != drawnScene_;
  if (newScene) renderer_->textures().startScene();
  renderer_->draw();
  if (newScene) {
    renderer_->textures().dropUnused();
    drawnScene_ = engine().scenePath();
  }
}

void WindowPlayer::saveScreenshot() {
  std::string error;
  screenshotWritten_ = screen_->saveFrame(options_.screenshotFile, error);
  if (!*screenshotWritten_) engine().log().error(error);
}

}  // namespace playtree::app
