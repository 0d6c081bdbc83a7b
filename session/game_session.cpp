/*
 * Carries one run from the options to the exit status. The constructor builds the engine and its
 * local services; start() opens the trace, profile, script and scene in that order; step() runs
 * one frame at a time until finished() says to stop; finish() writes the end-of-run files. A
 * start() that returns a status has left the later stages unopened.
 */
#include "session/game_session.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/check.h"
#include "engine/core/file_write.h"
#include "engine/core/json_text.h"
#include "engine/core/trace_json.h"
#include "engine/scene/scene_dump.h"
#include "profile/player_settings.h"
#include "profile/progress_store.h"
#include "profile/text_language.h"
#include "services/local_providers.h"
#include "session/game_types.h"

namespace playtree::app {

GameSession::GameSession(const Options& options, AudioBackend& audio, DefaultProfileFolder defaultProfile)
    : options_(options), defaultProfile_(defaultProfile) {
  EngineConfig config{options.content, options.platform, options.seed, options.width, options.height};
  engine_ = std::make_unique<Engine>(gameTypes(), config, audio, trace_);
  const auto adverts = services::advertModeNamed(options.adverts);
  PLAYTREE_ASSERT(adverts, "the options accept only the three advert modes");
  if (adverts) services_ = std::make_unique<services::LocalProviders>(*engine_, *adverts);
}

// Defined here, where the service and profile classes are complete, as destroying their unique_ptr
// members requires.
GameSession::~GameSession() = default;

std::optional<int> GameSession::start() {
  if (!options_.traceFile.empty()) {
    if (options_.traceFile == "-") {
      trace_.addSink([](const TraceLine& line) { std::printf("%s\n", jsonText(traceJson(line)).c_str()); });
    } else {
      // The stream is shared with the trace but also kept here, so that finish() can close it and
      // see whether every write succeeded.
      traceStream_ = std::make_shared<std::ofstream>(options_.traceFile, std::ios::binary);
      if (!*traceStream_) {
        std::fprintf(stderr, "playtree: cannot write the trace \"%s\"\n", options_.traceFile.c_str());
        return 1;
      }
      trace_.writeTo(traceStream_);
    }
  }
  if (!openProfile()) return 1;
  std::error_code ec;
  // The error_code overload returns false instead of throwing, so a folder that cannot be examined
  // is reported like a missing one.
  if (!std::filesystem::is_directory(options_.content, ec)) {
    std::fprintf(stderr, "playtree: the content folder \"%s\" does not exist\n", options_.content.c_str());
    return 1;
  }
  if (!options_.inputFile.empty()) {
    InputScript::ParseError error;
    script_ = InputScript::load(options_.inputFile, error);
    if (!script_) {
      // An error without a positive line number is printed without a file position.
      if (error.line > 0)
        std::fprintf(stderr, "playtree: %s:%d: %s\n", options_.inputFile.c_str(), error.line, error.message.c_str());
      else std::fprintf(stderr, "playtree: %s\n", error.message.c_str());
      return 2;
    }
  }
  if (!engine_->openStartScene(options_.scene)) {
    std::fprintf(stderr, "playtree: the start scene \"%s\" cannot be opened\n", options_.scene.c_str());
    return 1;
  }
  return std::nullopt;
}

// After the trace, so that a damaged profile file's warning is in it.
bool GameSession::openProfile() {
  ProfileChoice choice = chooseProfileFolder(options_, defaultProfile_);
  if (!choice.error.empty()) {
    std::fprintf(stderr, "playtree: %s\n", choice.error.c_str());
    return false;
  }
  if (!choice.warning.empty()) engine_->log().warning(choice.warning);
  progress_ = std::make_unique<profile::ProgressStore>(choice.folder, engine_->log());
  settings_ = std::make_unique<profile::PlayerSettings>(*engine_, choice.folder);
  progress_->load();
  settings_->load();
  // One store is provided under two types, so code that asks only for LevelWins reaches the same
  // progress as code that asks for the whole store. The settings below work the same way.
  engine_->provide<LevelWins>(*progress_);
  engine_->provide<profile::ProgressStore>(*progress_);
  engine_->provide<SoundLevels>(*settings_);
  engine_->provide<profile::PlayerSettings>(*settings_);
  // Takes a pointer to the settings, which are declared before textLanguage_ and so are destroyed
  // after it.
  textLanguage_ = std::make_unique<profile::TextLanguage>(settings_.get(), options_.languages);
  engine_->provide<profile::TextLanguage>(*textLanguage_);
  return true;
}

void GameSession::step(const RawInput& live, float dt) {
  // Scripted events are looked up for the frame about to run, hence one past the engine's current
  // number.
  long frame = engine_->frameNumber() + 1;
  RawInput scripted = script_ ? script_->eventsFor(frame, *engine_) : RawInput{};
  // A script is in charge of its run: the real mouse passing over the window moves nothing.
  engine_->frame(dt, script_ ? scripted : merge(scripted, live));
  lastFrame_ = frame;
  // A save another copy of the game kept waiting is made as soon as it can be.
  if (progress_) progress_->retry();
  if (settings_) settings_->retry();
}

// Quitting comes before a frame count, and a count before the headless rule. With --frames 0 this
// is true before any step. With the last scripted event in frame 30, a headless run without a
// count ends after frame 31; without a script, after frame 1.
bool GameSession::finished() const {
  if (engine_->quitRequested()) return true;
  if (options_.frames) return lastFrame_ >= *options_.frames;
  // Headless without a frame count: until the frame after the last scripted event.
  if (options_.headless) return lastFrame_ >= std::max<long>(1, (script_ ? script_->lastFrame() : 0) + 1);
  // In a window without a frame count, only a quit request ends the run.
  return false;
}

// Each output is attempted even if an earlier one failed; a single failure is enough to make the
// status 1.
int GameSession::finish() {
  int status = 0;
  if (!options_.dumpFile.empty() && !writeWhole(options_.dumpFile, jsonText(dumpScene(*engine_), 2) + "\n")) {
    std::fprintf(stderr, "playtree: cannot write the dump \"%s\"\n", options_.dumpFile.c_str());
    status = 1;
  }
  if (!options_.screenshotFile.empty()) {
    if (!screenshot_) std::fprintf(stderr, "playtree: this program draws no screenshot\n");
    if (!screenshot_ || !screenshot_(*engine_, options_.screenshotFile)) status = 1;
  }
  // Lines may sit in a buffer until the end: only closing the file tells whether they all went.
  bool traced = true;
  if (traceStream_) {
    traceStream_->close();
    traced = !traceStream_->fail();
    traceStream_.reset();
  } else if (options_.traceFile == "-") {
    traced = std::fflush(stdout) == 0 && !std::ferror(stdout);
  }
  if (!traced) {
    std::fprintf(stderr, "playtree: the trace \"%s\" could not be written completely\n", options_.traceFile.c_str());
    status = 1;
  }
  return status;
}

// Where b carries a touch or a mouse move it replaces a's; button and escape flags are combined,
// so neither input hides a press in the other.
RawInput merge(const RawInput& a, const RawInput& b) {
  RawInput out = a;
  if (b.touchEvent) {
    out.touchEvent = true;
    out.touchPhase = b.touchPhase;
    out.touchPosition = b.touchPosition;
  }
  // A negative count means b says nothing about touches; 0 is a real count and replaces a's.
  if (b.touchCount >= 0) out.touchCount = b.touchCount;
  if (b.mouseMoved) {
    out.mouseMoved = true;
    out.mousePosition = b.mousePosition;
  }
  out.mouseDown |= b.mouseDown;
  out.mouseUp |= b.mouseUp;
  out.escape |= b.escape;
  return out;
}

}  // namespace playtree::app
