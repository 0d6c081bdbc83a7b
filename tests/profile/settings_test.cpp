// The grown-ups' settings: sounds that are off are neither heard nor traced, a change is heard at
// once and kept for the next run, and volumes scale what the scene asks for.
#include <gtest/gtest.h>

#include "profile/settings.h"
#include "session/game_session.h"
#include "tests/profile/profile_run.h"

namespace playtree::profile_test {
namespace {

// Each case runs in a fresh profile, so no setting carries over to the next.
TEST(Settings, SoundsThatAreOffStayOutOfTheTrace) {
  struct Case {
    const char* settings;
    std::vector<std::string> music, chime;
  };
  // The first case names neither switch and expects both sounds, so an absent switch reads as on.
  // The others show that each switch silences its own kind only.
  const Case cases[] = {
      {R"({"version": 1})", {"play"}, {"play"}},
      {R"({"version": 1, "music": false})", {}, {"play"}},
      {R"({"version": 1, "sounds": false})", {"play"}, {}},
      {R"({"version": 1, "music": false, "sounds": false})", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    TempProfile profile;
    profile.write("settings.json", c.settings);
    auto run = runCorner(profile, "1 tap Chime\n", 3);
    EXPECT_EQ(soundsOf(run.trace, "Music"), c.music);
    // Chime's sound is traced under the object whose player makes it, the camera, not under the
    // tapped button.
    EXPECT_EQ(soundsOf(run.trace, "Main Camera"), c.chime);
  }
}

// Files written before the voice had a switch read as the voice on at full volume.
TEST(Settings, TheVoiceReadsAsOnWhereTheFileDoesNotSay) {
  struct Case {
    const char* settings;
    bool voice;
    float volume;
  };
  // The first case gives the other volumes as 0.2 and 0.4 and still expects 1.0, so the voice
  // borrows from neither. The second shows that switching the voice off leaves its volume alone.
  const Case cases[] = {
      {R"({"version": 1, "music": false, "musicVolume": 0.2, "sounds": true, "soundVolume": 0.4})", true, 1.0f},
      {R"({"version": 1, "voice": false})", false, 1.0f},
      {R"({"version": 1, "voice": true, "voiceVolume": 0.6})", true, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    TempProfile profile;
    profile.write("settings.json", c.settings);
    RecordedLog log;
    profile::SettingsStore store(profile.folder(), log.log);
    store.load();
    EXPECT_EQ(store.settings().voice, c.voice);
    EXPECT_FLOAT_EQ(store.settings().voiceVolume, c.volume);
  }
}

TEST(Settings, SwitchesAreHeardAtOnceAndKept) {
  TempProfile profile;
  // Both switches are tapped before Chime, on frames 1 and 3, so the tap on frame 5 must add no
  // sound.
  auto off = runCorner(profile, "1 tap MusicSwitch\n3 tap SoundsSwitch\n5 tap Chime\n", 7);
  EXPECT_EQ(soundsOf(off.trace, "Music"), (std::vector<std::string>{"play", "stop"}));
  EXPECT_TRUE(soundsOf(off.trace, "Main Camera").empty());
  EXPECT_TRUE(dumpedActive(off.dump, "MusicOff"));
  EXPECT_TRUE(dumpedActive(off.dump, "SoundsOff"));
  // The whole file is compared: one change writes every field, not just the switched ones. No
  // settings file existed and no volume was touched, so 0.5 and the 1.0s are the defaults.
  EXPECT_EQ(profile.readJson("settings.json"),
            nlohmann::json::parse(
                R"({"version": 1, "music": false, "musicVolume": 0.5, "sounds": false, "soundVolume": 1.0,
                    "voice": true, "voiceVolume": 1.0})"));

  // The next run starts quiet, shows both switches off, and switching back is heard at once.
  auto on = runCorner(profile, "1 tap Chime\n3 tap MusicSwitch\n5 tap SoundsSwitch\n7 tap Chime\n", 9);
  // This single play comes from the switch on frame 3. Had the music started with the scene, the
  // same tap would have left "play", "stop".
  EXPECT_EQ(soundsOf(on.trace, "Music"), std::vector<std::string>{"play"});
  // Chime is tapped on frames 1 and 7, but sounds return only on frame 5, so just the second tap
  // counts.
  EXPECT_EQ(soundsOf(on.trace, "Main Camera"), std::vector<std::string>{"play"});
  EXPECT_FALSE(dumpedActive(on.dump, "MusicOff"));
  EXPECT_FALSE(dumpedActive(on.dump, "SoundsOff"));
  EXPECT_EQ(profile.readJson("settings.json")["music"], true);
}

TEST(Settings, VolumeStepsSetTheVolumeAndLightUpToIt) {
  TempProfile profile;
  auto run = runCorner(profile, "1 tap MusicQuiet\n3 tap SoundsQuiet\n", 5);
  auto settings = profile.readJson("settings.json");
  // Json numbers are compared as doubles, so the file must hold 0.2 itself. A float widened and
  // written in full, about 0.200000003, would not match.
  EXPECT_EQ(settings["musicVolume"], 0.2);
  EXPECT_EQ(settings["soundVolume"], 0.4);
  // Integers and floating-point numbers compare by value in this json library, so these ones also
  // match a dumped 1.0.
  const auto lit = nlohmann::json::array({1, 1, 1, 1});
  EXPECT_EQ(dumpedComponent(run.dump, "MusicQuiet", "SpriteRenderer")["color"], lit);
  EXPECT_NE(dumpedComponent(run.dump, "MusicLoud", "SpriteRenderer")["color"], lit);

  auto next = runCorner(profile, "1 tap MusicLoud\n", 3);
  // A step is lit when its volume is at or below the current one: at 0.2 only the quiet step of
  // these two was lit, at 1.0 both are.
  EXPECT_EQ(dumpedComponent(next.dump, "MusicQuiet", "SpriteRenderer")["color"], lit);
  EXPECT_EQ(dumpedComponent(next.dump, "MusicLoud", "SpriteRenderer")["color"], lit);
  EXPECT_EQ(profile.readJson("settings.json")["musicVolume"], 1.0);
}

// What reaches the sound device.
class RecordingAudio final : public AudioBackend {
 public:
  struct Heard {
    std::string what;
    float volume;
  };
  std::vector<Heard> heard;
  void play(const PlayRequest& r) override {
    // Only the file name is kept. Without a slash, rfind gives npos, and adding 1 wraps to 0, so
    // the whole path stays.
    heard.push_back({"play " + r.clipPath.substr(r.clipPath.rfind('/') + 1), r.volume});
  }
  // A stop has no volume; the 0 just fills the field.
  void stop(const void*) override { heard.push_back({"stop", 0}); }
  void oneShot(const std::string& clip, Vec3, float volume) override { heard.push_back({"oneshot " + clip, volume}); }
  void setVolume(const void*, float volume) override { heard.push_back({"volume", volume}); }
};

TEST(Settings, VolumesScaleTheScenesOwnAndFollowTheMusicWhilePlaying) {
  TempProfile profile;
  profile.write("settings.json", R"({"version": 1, "musicVolume": 0.5, "soundVolume": 0.25})");
  std::string error;
  // The session runs inside the test, with the same kind of arguments as runCorner, so that a
  // recording backend can take the place of the sound device.
  auto options = app::parseOptions({"--headless",
                                    "--content",
                                    std::string(PLAYTREE_FIXTURES) + "/profile_corner",
                                    "--scene",
                                    "Corner",
                                    "--profile",
                                    profile.folder().string()},
                                   error);
  ASSERT_TRUE(options) << error;
  RecordingAudio audio;
  app::GameSession session(*options, audio);
  ASSERT_FALSE(session.start());
  ASSERT_EQ(audio.heard.size(), 1u);
  EXPECT_EQ(audio.heard[0].what, "play theme.wav");
  // The scene asks for 0.8 and the settings halve it, so 0.4 reaches the device.
  EXPECT_FLOAT_EQ(audio.heard[0].volume, 0.8f * 0.5f);

  Engine& engine = session.engine();
  // A failed ASSERT leaves only this lambda, not the test. If several objects share the name, the
  // last in scene order is used.
  auto invoke = [&](const std::string& objectName, const std::string& component, const std::string& operation) {
    Object* target = nullptr;
    engine.forEachInSceneOrder([&](Object& o) {
      if (o.name == objectName) target = &o;
    });
    ASSERT_NE(target, nullptr) << objectName;
    engine.invoke(Binding{target->self(), component, Name(operation)});
  };
  // Dropping the start-up play lets the indexes below match the four operations one to one.
  audio.heard.clear();
  invoke("Main Camera", "AudioPlayer", "play");
  invoke("MusicLoud", "VolumeStep", "choose");
  invoke("MusicSwitch", "SoundSwitch", "toggle");
  invoke("MusicSwitch", "SoundSwitch", "toggle");
  ASSERT_EQ(audio.heard.size(), 4u);
  EXPECT_EQ(audio.heard[0].what, "play pop.wav");
  // The effect's own volume is 1, scaled by soundVolume to 0.25.
  EXPECT_FLOAT_EQ(audio.heard[0].volume, 0.25f);
  EXPECT_EQ(audio.heard[1].what, "volume");
  // Choosing the loud step raises musicVolume from 0.5 to 1.0, and the playing music is adjusted
  // in place to 0.8 * 1.0 without a restart.
  EXPECT_FLOAT_EQ(audio.heard[1].volume, 0.8f);
  EXPECT_EQ(audio.heard[2].what, "stop");
  EXPECT_EQ(audio.heard[3].what, "play theme.wav");
  // Switching the music back on starts the clip anew at the volume chosen before, not at the 0.5
  // from the file.
  EXPECT_FLOAT_EQ(audio.heard[3].volume, 0.8f);
}

}  // namespace
}  // namespace playtree::profile_test
