#pragma once
// The game in a window, played with the mouse or a finger. The engine's screen follows the window
// as it is resized or turned, sound goes through SDL_mixer, and --input, --frames and
// --screenshot work as in the headless runner, the screenshot read back from the window itself.
#include <memory>
#include <optional>
#include <string>

#include "app/options.h"

namespace playtree {
class Engine;
class SceneRenderer;
class SdlMixerAudio;
}  // namespace playtree

namespace playtree::app {

class FrameClock;
class GameSession;
class LiveInput;
class Screen;

// Plays until the window is closed, the game quits or the frames asked for have run; the exit
// status.
int runWindow(const Options& options);

// The same run a frame at a time, for tests and benchmarks.
class WindowPlayer {
 public:
  explicit WindowPlayer(const Options& options);
  ~WindowPlayer();
  WindowPlayer(const WindowPlayer&) = delete;
  WindowPlayer& operator=(const WindowPlayer&) = delete;

  // Opens the window, the sound device and the start scene; the exit status when that fails.
  std::optional<int> open();
  // One frame: events, the engine's steps, drawing, presenting. False once the run is over.
  bool frame();
  // Waits out the rest of the frame where vsync does not.
  void pace() const;
  // Writes the dump and the screenshot of the last frame; the exit status.
  int finish();

  Engine& engine();
  Screen& screen() { return *screen_; }
  SceneRenderer& sceneRenderer() { return *renderer_; }
  SdlMixerAudio& audio() { return *audio_; }

 private:
  bool pollEvents();  // true when the window was closed
  void followScreenSize();
  void draw();
  void saveScreenshot();

  Options options_;
  std::unique_ptr<SdlMixerAudio> audio_;
  std::unique_ptr<LiveInput> input_;
  std::unique_ptr<Screen> screen_;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<SceneRenderer> renderer_;
  std::unique_ptr<FrameClock> clock_;
  std::string drawnScene_;
  std::optional<bool> screenshotWritten_;
};

}  // namespace playtree::app
