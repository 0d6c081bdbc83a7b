// The window player driven a frame at a time: fingers, the mouse and keys as the engine sees
// them, a resized window, a phone held in landscape, the advert card over the scene, pictures
// kept across a scene load, closing the window, the frame interval and sound that starts once the
// first frame is shown.
#include "app/window_player.h"

#include <SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/window/screen.h"
#include "engine/audio/sdl_mixer_audio.h"
#include "engine/components/camera.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/runtime/engine.h"
#include "tests/app/window_support.h"

namespace playtree::testing {
namespace {

using app::WindowPlayer;

// The fingers share touch device 1 and are told apart by id. SDL gives their positions as
// fractions of the window, with y growing downwards.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x, e.tfinger.y = y;
  e.tfinger.pressure = 1;
  return e;
}

// An event whose which is SDL_TOUCH_MOUSEID is one that SDL derived from a touch; 0 stands here
// for a real mouse. Positions are in pixels from the top-left.
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x, e.motion.y = y;
  return e;
}

SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x, e.button.y = y;
  return e;
}

SDL_Event key(SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

// Opened on the fixture pack, with the events that come with a new window already taken.
struct OpenPlayer {
  explicit OpenPlayer(const app::Options& options) : player(options, openMixerAudio) {
    opened = !player.open();
    for (int i = 0; opened && i < 3; ++i) player.frame();
  }
  WindowPlayer player;
  bool opened = false;
};

// Options for a window run of a fixture scene that writes its last frame to a fresh file when it
// finishes.
app::Options optionsWithScreenshot(const std::string& pack, const std::string& scene, const std::string& file) {
  app::Options options = windowOptions(pack, scene);
  // finish() writes this file, so a test can load the picture only after that call.
  options.screenshotFile = tempFile(file);
  return options;
}

class WindowPlayerTest : public WindowTest {};

TEST_F(WindowPlayerTest, FingersMouseAndKeysReachTheEngine) {
  // What engine().input() must hold after the step's frame. The pointer is in pixels with y
  // growing upwards: a finger at (.25, .25) is at x = 0.25 * 1280 = 320 and y = 720 - 0.25 * 720 =
  // 540.
  struct Expect {
    int touchCount;
    std::optional<TouchPhase> phase;  // unchecked where no touch is down
    Vec2 pointer;
    bool down, up, held, escape;
  };
  // The steps are one run and cannot be reordered: fingers, buttons and the pointer's place carry
  // over. The ignored mouse events, for one, are expected to leave the pointer at (640, 360),
  // where the first finger lifted.
  struct Step {
    const char* what;
    std::vector<SDL_Event> events;
    Expect expect;
  };
  using P = TouchPhase;
  // The window is 1280 x 720; finger positions run from 0 to 1 from the top-left.
  // clang-format off
  const std::vector<Step> steps = {
      {"the first finger presses the pointer", {finger(SDL_FINGERDOWN, 1, .25f, .25f)}, {1, P::Began, {320, 540}, true, false, true, false}},
      {"a second finger only adds to the count", {finger(SDL_FINGERDOWN, 2, .75f, .75f)}, {2, P::Stationary, {320, 540}, false, false, true, false}},
      {"the second finger's moves are not the touch's", {finger(SDL_FINGERMOTION, 2, .8f, .8f)}, {2, P::Stationary, {320, 540}, false, false, true, false}},
      {"the first finger moves the pointer", {finger(SDL_FINGERMOTION, 1, .5f, .5f)}, {2, P::Moved, {640, 360}, false, false, true, false}},
      {"lifting the second finger", {finger(SDL_FINGERUP, 2, .8f, .8f)}, {1, P::Stationary, {640, 360}, false, false, true, false}},
      {"lifting the first finger releases the pointer, the finger still counted", {finger(SDL_FINGERUP, 1, .5f, .5f)}, {1, P::Ended, {640, 360}, false, true, false, false}},
      {"mouse events that SDL makes from touches count for nothing",
       {mouseMotion(100, 100, SDL_TOUCH_MOUSEID), mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID)},
       {0, {}, {640, 360}, false, false, false, false}},
      {"the mouse moves the pointer", {mouseMotion(100, 100)}, {0, {}, {100, 620}, false, false, false, false}},
      {"the right button is no press", {mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, 0, SDL_BUTTON_RIGHT)}, {0, {}, {100, 620}, false, false, false, false}},
      {"a click within one frame presses in it",
       {mouseButton(SDL_MOUSEBUTTONDOWN, 200, 100), mouseButton(SDL_MOUSEBUTTONUP, 200, 100)},
       {0, {}, {200, 620}, true, false, true, false}},
      {"and releases in the next", {}, {0, {}, {200, 620}, false, true, false, false}},
      {"a tap within one frame begins in it",
       {finger(SDL_FINGERDOWN, 3, .5f, .25f), finger(SDL_FINGERUP, 3, .5f, .25f)},
       {1, P::Began, {640, 540}, true, false, true, false}},
      {"and ends in the next", {}, {1, P::Ended, {640, 540}, false, true, false, false}},
      {"Escape", {key(SDLK_ESCAPE)}, {0, {}, {640, 540}, false, false, false, true}},
      {"the phone's back key is Escape", {key(SDLK_AC_BACK)}, {0, {}, {640, 540}, false, false, false, true}},
      {"a held key's repeats are not", {key(SDLK_ESCAPE, true)}, {0, {}, {640, 540}, false, false, false, false}},
  };
  // clang-format on
  OpenPlayer open(windowOptions("window_pixels", "Sprites"));
  ASSERT_TRUE(open.opened);
  for (const Step& step : steps) {
    // All of a step's events are queued before its single frame, which is how a press and its
    // release can meet in one frame. The release then shows only in the next step, whose event
    // list is empty.
    for (SDL_Event e : step.events) SDL_PushEvent(&e);
    open.player.frame();
    const InputState& in = open.player.engine().input();
    const Expect& x = step.expect;
    EXPECT_EQ(in.touchCount, x.touchCount) << step.what;
    if (x.phase) {
      EXPECT_EQ(in.touchPhase, *x.phase) << step.what;
    }
    EXPECT_FLOAT_EQ(in.pointer.x, x.pointer.x) << step.what;
    EXPECT_FLOAT_EQ(in.pointer.y, x.pointer.y) << step.what;
    EXPECT_EQ(in.pointerDown, x.down) << step.what;
    EXPECT_EQ(in.pointerUp, x.up) << step.what;
    EXPECT_EQ(in.pointerHeld, x.held) << step.what;
    EXPECT_EQ(in.escapeDown, x.escape) << step.what;
  }
}

