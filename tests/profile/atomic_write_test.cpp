// A save interrupted after any of its steps (the crash stood for by stopping there) leaves a file
// that reads whole: the old one until the rename, the new one from it on.
#include <gtest/gtest.h>

#include "profile/atomic_file.h"
#include "profile/progress_store.h"
#include "tests/profile/profile_run.h"

namespace playtree::profile_test {
namespace {

using profile::WriteStep;

struct Interruption {
  WriteStep last;
  bool newFileRead;
};

const Interruption kInterruptions[] = {
    {WriteStep::CreateTemporary, false},
    {WriteStep::WriteText, false},
    {WriteStep::FlushFile, false},
    {WriteStep::Rename, true},
    {WriteStep::FlushFolder, true},
};

const std::string kOld = R"({"version": 1, "won": ["Old/Level"]})";
const std::string kNew = R"({"version": 1, "won": ["New/Level"]})";

TEST(InterruptedSave, EveryStepLeavesAReadableFile) {
  for (const Interruption& cut : kInterruptions) {
    SCOPED_TRACE(static_cast<int>(cut.last));
    TempProfile profile;
    profile.write("progress.json", kOld);
    EXPECT_EQ(profile::writeAtomically(profile.file("progress.json"), kNew, cut.last), "");

    RecordedLog log;
    profile::ProgressStore store(profile.folder(), log.log);
    store.load();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(store.isWon("New/Level"), cut.newFileRead);
    EXPECT_EQ(store.isWon("Old/Level"), !cut.newFileRead);

    // The next save goes through whatever the crash left behind.
    store.levelWon("Next/Level");
    EXPECT_TRUE(profile.readJson("progress.json")["won"].is_array());
    EXPECT_FALSE(std::filesystem::exists(profile::temporaryFileFor(profile.file("progress.json"))));
  }
}

TEST(InterruptedSave, AHalfWrittenTemporaryFileIsNeverRead) {
  TempProfile profile;
  profile.write("progress.json", kOld);
  profile.write("progress.json.tmp", kNew.substr(0, kNew.size() / 2));
  auto run = runCorner(profile);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(warnings(run.trace).empty());
  EXPECT_EQ(profile.read("progress.json"), kOld);
}

TEST(InterruptedSave, AFailedSaveLeavesTheOldFileAndSaysWhy) {
  TempProfile profile;
  profile.write("progress.json", kOld);
  // A folder where the temporary file should go: the save cannot begin.
  std::filesystem::create_directories(profile::temporaryFileFor(profile.file("progress.json")) / "x");
  EXPECT_NE(profile::writeAtomically(profile.file("progress.json"), kNew), "");
  EXPECT_EQ(profile.read("progress.json"), kOld);

  RecordedLog log;
  profile::ProgressStore store(profile.folder(), log.log);
  store.load();
  store.levelWon("A/Level");
  store.levelWon("B/Level");
  ASSERT_EQ(log.lines.size(), 1u);  // said once, not at every win
  EXPECT_NE(log.lines[0]["text"].get<std::string>().find("progress.json.tmp"), std::string::npos);
  EXPECT_TRUE(store.isWon("B/Level"));  // still remembered for this run
  EXPECT_EQ(profile.read("progress.json"), kOld);
}

}  // namespace
}  // namespace playtree::profile_test
