// Sound through SDL_mixer on SDL's dummy device: a player's channel, overlapping one-shots,
// releasing a destroyed player's channel, decoding each file once, a broken file, the sounds
// validate passes and refuses, no device at all, and a surviving music player going on across a scene load.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/audio/sdl_mixer_audio.h"
#include "engine/components/audio_player.h"
#include "engine/register_engine_types.h"
#include "engine/runtime/engine.h"
#include "tests/support/asset_samples.h"
#include "tests/support/harness.h"

namespace playtree::testing {
namespace {

// A mono 16-bit sine of that many seconds, long enough to be still sounding when checked.
std::string wav(float seconds) {
  // Two bytes a sample: wav(5) is 5 * 22050 = 110250 samples, so 220500 bytes of sound.
  const std::uint32_t rate = 22050, samples = static_cast<std::uint32_t>(seconds * rate), bytes = samples * 2;
  std::string out;
  // Writes the low byte first, as WAV wants, whatever the machine's own byte order: put(22050, 4),
  // which is 0x5622, appends 22 56 00 00.
  auto put = [&out](std::uint32_t v, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  out += "RIFF";
  // This size counts all that follows it: 4 bytes of WAVE, 24 of the fmt chunk and 8 of the data
  // chunk's header make 36, and the samples come on top.
  put(36 + bytes, 4);
  out += "WAVEfmt ";
  // In order: the chunk's length, PCM, one channel, samples a second, bytes a second, bytes a
  // sample and bits a sample. They have to agree with the samples written below.
  put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
  out += "data";
  put(bytes, 4);
  // A step of 0.1 radian gives a wave about 63 samples long, near 351 Hz. The value goes through
  // int16_t first because turning a negative double straight into an unsigned type is undefined.
  for (std::uint32_t i = 0; i < samples; ++i)
    put(static_cast<std::uint16_t>(static_cast<std::int16_t>(6000 * std::sin(i * 0.1))), 2);
  return out;
}

class MixerAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to be set before open(), since SDL picks its driver when audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    content_.write("assets/sounds/a.wav", wav(5));
    content_.write("assets/sounds/b.wav", wav(5));
    content_.write("assets/sounds/broken.wav", "RIFF, but nothing after it");
    audio_.onWarning([this](const std::string& w) { warnings_.push_back(w); });
    std::string problem = audio_.open();
    ASSERT_EQ(problem, "");
  }
  std::string clip(const std::string& name) const { return (content_.root() / "assets/sounds" / name).string(); }
  // The tests pass the addresses of plain ints as players, so a backend may use the pointer as a
  // key but not read through it.
  PlayRequest request(const void* player, const std::string& name, bool loop = false) const {
    return {player, clip(name), loop, 1};
  }

  TempContent content_;
  SdlMixerAudio audio_;
  std::vector<std::string> warnings_;
  const int p1 = 0, p2 = 0;  // two players, known by their addresses
};

TEST_F(MixerAudio, PlayRestartsThePlayerOnItsOwnChannel) {
  audio_.play(request(&p1, "a.wav"));
  auto channel = audio_.channelOf(&p1);
  ASSERT_TRUE(channel);
  EXPECT_TRUE(audio_.isPlaying(&p1));
  audio_.play(request(&p1, "b.wav"));
  EXPECT_EQ(audio_.channelOf(&p1), channel);
  // Minus one counts the sounding channels of the whole mixer. Both clips last five seconds, so 2
  // here would mean that a went on beside b.
  EXPECT_EQ(Mix_Playing(-1), 1) << "b cut a off";
  audio_.stop(&p1);
  EXPECT_FALSE(audio_.isPlaying(&p1));
  EXPECT_EQ(audio_.channelOf(&p1), channel) << "stopping keeps the channel";
}

TEST_F(MixerAudio, OneShotsOverlapOnChannelsOfTheirOwn) {
  audio_.play(request(&p1, "a.wav", true));
  audio_.play(request(&p2, "b.wav"));
  constexpr int kShots = 40;  // more than the channels first opened
  for (int i = 0; i < kShots; ++i) audio_.oneShot(clip(i % 2 ? "a.wav" : "b.wav"), {}, 0.5f);
  // The 40 one-shots and the two players, none of them over yet: a one-shot that was dropped or
  // took a busy channel would lower the count.
  EXPECT_EQ(Mix_Playing(-1), kShots + 2);
  EXPECT_TRUE(audio_.isPlaying(&p1));
  EXPECT_TRUE(audio_.isPlaying(&p2));
  EXPECT_NE(audio_.channelOf(&p1), audio_.channelOf(&p2));
}

TEST_F(MixerAudio, ForgettingAPlayerStopsItAndFreesItsChannel) {
  audio_.play(request(&p1, "a.wav", true));
  // Read before forget(), which leaves channelOf() empty; the bare number can still be put to
  // SDL_mixer afterwards.
  int channel = *audio_.channelOf(&p1);
  audio_.forget(&p1);
  EXPECT_FALSE(audio_.channelOf(&p1));
  EXPECT_EQ(Mix_Playing(channel), 0);
  audio_.oneShot(clip("b.wav"), {}, 1);
  EXPECT_EQ(Mix_Playing(channel), 1) << "the freed channel serves one-shots again";
}

TEST_F(MixerAudio, EachFileIsDecodedOnce) {
  for (int i = 0; i < 3; ++i) audio_.play(request(&p1, "a.wav"));
  audio_.oneShot(clip("a.wav"), {}, 1);
  EXPECT_EQ(audio_.decodedClips(), 1u);
}

TEST_F(MixerAudio, ABrokenFileIsOneWarningAndSilence) {
  // Four attempts in all, with one warning allowed: a failure has to be remembered just as a
  // decoded clip is.
  for (int i = 0; i < 3; ++i) audio_.play(request(&p1, "broken.wav"));
  audio_.oneShot(clip("broken.wav"), {}, 1);
  EXPECT_FALSE(audio_.isPlaying(&p1));
  EXPECT_EQ(Mix_Playing(-1), 0);
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_NE(warnings_[0].find("broken.wav"), std::string::npos) << warnings_[0];
}

// The table validate reads: each clip it passes plays, each it refuses is named with the same
// reason and stays silent.
TEST_F(MixerAudio, PlaysWhatValidatePassesAndNamesWhatItRefuses) {
  for (const SoundCase& c : soundCases()) {
    SCOPED_TRACE(c.name);
    content_.write("assets/sounds/" + std::string(c.name), c.bytes);
    warnings_.clear();
    // One player serves every case, so a refused clip must also leave it silent when the case
    // before passed and may still be sounding.
    audio_.play(request(&p1, c.name));
    if (std::string(c.problem).empty()) {
      EXPECT_TRUE(audio_.isPlaying(&p1));
      EXPECT_TRUE(warnings_.empty()) << warnings_.front();
      continue;
    }
    EXPECT_FALSE(audio_.isPlaying(&p1));
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find(c.name), std::string::npos) << warnings_[0];
    EXPECT_NE(warnings_[0].find(c.problem), std::string::npos) << warnings_[0];
  }
}