TEST_F(WindowPlayerTest, TheScreenFollowsAResizedWindow) {
  const app::Options options = optionsWithScreenshot("window_pixels", "Sprites", "resized.png");
  OpenPlayer open(options);
  ASSERT_TRUE(open.opened);
  Engine& engine = open.player.engine();
  EXPECT_EQ(engine.screenWidth(), 1280);
  EXPECT_EQ(engine.screenHeight(), 720);

  SDL_SetWindowSize(open.player.screen().window(), 800, 600);
  // The window system answers a resize in its own time, so frames are run until the engine sees
  // the new width. The count bounds the wait to 200 rounds of at least 5 ms, and the assertion
  // after the loop reports a resize that never came.
  for (int i = 0; i < 200 && engine.screenWidth() != 800; ++i) {
    open.player.frame();
    SDL_Delay(5);
  }
  ASSERT_EQ(engine.screenWidth(), 800);
  ASSERT_EQ(engine.screenHeight(), 600);
  ASSERT_NE(engine.mainCamera(), nullptr);
  EXPECT_FLOAT_EQ(engine.mainCamera()->aspect(), 800.0f / 600);
  ASSERT_EQ(open.player.finish(), 0);

  auto picture = Picture::load(options.screenshotFile);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->width(), 800);
  ASSERT_EQ(picture->height(), 600);
  // The screen-space sprite keeps its place from the lower-left corner, and the world sprite at
  // (3, 2) is where the camera now puts it: 60 pixels a unit from the middle.
  EXPECT_TRUE(looksLike(picture->at(60, 50), {255, 255, 255}));
  // (3, 2) is 180 pixels right of the middle and 120 above it, at (580, 420), since the picture's
  // y counts from the bottom.
  EXPECT_TRUE(looksLike(picture->at(400 + 180, 300 + 120), {255, 255, 255}));
  EXPECT_TRUE(looksLike(picture->at(400, 300), {0, 0, 128}));
}

