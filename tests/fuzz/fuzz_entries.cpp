#include "tests/fuzz/fuzz_entries.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/scene_renderer.h"
#include "session/game_session.h"
#include "session/game_types.h"
#include "tests/fuzz/pack_archive.h"
#include "tests/support/temp_folder.h"
#include "validation/validator.h"

#ifndef PLAYTREE_FIXTURES
#error "PLAYTREE_FIXTURES names the test fixture packs"
#endif

namespace playtree::fuzz {
namespace {

namespace fs = std::filesystem;

// Where the scratch folder goes: memory (/dev/shm) where the machine has it, since every input
// writes a pack, a trace and a dump, and on a disk the file system's work costs more than the run.
fs::path scratchParent() {
  std::error_code ec;
  if (fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return fs::temp_directory_path();
}

// One scratch folder a process, reused by every input and removed when the process ends.
const fs::path& scratch() {
  static const testing::TempFolder folder("playtree-fuzz", scratchParent());
  return folder.path();
}

void writeFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The headless runner in-process, its output into the scratch folder.
void runSession(app::Options options) {
  options.headless = true;
  options.traceFile = (scratch() / "trace.jsonl").string();
  options.dumpFile = (scratch() / "dump.json").string();
  SilentAudio silence;
  app::GameSession session(options, silence);
  session.engine().log().setQuiet(true);
  session.setScreenshotWriter([](Engine& engine, const std::string& file) { return saveScreenshot(engine, file); });
  if (session.start()) return;
  // A script may name frames far away; a few frames show what it does to the runner.
  for (int step = 0; step < 8 && !session.finished(); ++step) session.step(RawInput{}, options.dt);
  session.finish();
}

// The pointer and key input every fuzzed scene gets, written once a process.
const fs::path& sceneInput() {
  static const fs::path file = [] {
    fs::path f = scratch() / "scene-input.txt";
    writeFile(f, "1 mouse down 80 45\n2 mouse move 100 60\n2 touch began 40 30\n3 mouse up 100 60\n3 key escape\n");
    return f;
  }();
  return file;
}

}  // namespace

void runScene(std::string_view bytes) {
  fs::path root = scratch() / "scene-pack";
  writeFile(root / "scenes" / "Fuzz.json", bytes);
  app::Options options;
  options.content = root.string();
  options.scene = "Fuzz";
  options.frames = 3;
  options.width = 160;
  options.height = 90;
  options.inputFile = sceneInput().string();
  options.screenshotFile = (scratch() / "shot.png").string();
  runSession(options);
}

void runInputScript(std::string_view bytes) {
  writeFile(scratch() / "input.txt", bytes);
  app::Options options;
  options.content = PLAYTREE_FIXTURES "/input_buttons";
  options.scene = "Buttons";
  options.inputFile = (scratch() / "input.txt").string();
  runSession(options);
}

void runPackValidation(std::string_view bytes) {
  fs::path root = scratch() / "validated-pack";
  unpackArchive(bytes, root);
  for (const tools::Problem& problem : tools::validatePack(app::gameTypes(), root)) (void)describe(problem);
}

}  // namespace playtree::fuzz
