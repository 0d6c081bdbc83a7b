#include "tests/fuzz/fuzz_entries.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/game_session.h"
#include "app/game_types.h"
#include "tests/fuzz/pack_archive.h"
#include "tools/validator/validator.h"

#ifndef PLAYTREE_FIXTURES
#error "PLAYTREE_FIXTURES names the test fixture packs"
#endif

namespace playtree::fuzz {
namespace {

namespace fs = std::filesystem;

// One scratch folder a process, reused by every input.
const fs::path& scratch() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("playtree-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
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
  if (session.start()) return;
  // A script may name frames far away; a few frames show what it does to the runner.
  for (int step = 0; step < 8 && !session.finished(); ++step) session.step(RawInput{}, options.dt);
  session.finish();
}

}  // namespace

void runScene(std::string_view bytes) {
  fs::path root = scratch() / "scene-pack";
  writeFile(root / "scenes" / "Fuzz.json", bytes);
  writeFile(scratch() / "scene-input.txt", "1 mouse down 80 45\n2 mouse move 100 60\n2 touch began 40 30\n3 mouse up 100 60\n3 key escape\n");
  app::Options options;
  options.content = root.string();
  options.scene = "Fuzz";
  options.frames = 3;
  options.width = 160;
  options.height = 90;
  options.inputFile = (scratch() / "scene-input.txt").string();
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
  for (const tools::Problem& problem : tools::validatePack(app::gameTypes(), root)) (void)tools::describe(problem);
}

}  // namespace playtree::fuzz