// A turn of the window re-lays the scene it shows, without loading it again: the fixture's board
// goes above its tray and doubles, and back; what shows is the portrait arrangement.
TEST_F(WindowPlayerTest, ATurnReLaysTheCurrentScene) {
  const app::Options options = optionsWithScreenshot("portrait_layout", "Turn", "turned.png");
  OpenPlayer open(options);
  ASSERT_TRUE(open.opened);
  Engine& engine = open.player.engine();
  Object* board = nullptr;
  engine.forEachInSceneOrder([&](Object& o) {
    if (o.name == "Board") board = &o;
  });
  ASSERT_NE(board, nullptr);
  // Taken before the first turn: a reload would replace the object, and kept.get() would no longer
  // give board.
  const ObjectRef kept = board->self();
  struct Turn {
    int width, height;
    Vec3 board;
  };
  // The window opens at 1280 x 720, so each entry is a real turn and the loop below has a change
  // of width to wait for. Ending in portrait settles what the screenshot shows.
  for (Turn turn : {Turn{720, 1280, {0, 4, 0}}, Turn{1280, 720, {-4, 0, 0}}, Turn{720, 1280, {0, 4, 0}}}) {
    SDL_SetWindowSize(open.player.screen().window(), turn.width, turn.height);
    for (int i = 0; i < 200 && engine.screenWidth() != turn.width; ++i) {
      open.player.frame();
      SDL_Delay(5);
    }
    ASSERT_EQ(engine.screenHeight(), turn.height);
    // Asserted, not just expected, because the next lines read through board, which a reload would
    // leave dangling.
    ASSERT_EQ(kept.get(), board) << "the scene was loaded again";
    EXPECT_FLOAT_EQ(board->localPosition().x, turn.board.x);
    EXPECT_FLOAT_EQ(board->localPosition().y, turn.board.y);
  }
  open.player.frame();
  ASSERT_EQ(open.player.finish(), 0);
  auto picture = Picture::load(options.screenshotFile);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->height(), 1280);
  // 72 pixels a unit: the board (0.8 units, white) at (0, 4), the tray (red) at (0, -4).
  EXPECT_TRUE(looksLike(picture->at(360, 640 + 288), {255, 255, 255}));
  // This point tells the doubled board from the plain one: at 0.8 units it reaches 0.4 * 72 = 28.8
  // pixels from its centre, so 20 is inside, while at half that size it would reach only 14.4.
  EXPECT_TRUE(looksLike(picture->at(360 + 20, 640 + 288 + 20), {255, 255, 255}));
  EXPECT_TRUE(looksLike(picture->at(360, 640 - 288), {255, 0, 0}));
  EXPECT_TRUE(looksLike(picture->at(100, 900), {0, 0, 128}));  // where nothing stands in portrait
}

// SDL's orientation hint is read when a phone's window opens: a phone holds the game sideways,
// while a desktop window may take any shape and plays it by the camera's design rule.
TEST_F(WindowPlayerTest, PhonesHoldTheGameInLandscape) {
  for (Platform platform : {Platform::Linux, Platform::Android, Platform::IOS}) {
    // The hint belongs to the whole process, so what one platform set must be cleared before the
    // next is tried.
    SDL_ResetHint(SDL_HINT_ORIENTATIONS);
    app::Options options = windowOptions("window_pixels", "Sprites", 720, 1280);
    options.platform = platform;
    OpenPlayer open(options);
    ASSERT_TRUE(open.opened);
    const char* hint = SDL_GetHint(SDL_HINT_ORIENTATIONS);
    if (isPhone(platform)) {
      ASSERT_NE(hint, nullptr);
      EXPECT_STREQ(hint, "LandscapeLeft LandscapeRight");
    } else {
      EXPECT_EQ(hint, nullptr);
      EXPECT_EQ(open.player.engine().screenHeight(), 1280) << "a portrait desktop window stays portrait";
    }
    ASSERT_EQ(open.player.finish(), 0);
  }
  SDL_ResetHint(SDL_HINT_ORIENTATIONS);
}

// An advert card as the local providers draw it: a green panel over the middle of the screen.
class Card final : public Overlay {
 public:
  bool isOpen() const override { return true; }
  void tap() override {}
  void draw(OverlayCanvas& canvas, int width, int height) override {
    // A corner, then the size: in a 1280 x 720 window the panel covers x from 320 to 960 and y
    // from 180 to 540.
    const OverlayCanvas::Box panel{width / 4.0f, height / 4.0f, width / 2.0f, height / 2.0f};
    canvas.fillBoxes({&panel, 1}, {0, 1, 0, 1});
  }
};

