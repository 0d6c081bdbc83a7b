// Damaged profile files of both kinds: each gives one warning naming the file, the game starts
// with defaults, and the file is kept as <name>.bad (later ones as <name>.bad.1, ...), never
// overwritten by the next save nor by the next damaged file.
#include <gtest/gtest.h>

#include "profile/bad_copies.h"
#include "profile/progress_store.h"
#include "profile/settings.h"
#include "tests/profile/profile_run.h"

namespace playtree::profile_test {
namespace {

// "what" serves only to tell failures apart. "text" is a plain C string and so ends at its first
// zero byte: the binary case comes to the eight bytes before its zeros, both when written and when
// compared.
struct BadFile {
  const char* what;
  const char* file;
  const char* text;
};

// Its first level is the one behind Tick01 in the corner scene, so that tick shows whether this
// file was read.
const std::string kGoodProgress = R"({"version": 1, "won": ["Ch/Menu1/Level/ChLevel01", "Ch/Menu1/Level/ChLevel02"]})";
// Music is off here and on by default, so whether "play" is heard tells these settings from the
// defaults.
const std::string kGoodSettings =
    R"({"version": 1, "music": false, "musicVolume": 0.3, "sounds": false, "soundVolume": 0.6})";

// Covers text that is no JSON, JSON of the wrong shape, values of the wrong type or out of range,
// and a version other than 1. One bad entry condemns the whole file: the 7 in "won" costs the good
// level beside it too. An empty file is damage, while a missing one is not, as the FreshProfile
// tests show.
const BadFile kBadFiles[] = {
    {"corrupt", "progress.json", R"({"version": 1, "won": ["Ch/Menu1/Level/ChLevel01" "x"]})"},
    {"truncated", "progress.json", R"({"version": 1, "won": ["Ch/Menu1/Level/Ch)"},
    {"empty", "progress.json", ""},
    {"not an object", "progress.json", R"(["Ch/Menu1/Level/ChLevel01"])"},
    {"won not a list", "progress.json", R"({"version": 1, "won": "Ch/Menu1/Level/ChLevel01"})"},
    {"won holds a number", "progress.json", R"({"version": 1, "won": ["Ch/Menu1/Level/ChLevel01", 7]})"},
    {"no version", "progress.json", R"({"won": ["Ch/Menu1/Level/ChLevel01"]})"},
    {"version as text", "progress.json", R"({"version": "1", "won": []})"},
    {"future version", "progress.json", R"({"version": 2, "won": ["Ch/Menu1/Level/ChLevel01"], "stars": {}})"},
    {"version zero", "progress.json", R"({"version": 0, "won": []})"},
    {"binary", "progress.json", "\x89PNG\r\n\x1a\n\x00\x00"},
    {"corrupt", "settings.json", R"({"version": 1, "music": tru})"},
    {"truncated", "settings.json", R"({"version": 1, "music": false, "musicVol)"},
    {"empty", "settings.json", ""},
    {"not an object", "settings.json", "true"},
    {"music as text", "settings.json", R"({"version": 1, "music": "off"})"},
    {"volume as text", "settings.json", R"({"version": 1, "musicVolume": "loud"})"},
    {"volume above one", "settings.json", R"({"version": 1, "soundVolume": 1.5})"},
    {"negative volume", "settings.json", R"({"version": 1, "musicVolume": -0.1})"},
    {"voice as text", "settings.json", R"({"version": 1, "voice": "on"})"},
    {"voice volume above one", "settings.json", R"({"version": 1, "voiceVolume": 2})"},
    {"future version", "settings.json", R"({"version": 3, "music": false})"},
};

TEST(DamagedProfileFiles, OneWarningDefaultsAndTheFileKeptAside) {
  for (const BadFile& bad : kBadFiles) {
    SCOPED_TRACE(std::string(bad.file) + ": " + bad.what);
    TempProfile profile;
    profile.write(bad.file, bad.text);
    // The other file is sound: a damaged one must not cost the player the other.
    const bool progressBad = std::string(bad.file) == "progress.json";
    // Writes the sound file of the other kind, so each run has exactly one damaged file and the
    // single warning can only be about that one.
    profile.write(progressBad ? "settings.json" : "progress.json", progressBad ? kGoodSettings : kGoodProgress);

    auto run = runCorner(profile);
    EXPECT_EQ(run.status, 0);
    auto warned = warnings(run.trace);
    // Stops the test on any other count, as the next check reads the first warning.
    ASSERT_EQ(warned.size(), 1u);
    EXPECT_NE(warned[0]["text"].get<std::string>().find(profile.file(bad.file).string()), std::string::npos)
        << warned[0]["text"];
    // The copy must hold the same bytes as the damaged file, so nothing in it is lost to repair or
    // rewriting.
    EXPECT_EQ(profile.read(std::string(bad.file) + ".bad"), std::string(bad.text));
    // The file is moved, not copied, and a run that changes nothing does not write a new one in
    // its place.
    EXPECT_FALSE(profile.read(bad.file));
    if (progressBad) {
      EXPECT_FALSE(dumpedActive(run.dump, "Tick01"));     // defaults: nothing won
      EXPECT_TRUE(soundsOf(run.trace, "Music").empty());  // the good settings hold
    } else {
      EXPECT_TRUE(dumpedActive(run.dump, "Tick01"));                              // the good progress holds
      EXPECT_EQ(soundsOf(run.trace, "Music"), std::vector<std::string>{"play"});  // defaults: music on
    }
  }
}

// Works on the store directly, since it needs a win between two loads. Loading sets the damaged
// file aside, and only the win after it writes a new progress.json.
TEST(DamagedProfileFiles, TheNextSaveWritesAFreshFileBesideTheBadOne) {
  const std::string bad = R"({"version": 1, "won": [)";
  TempProfile profile;
  profile.write("progress.json", bad);
  RecordedLog log;
  profile::ProgressStore store(profile.folder(), log.log);
  store.load();
  store.levelWon("Ch/Menu1/Level/ChLevel05");
  EXPECT_EQ(profile.read("progress.json.bad"), bad);
  EXPECT_EQ(profile.readJson("progress.json"),
            nlohmann::json::parse(R"({"version": 1, "won": ["Ch/Menu1/Level/ChLevel05"]})"));

  // Damaged again: the newer bad file is kept beside the older one, and the warning names it.
  profile.write("progress.json", "{");
  // A second store stands for the next start. It shares the log, so its warning is the last line
  // there.
  profile::ProgressStore again(profile.folder(), log.log);
  again.load();
  EXPECT_EQ(profile.read("progress.json.bad"), bad);
  EXPECT_EQ(profile.read("progress.json.bad.1"), "{");
  EXPECT_NE(log.lines.back()["text"].get<std::string>().find(profile.file("progress.json.bad.1").string()),
            std::string::npos);
}

// Copies are numbered by age: .bad is the oldest still kept and the highest number the newest.
// Once all places are taken, the oldest goes and the others move down by one.
TEST(DamagedProfileFiles, TenCopiesAreKeptInOrderOfAgeTheOldestDropped) {
  struct Case {
    int damages;
    int oldestKept;  // the first damage still kept, numbered from 1
  };
  const Case cases[] = {{1, 1}, {2, 1}, {10, 1}, {11, 2}, {13, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damages);
    TempProfile profile;
    RecordedLog log;
    for (int damage = 1; damage <= c.damages; ++damage) {
      profile.write("settings.json", "damage " + std::to_string(damage));
      // A store made for this one load, as at a new start. Loading moves the file away, so each
      // round writes a new settings.json instead of overwriting the last damage.
      profile::SettingsStore(profile.folder(), log.log).load();
    }
    // With 13 damages and the 4th the oldest kept, this is 13 - 4 + 1 = 10: .bad holds "damage 4"
    // and .bad.9 holds "damage 13". With 2 damages it is 2, and the places from .bad.2 on must be
    // empty.
    const int kept = c.damages - c.oldestKept + 1;
    for (int n = 0; n < profile::kBadCopiesKept; ++n) {
      auto copy = profile.read(profile::badCopyName(profile.file("settings.json"), n).filename().string());
      if (n < kept) EXPECT_EQ(copy, "damage " + std::to_string(c.oldestKept + n)) << n;
      else EXPECT_FALSE(copy) << n;
    }
    // Numbering starts at the bare .bad, so the tenth copy is .bad.9 and this name must not appear
    // even after 13 damages.
    EXPECT_FALSE(profile.read("settings.json.bad.10"));
  }
}

// Damage found by a save (another copy, or the player, wrote the file meanwhile) is kept too.
TEST(DamagedProfileFiles, DamageFoundWhileSavingIsKeptAndTheWinStillSaved) {
  // The first win makes a good file, which is then overwritten with a broken one behind the
  // store's back. The second save reads the file again before writing, so it finds the damage and
  // sets it aside first. A/Level is no longer on disk by then and survives because the store still
  // holds it.
  TempProfile profile;
  RecordedLog log;
  profile::ProgressStore store(profile.folder(), log.log);
  store.load();
  store.levelWon("A/Level");
  profile.write("progress.json", "{\"version\": 1, \"won\": [");
  store.levelWon("B/Level");
  EXPECT_EQ(profile.read("progress.json.bad"), "{\"version\": 1, \"won\": [");
  EXPECT_EQ(profile.readJson("progress.json")["won"], nlohmann::json::parse(R"(["A/Level", "B/Level"])"));
}

TEST(DamagedProfileFiles, AFolderInPlaceOfTheFileIsSetAsideToo) {
  TempProfile profile;
  // The folder is not empty, so the check at the end can tell that it was moved with its contents
  // and not replaced by a new one.
  std::filesystem::create_directories(profile.file("settings.json") / "inside");
  auto run = runCorner(profile);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(warnings(run.trace).size(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(profile.file("settings.json.bad") / "inside"));
}

// A missing file or field means its default and no warning; only content that is there and wrong
// counts as damage.
TEST(FreshProfile, MissingFilesAndMissingFieldsAreNoFault) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
  };
  const Case cases[] = {
      {"an empty folder", {}},
      {"only versions", {{"progress.json", R"({"version": 1})"}, {"settings.json", R"({"version": 1})"}}},
      {"an empty list", {{"progress.json", R"({"version": 1, "won": []})"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempProfile profile;
    for (const auto& [name, text] : c.files) profile.write(name, text);
    auto run = runCorner(profile);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(warnings(run.trace).empty());
    EXPECT_EQ(soundsOf(run.trace, "Music"), std::vector<std::string>{"play"});
    EXPECT_FALSE(dumpedActive(run.dump, "Tick01"));
    // Reading writes nothing: files appear only when something changes.
    for (const auto& [name, text] : c.files) EXPECT_EQ(profile.read(name), text);
    // Not even a lock file or a settings file with defaults may be left by a run that only read.
    if (c.files.empty()) {
      EXPECT_TRUE(std::filesystem::is_empty(profile.folder()));
    }
  }
}

TEST(FreshProfile, AProfileFolderIsMadeWhenMissingAndABadOneStopsTheRun) {
  TempProfile profile;
  // Two levels are missing, so the parent folder has to be made as well.
  const auto nested = profile.folder() / "a" / "b";
  auto made = testing::runHeadless({"--content",
                                    std::string(PLAYTREE_FIXTURES) + "/profile_corner",
                                    "--scene",
                                    "Corner",
                                    "--profile",
                                    nested.string(),
                                    "--frames",
                                    "1"});
  EXPECT_EQ(made.status, 0);
  EXPECT_TRUE(std::filesystem::is_directory(nested));

  // A plain file where the folder should be cannot hold a profile. The run must end with an error
  // status rather than play on without saving.
  profile.write("plain", "not a folder");
  auto refused = testing::runHeadless({"--content",
                                       std::string(PLAYTREE_FIXTURES) + "/profile_corner",
                                       "--scene",
                                       "Corner",
                                       "--profile",
                                       profile.file("plain").string(),
                                       "--frames",
                                       "1"});
  EXPECT_NE(refused.status, 0);
}

}  // namespace
}  // namespace playtree::profile_test
