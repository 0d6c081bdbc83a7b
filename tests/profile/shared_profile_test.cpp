// Copies of the game sharing one profile folder, as threads or as processes: every win of every
// copy is kept, however their saves interleave; a copy reading during a save never sees a
// damaged file; settings keep the latest change of each field and every field they do not know;
// a sync takes in what the others saved without a change of one's own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "profile/profile_lock.h"
#include "profile/progress_store.h"
#include "profile/settings.h"
#include "tests/profile/profile_run.h"

namespace playtree::profile_test {
namespace {

std::string levelOf(int copy, int level) { return "Copy" + std::to_string(copy) + "/Level" + std::to_string(level); }

// One copy of the game: starts on the profile, wins its levels one by one, ends.
void playCopy(const TempProfile& profile, int copy, int levels) {
  RecordedLog log;
  profile::ProgressStore store(profile.folder(), log.log);
  store.load();
  for (int level = 0; level < levels; ++level) store.levelWon(levelOf(copy, level));
}

struct Sharing {
  const char* what;
  int copies;
  int levels;
  bool processes;
};

const Sharing kSharings[] = {
    {"two threads", 2, 40, false},
    {"three threads", 3, 40, false},
    {"two processes", 2, 40, true},
    {"three processes", 3, 40, true},
};

void playTogether(const TempProfile& profile, const Sharing& sharing) {
  if (sharing.processes) {
    std::vector<pid_t> children;
    for (int copy = 0; copy < sharing.copies; ++copy) {
      pid_t child = ::fork();
      if (child == 0) {
        playCopy(profile, copy, sharing.levels);
        ::_exit(0);
      }
      children.push_back(child);
    }
    for (pid_t child : children) {
      int status = 0;
      ::waitpid(child, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    return;
  }
  std::vector<std::thread> threads;
  for (int copy = 0; copy < sharing.copies; ++copy)
    threads.emplace_back([&, copy] { playCopy(profile, copy, sharing.levels); });
  for (auto& thread : threads) thread.join();
}

TEST(SharedProfile, EveryWinOfEveryCopyIsKept) {
  for (const Sharing& sharing : kSharings) {
    SCOPED_TRACE(sharing.what);
    TempProfile profile;
    profile.write("progress.json", R"({"version": 1, "won": ["Before/Level"]})");
    playTogether(profile, sharing);

    RecordedLog log;
    profile::ProgressStore after(profile.folder(), log.log);
    after.load();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(after.isWon("Before/Level"));
    for (int copy = 0; copy < sharing.copies; ++copy)
      for (int level = 0; level < sharing.levels; ++level) EXPECT_TRUE(after.isWon(levelOf(copy, level)));
    EXPECT_EQ(after.wonCount(), static_cast<std::size_t>(sharing.copies * sharing.levels + 1));
    for (const auto& entry : std::filesystem::directory_iterator(profile.folder()))
      EXPECT_TRUE(entry.path().filename() == "progress.json" || entry.path().filename() == "progress.json.lock")
          << entry.path();
  }
}

// Copy B wins after copy A started; A's next win shows and keeps B's.
TEST(SharedProfile, InterleavedSavesKeepBothAndShowTheOthersWins) {
  TempProfile profile;
  RecordedLog logA, logB;
  profile::ProgressStore a(profile.folder(), logA.log), b(profile.folder(), logB.log);
  a.load();
  b.load();
  b.levelWon("Paint Book 2d/Scenes/Draw2");
  a.levelWon("Paint Book 2d/Scenes/Draw1");
  EXPECT_TRUE(a.isWon("Paint Book 2d/Scenes/Draw2"));
  EXPECT_EQ(profile.readJson("progress.json")["won"],
            nlohmann::json::parse(R"(["Paint Book 2d/Scenes/Draw1", "Paint Book 2d/Scenes/Draw2"])"));

  // Start again in one copy forgets the other's wins too, once that one saves.
  a.clear();
  b.levelWon("Paint Book 2d/Scenes/Draw3");
  EXPECT_EQ(profile.readJson("progress.json")["won"], nlohmann::json::parse(R"(["Paint Book 2d/Scenes/Draw3"])"));
  EXPECT_FALSE(b.isWon("Paint Book 2d/Scenes/Draw2"));
}

TEST(SharedProfile, AReaderDuringSavesAlwaysSeesAWholeFile) {
  TempProfile profile;
  profile.write("progress.json", R"({"version": 1, "won": ["Before/Level"]})");
  std::thread writer([&] { playCopy(profile, 0, 200); });
  int reads = 0;
  bool damaged = false;
  while (!damaged && reads < 300) {
    RecordedLog log;
    profile::ProgressStore reader(profile.folder(), log.log);
    reader.load();
    damaged = !log.lines.empty() || !reader.isWon("Before/Level");
    ++reads;
  }
  writer.join();
  EXPECT_FALSE(damaged);
  EXPECT_FALSE(profile.read("progress.json.bad"));
}

TEST(SharedProfile, SettingsKeepTheLatestChangeOfEachFieldAndUnknownFields) {
  TempProfile profile;
  profile.write("settings.json", R"({"version": 1, "music": true, "voice": false, "edition": "de", "theme": "night"})");
  RecordedLog log;
  profile::SettingsStore a(profile.folder(), log.log), b(profile.folder(), log.log);
  a.load();
  b.load();
  profile::Settings louder = a.settings();
  louder.musicVolume = 0.8f;
  a.change(louder);
  profile::Settings quiet = b.settings();
  quiet.sounds = false;
  b.change(quiet);  // B never saw A's volume, and keeps it
  EXPECT_EQ(b.settings().musicVolume, 0.8f);
  profile::Settings silent = a.settings();
  silent.music = false;
  a.change(silent);
  EXPECT_FALSE(a.settings().sounds);  // A now shows B's change
  EXPECT_EQ(profile.readJson("settings.json"),
            nlohmann::json::parse(R"({"version": 1, "music": false, "musicVolume": 0.8, "sounds": false,
                                      "soundVolume": 1.0, "voice": false, "voiceVolume": 1.0,
                                      "edition": "de", "theme": "night"})"));
}

// A sync saves what is unsaved, or else shows what the file holds now; a file gone or damaged
// since takes nothing away from what the copy shows.
TEST(SharedProfile, ASyncTakesInTheOthersSavesAndKeepsWhatIsUnsaved) {
  TempProfile profile;
  RecordedLog logA, logB;
  profile::ProgressStore a(profile.folder(), logA.log), b(profile.folder(), logB.log);
  a.load();
  b.load();
  a.levelWon("Scenes/Levels/Level01");
  b.sync();
  EXPECT_TRUE(b.isWon("Scenes/Levels/Level01"));
  EXPECT_FALSE(b.unsaved());

  {
    // B's win made while A holds the lock is saved by B's next sync, A's wins kept.
    profile::ProfileLock held(profile.file("progress.json"), std::chrono::milliseconds(0));
    ASSERT_TRUE(held.held());
    b.levelWon("Scenes/Levels/Level02");
    EXPECT_TRUE(b.unsaved());
    b.sync();
    EXPECT_TRUE(b.unsaved());
  }
  b.sync();
  EXPECT_FALSE(b.unsaved());
  a.sync();
  EXPECT_TRUE(a.isWon("Scenes/Levels/Level02"));
  EXPECT_EQ(profile.readJson("progress.json")["won"],
            nlohmann::json::parse(R"(["Scenes/Levels/Level01", "Scenes/Levels/Level02"])"));

  std::filesystem::remove(profile.file("progress.json"));
  a.sync();
  EXPECT_EQ(a.wonCount(), 2u);

  profile::SettingsStore first(profile.folder(), logA.log), second(profile.folder(), logB.log);
  first.load();
  second.load();
  profile::Settings quiet = first.settings();
  quiet.music = false;
  first.change(quiet);
  second.sync();
  EXPECT_FALSE(second.settings().music);
  EXPECT_FALSE(second.unsaved());
}

}  // namespace
}  // namespace playtree::profile_test