TEST_F(WindowPlayerTest, TheAdvertCardShowsOverTheScene) {
  // Declared before the player, so that it outlives the engine, which is handed the card itself
  // and not a copy to own.
  Card card;
  const app::Options options = optionsWithScreenshot("window_pixels", "Sprites", "card.png");
  OpenPlayer open(options);
  ASSERT_TRUE(open.opened);
  open.player.engine().addOverlay(card);
  open.player.frame();
  ASSERT_EQ(open.player.finish(), 0);
  open.player.engine().removeOverlay(card);
  auto picture = Picture::load(options.screenshotFile);
  ASSERT_TRUE(picture);
  EXPECT_TRUE(looksLike(picture->at(640, 360), {0, 255, 0}));
  // The scene's white sprite at (3, 2) is here, at 72 pixels a unit: (640 + 216, 360 + 144),
  // inside the panel. Green at this point shows that the card is drawn after the scene.
  EXPECT_TRUE(looksLike(picture->at(856, 504), {0, 255, 0})) << "over the white sprite";
  EXPECT_TRUE(looksLike(picture->at(60, 50), {255, 255, 255})) << "outside the card";
}

TEST_F(WindowPlayerTest, PicturesTheNextSceneUsesStayCachedAndTheRestGo) {
  OpenPlayer open(windowOptions("window_pixels", "CacheA"));
  ASSERT_TRUE(open.opened);
  Engine& engine = open.player.engine();
  TextureCache& cache = open.player.sceneRenderer().textures();
  EXPECT_EQ(cache.size(), 2u) << "red and white";
  SDL_Texture* redTexture = cache.get("pictures/red.png").texture;

  engine.requestLoad("CacheB");
  // One frame both changes the scene and draws it, so blue is already cached when the pictures are
  // counted.
  open.player.frame();
  EXPECT_EQ(engine.scenePath(), "CacheB");
  EXPECT_EQ(cache.size(), 2u) << "red and blue: white went with its scene";
  // The count alone cannot tell a red that was kept from one dropped and loaded again, so the
  // texture's address from before the load is compared.
  EXPECT_EQ(cache.get("pictures/red.png").texture, redTexture) << "red was not loaded again";
}

TEST_F(WindowPlayerTest, ClosingTheWindowEndsTheRunNormally) {
  OpenPlayer open(windowOptions("window_pixels", "Sprites"));
  ASSERT_TRUE(open.opened);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // The frame that meets SDL_QUIT returns false, the sign to stop calling frame(); the exit status
  // is still 0.
  EXPECT_FALSE(open.player.frame());
  EXPECT_EQ(open.player.finish(), 0);
}

TEST_F(WindowPlayerTest, TheFrameIntervalIsRealUnlessOneIsGiven) {
  struct Case {
    const char* what;
    std::optional<float> dt;
  };
  for (const Case& c : {Case{"given", 0.05f}, Case{"real", std::nullopt}}) {
    app::Options options = windowOptions("window_pixels", "Sprites");
    if (c.dt) {
      options.dt = *c.dt;
      options.dtGiven = true;
    }
    // Not an OpenPlayer, whose three extra frames would add to the elapsed time checked below.
    WindowPlayer player(options, openMixerAudio);
    ASSERT_FALSE(player.open()) << c.what;
    for (int i = 0; i < 10; ++i) {
      player.frame();
      player.pace();
    }
    const FrameTime& time = player.engine().time();
    if (c.dt) {
      EXPECT_FLOAT_EQ(time.delta(), *c.dt) << c.what;
      // Ten frames of 0.05 make 0.5 seconds; the tolerance takes up the rounding of the sum.
      EXPECT_NEAR(time.elapsed(), 10 * *c.dt, 1e-5) << c.what;
    } else {
      // Paced to about 60 frames a second, and never the headless default exactly.
      EXPECT_GT(time.delta(), 0.0f) << c.what;
      EXPECT_LE(time.delta(), 0.1f) << c.what;
      EXPECT_NE(time.delta(), 1.0f / 60) << c.what;
    }
  }
}

// What the sound backend was asked, and when it came.
struct SoundRecord {
  std::vector<std::string> calls;
  // Minus one means that the backend was never made; 0 would mean that it was made before any
  // frame was shown.
  long startedAfterFrames = -1;
};

