#pragma once
// The game in a window, played with the mouse or a finger. The engine's screen follows the window
// as it is resized or turned, sound goes through SDL_mixer once the first frame is on screen (the
// sound libraries load only then; what plays meanwhile waits in LateAudio), and --input, --frames and
// --screenshot work as in the headless runner, the screenshot read back from the window itself.
// The logic steps at the frame rate, but a frame is drawn and presented only when it shows
// something new, and between frames the player sleeps until input arrives or the next is due.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/window/sound_start.h"
#include "engine/render/scene_renderer.h"
#include "session/options.h"

union SDL_Event;

namespace playtree {
class Engine;
class LateAudio;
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
  // `startSound` gives the sound once the first frame is presented.
  WindowPlayer(const Options& options, SoundStart startSound);
  ~WindowPlayer();
  WindowPlayer(const WindowPlayer&) = delete;
  WindowPlayer& operator=(const WindowPlayer&) = delete;

  // Opens the window, the sound device and the start scene; the exit status when that fails.
  std::optional<int> open();
  // One frame: events, the engine's steps, then drawing and presenting if the picture changed,
  // the window was exposed or resized, or this is the last frame of a run with a screenshot.
  // False once the run is over.
  bool frame();
  // Waits for the next frame, taking input meanwhile, unless a present has waited for vsync.
  void pace();
  // Writes the dump and the screenshot of the last frame; the exit status.
  int finish();

  // The sound opens once the first frame is shown, but what the game plays reaches it only once
  // `ready` says the clips are there (the web page fetches the music and sounds after the first
  // screen); what it asked for meanwhile then plays.
  void holdSoundUntil(std::function<bool()> ready) { soundReady_ = std::move(ready); }

  Engine& engine();
  Screen& screen() { return *screen_; }
  SceneRenderer& sceneRenderer() { return *renderer_; }
  bool soundStarted() const { return soundStarted_; }
  long presentedFrames() const { return presented_; }

 private:
  void pollEvents();
  void handle(const SDL_Event& event);
  void followScreenSize();
  bool prepareFrame();  // true when the frame looks different from the one drawn last
  void saveScreenshot();
  void startSound();
  std::optional<int> startSession(int width, int height);

  Options options_;
  SoundStart startSound_;
  std::function<bool()> soundReady_;
  std::unique_ptr<AudioBackend> sound_;  // declared before what hands sound to it
  std::unique_ptr<LateAudio> audio_;
  bool soundStarted_ = false;
  std::unique_ptr<LiveInput> input_;
  std::unique_ptr<Screen> screen_;
  std::unique_ptr<GameSession> session_;
  TextRasterizer text_;  // the renderer draws texts through it
  std::unique_ptr<SceneRenderer> renderer_;
  std::unique_ptr<FrameClock> clock_;
  std::string drawnScene_;
  std::optional<bool> screenshotWritten_;
  long presented_ = 0;
  bool closed_ = false, mustShow_ = false;
};

}  // namespace playtree::app
