// A save interrupted after any of its steps (the crash stood for by stopping there) leaves a file
// that reads whole: the old one until the rename, the new one from it on; what the crash left is
// gone after the next start. Temporary files are never shared and never followed through a link.
#include <gtest/gtest.h>
#include <unistd.h>

#include "profile/atomic_file.h"
#include "profile/profile_lock.h"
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

std::vector<std::string> temporaryFiles(const TempProfile& profile) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(profile.folder()))
    if (profile::isTemporaryOf(profile.file("progress.json"), entry.path().filename().string()))
      names.push_back(entry.path().filename().string());
  return names;
}

TEST(InterruptedSave, EveryStepLeavesAReadableFileAndTheNextStartClearsWhatIsLeft) {
  for (const Interruption& cut : kInterruptions) {
    SCOPED_TRACE(static_cast<int>(cut.last));
    TempProfile profile;
    profile.write("progress.json", kOld);
    EXPECT_EQ(profile::writeAtomically(profile.file("progress.json"), kNew, cut.last), "");
    EXPECT_EQ(temporaryFiles(profile).size(), cut.newFileRead ? 0u : 1u);

    RecordedLog log;
    profile::ProgressStore store(profile.folder(), log.log);
    store.load();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(store.isWon("New/Level"), cut.newFileRead);
    EXPECT_EQ(store.isWon("Old/Level"), !cut.newFileRead);
    EXPECT_TRUE(temporaryFiles(profile).empty());

    // The next save goes through whatever the crash left behind.
    store.levelWon("Next/Level");
    EXPECT_TRUE(profile.readJson("progress.json")["won"].is_array());
    EXPECT_TRUE(temporaryFiles(profile).empty());
  }
}

TEST(InterruptedSave, AHalfWrittenTemporaryFileIsNeverReadAndIsRemoved) {
  TempProfile profile;
  profile.write("progress.json", kOld);
  profile.write("progress.json.tmp", kNew.substr(0, kNew.size() / 2));  // an older game's name
  profile.write("progress.json.tmp.77.0.123", kNew.substr(0, kNew.size() / 3));
  auto run = runCorner(profile);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(warnings(run.trace).empty());
  EXPECT_EQ(profile.read("progress.json"), kOld);
  EXPECT_TRUE(temporaryFiles(profile).empty());
}

TEST(InterruptedSave, AFailedSaveLeavesTheOldFileAndSaysWhy) {
  TempProfile profile;
  // A name so long that no temporary name fits beside it: the save cannot begin.
  const auto file = profile.file(std::string(250, 'p'));
  profile.write(file.filename().string(), kOld);
  std::string problem = profile::writeAtomically(file, kNew);
  EXPECT_NE(problem.find(file.string()), std::string::npos) << problem;
  EXPECT_EQ(profile.read(file.filename().string()), kOld);
}

// A link planted where a temporary file could go is never written through: its target stays as
// it was, whatever the link is named, and the next start removes the link itself.
TEST(PlantedLink, ATemporaryNameNeverFollowsALink) {
  TempProfile profile;
  TempProfile elsewhere;
  elsewhere.write("target", "precious");
  const auto target = elsewhere.file("target");
  for (const char* name : {"progress.json.tmp", "progress.json.tmp.1.0.0"}) {
    std::filesystem::create_symlink(target, profile.file(name));
    EXPECT_LT(profile::createNewFile(profile.file(name)), 0) << name;
  }
  profile.write("progress.json", kOld);
  RecordedLog log;
  profile::ProgressStore store(profile.folder(), log.log);
  store.load();
  store.levelWon("New/Level");
  EXPECT_EQ(elsewhere.read("target"), "precious");
  EXPECT_TRUE(temporaryFiles(profile).empty());
  EXPECT_EQ(profile.readJson("progress.json")["won"], nlohmann::json::parse(R"(["New/Level", "Old/Level"])"));

  // Nor the lock file: a link there is refused, and the save is put off, not made through it.
  std::filesystem::remove(profile::ProfileLock::lockFileFor(profile.file("progress.json")));
  std::filesystem::create_symlink(target, profile::ProfileLock::lockFileFor(profile.file("progress.json")));
  store.levelWon("Third/Level");
  EXPECT_EQ(elsewhere.read("target"), "precious");
  EXPECT_TRUE(store.isWon("Third/Level"));
  EXPECT_TRUE(store.unsaved());
}

// Another copy holding the file longer than a second: this one says so once, keeps its wins and
// saves them once it can.
TEST(LockedProfile, ASaveKeptWaitingIsSaidOnceAndMadeLater) {
  TempProfile profile;
  profile.write("progress.json", kOld);
  RecordedLog log;
  profile::ProgressStore store(profile.folder(), log.log);
  store.load();
  {
    profile::ProfileLock other(profile.file("progress.json"), std::chrono::milliseconds(0));
    ASSERT_TRUE(other.held());
    store.levelWon("A/Level");
    store.levelWon("B/Level");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0]["text"].get<std::string>().find("progress.json.lock"), std::string::npos);
    EXPECT_EQ(profile.read("progress.json"), kOld);
    EXPECT_TRUE(store.isWon("B/Level"));
    store.retry();
    EXPECT_TRUE(store.unsaved());
  }
  ::sleep(1);  // retries are at most once a second
  store.retry();
  EXPECT_FALSE(store.unsaved());
  EXPECT_EQ(profile.readJson("progress.json")["won"], nlohmann::json::parse(R"(["A/Level", "B/Level", "Old/Level"])"));
  EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace playtree::profile_test