class RecordingSound final : public AudioBackend {
 public:
  // Holds only a reference: the player takes ownership of the backend, while the test keeps the
  // record and has to declare it before the player.
  explicit RecordingSound(SoundRecord& record) : record_(record) {}
  void play(const PlayRequest& r) override {
    // Only the file name is kept, so the expected text, such as "play beep.wav loop", does not
    // depend on where the pack lies.
    record_.calls.push_back("play " + std::filesystem::path(r.clipPath).filename().string() + (r.loop ? " loop" : ""));
  }
  void stop(const void*) override { record_.calls.push_back("stop"); }
  void oneShot(const std::string&, Vec3, float) override { record_.calls.push_back("one-shot"); }

 private:
  SoundRecord& record_;
};

TEST_F(WindowPlayerTest, SoundStartsOnceTheFirstFrameIsShownWithWhatPlaysMeanwhile) {
  SoundRecord record;
  // The factory needs the player it is passed to, which does not exist yet when the lambda is
  // written. It reads self when the sound starts, so self must be set before the player is opened
  // and run.
  app::WindowPlayer* self = nullptr;
  app::WindowPlayer player(windowOptions("window_pixels", "Music"), [&](const app::SoundWarning&, std::string&) {
    record.startedAfterFrames = self->presentedFrames();
    return std::make_unique<RecordingSound>(record);
  });
  self = &player;
  // The scene starts in here, and the music it asks for has no backend to go to yet. The player
  // keeps the request and hands it over once the backend is made.
  ASSERT_FALSE(player.open());
  EXPECT_FALSE(player.soundStarted()) << "the scene has started, its music waits for the picture";
  player.frame();
  EXPECT_EQ(record.startedAfterFrames, 1);
  EXPECT_EQ(record.calls, std::vector<std::string>{"play beep.wav loop"}) << "the music started on load plays";
  for (int i = 0; i < 3; ++i) player.frame();
  EXPECT_EQ(record.calls.size(), 1u) << "and the sound was started once";
  EXPECT_EQ(player.finish(), 0);
}

TEST_F(WindowPlayerTest, HeldSoundPlaysWhenItsClipsAreThereWithWhatWasAskedMeanwhile) {
  SoundRecord record;
  bool clipsThere = false;
  app::WindowPlayer* self = nullptr;
  app::WindowPlayer player(windowOptions("window_pixels", "Music"), [&](const app::SoundWarning&, std::string&) {
    record.startedAfterFrames = self->presentedFrames();
    return std::make_unique<RecordingSound>(record);
  });
  self = &player;
  // The condition reads clipsThere by reference, so setting it later is seen the next time the
  // player asks.
  player.holdSoundUntil([&] { return clipsThere; });
  ASSERT_FALSE(player.open());
  for (int i = 0; i < 3; ++i) player.frame();
  // Making the backend and letting requests through to it are separate steps: the hold delays only
  // the second.
  EXPECT_TRUE(player.soundStarted()) << "the sound opens with the first picture";
  EXPECT_EQ(record.startedAfterFrames, 1);
  EXPECT_TRUE(record.calls.empty()) << "but nothing reaches it before its clips are there";
  clipsThere = true;
  player.frame();  // a frame that need not be drawn again
  EXPECT_EQ(record.calls, std::vector<std::string>{"play beep.wav loop"}) << "the music asked for meanwhile plays";
  player.frame();
  EXPECT_EQ(record.calls.size(), 1u) << "and the sound was started once";
  EXPECT_EQ(player.finish(), 0);
}

TEST_F(WindowPlayerTest, SoundThatCannotStartLeavesTheGameSilentWithOneWarning) {
  std::string trace = tempFile("silent-trace.jsonl");
  app::Options options = windowOptions("window_pixels", "Music");
  options.traceFile = trace;
  {
    // A factory reports failure by returning no backend and saying why in problem. The inner scope
    // ends the player before its trace file is read.
    app::WindowPlayer player(options, [](const app::SoundWarning&, std::string& problem) {
      problem = "no sound, the game runs silent: cannot load the sound module";
      return std::unique_ptr<AudioBackend>();
    });
    ASSERT_FALSE(player.open());
    // Several frames are run so that a start tried again on each of them would show as repeated
    // warnings in the trace.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(player.frame());
    // True though there is no sound: it tells that the start was tried, not that it succeeded.
    EXPECT_TRUE(player.soundStarted());
    EXPECT_EQ(player.finish(), 0);
  }
  int warnings = 0;
  // The whole text is compared, so the factory's words have to reach the trace unaltered, as a log
  // event.
  for (auto& line : readTrace(trace))
    if (line["event"] == "log" && line["text"] == "no sound, the game runs silent: cannot load the sound module")
      ++warnings;
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace playtree::testing