TEST(MixerAudioWithoutDevice, RunsSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlMixerAudio audio;
  std::string problem = audio.open();
  EXPECT_TRUE(problem.starts_with("no sound device")) << problem;
  EXPECT_FALSE(audio.isOpen());
  int player = 0;
  // With open() failed, each of these calls has to do nothing and do no harm, so callers need not
  // ask isOpen() first.
  audio.play({&player, "/nowhere.wav", true, 1});
  audio.oneShot("/nowhere.wav", {}, 1);
  audio.stop(&player);
  audio.forget(&player);
  EXPECT_FALSE(audio.isPlaying(&player));
  EXPECT_EQ(audio.decodedClips(), 0u);
}

// Looks at the roots alone, skipping references whose object is gone. With no match it returns an
// empty reference, which the test below catches by asserting on the pointers.
ObjectRef findRoot(Engine& engine, const std::string& name) {
  for (ObjectRef ref : engine.roots())
    if (Object* o = ref.get(); o && o->name == name) return ref;
  return {};
}

TEST_F(MixerAudio, ASurvivingMusicPlayerGoesOnAcrossASceneLoad) {
  content_.write("scenes/First.json", R"({"objects": [
    {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
    {"name": "Music", "components": [{"type": "AudioPlayer", "clip": "sounds/a.wav", "loop": true, "playOnCreate": true}]},
    {"name": "Effect", "components": [{"type": "AudioPlayer", "clip": "sounds/b.wav", "playOnCreate": true}]}]})");
  content_.write("scenes/Second.json", R"({"objects": [
    {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]}]})");
  TypeRegistry types;
  registerEngineTypes(types);
  Trace trace;
  Engine engine(types, EngineConfig{content_.root()}, audio_, trace);
  ASSERT_TRUE(engine.openStartScene("First"));
  ObjectRef musicRef = findRoot(engine, "Music");
  Object* music = musicRef.get();
  Object* effect = findRoot(engine, "Effect").get();
  ASSERT_TRUE(music && effect);
  const void* musicPlayer = music->get<AudioPlayer>();
  const void* effectPlayer = effect->get<AudioPlayer>();
  auto musicChannel = audio_.channelOf(musicPlayer);
  ASSERT_TRUE(audio_.isPlaying(musicPlayer));
  ASSERT_TRUE(audio_.isPlaying(effectPlayer));
  // Kept as a number, because the effect's player is destroyed with its scene and can no longer be
  // looked up.
  int effectChannel = *audio_.channelOf(effectPlayer);
  engine.keepAcrossLoads(musicRef);

  engine.requestLoad("Second");
  engine.frame(1.0f / 60, {});
  ASSERT_EQ(engine.scenePath(), "Second");
  EXPECT_TRUE(audio_.isPlaying(musicPlayer));
  EXPECT_EQ(audio_.channelOf(musicPlayer), musicChannel);
  EXPECT_EQ(Mix_Playing(effectChannel), 0) << "the effect went with its scene";
  EXPECT_EQ(Mix_Playing(-1), 1);
}

}  // namespace
}  // namespace playtree::testing
