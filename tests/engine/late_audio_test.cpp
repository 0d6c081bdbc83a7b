// Sound that starts late: what is asked before the backend is attached reaches it as the state it
// left (each player's last clip, at its last volume, unless stopped), and then calls pass through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/late_audio.h"

namespace playtree::testing {
namespace {

// Every call as a line: "play A music.wav loop 0.5", "stop A", "shot click.wav 1", ...
class RecordingAudio final : public AudioBackend {
 public:
  // Records the request as text, so a test can compare whole call sequences, order included.
  // Volumes are written in hundredths: 0.5 becomes "50".
  void play(const PlayRequest& r) override {
    calls.push_back("play " + name(r.player) + " " + r.clipPath + (r.loop ? " loop " : " once ") + number(r.volume));
  }
  void stop(const void* player) override { calls.push_back("stop " + name(player)); }
  void oneShot(const std::string& clip, Vec3, float volume) override {
    calls.push_back("shot " + clip + " " + number(volume));
  }
  void forget(const void* player) override { calls.push_back("forget " + name(player)); }
  void setVolume(const void* player, float volume) override {
    calls.push_back("volume " + name(player) + " " + number(volume));
  }
  std::vector<std::string> calls;

 private:
  // Reads the character the player pointer leads to, so it works only for players that are
  // addresses of a char, such as &kA.
  static std::string name(const void* player) { return std::string(1, *static_cast<const char*>(player)); }
  // The cast cuts off fractions. The volumes used here, such as 0.25 and 0.5, are exact in binary,
  // so nothing is lost.
  static std::string number(float v) { return std::to_string(static_cast<int>(v * 100)); }
};

// A player is known by its address; the letter stored there is only what the recorder prints.
const char kA = 'A', kB = 'B';

// A plain function pointer, so the lambdas can't capture anything and reach the players through
// the constants above. handedOn is everything the backend should have received by the time attach
// returns.
struct Case {
  const char* what;
  void (*before)(LateAudio&);  // asked before the backend is there
  std::vector<std::string> handedOn;
};

// What is handed on is the state left behind, not a replay of the calls. B plays first, then A,
// then B again: B keeps first place but with its newer clip. A volume change is folded into the
// play, so there is no separate volume line, and a stopped player leaves neither a play nor a
// stop. One-shots keep their own order but follow all players, even one asked for before the
// music.
const Case kCases[] = {
    {"nothing asked, nothing handed on", [](LateAudio&) {}, {}},
    {"a looping clip starts when the backend comes",
     [](LateAudio& a) {
       a.play({&kA, "music.wav", true, 0.5f});
     },
     {"play A music.wav loop 50"}},
    {"a player's next play replaces its last",
     [](LateAudio& a) {
       a.play({&kA, "one.wav", false, 1});
       a.play({&kA, "two.wav", true, 1});
     },
     {"play A two.wav loop 100"}},
    {"players keep the order they first played in",
     [](LateAudio& a) {
       a.play({&kB, "b.wav", false, 1});
       a.play({&kA, "a.wav", false, 1});
       a.play({&kB, "b2.wav", false, 1});
     },
     {"play B b2.wav once 100", "play A a.wav once 100"}},
    {"a stopped or forgotten player plays nothing",
     [](LateAudio& a) {
       a.play({&kA, "a.wav", true, 1});
       a.play({&kB, "b.wav", true, 1});
       a.stop(&kA);
       a.forget(&kB);
     },
     {}},
    {"a volume set meanwhile is the one it starts at",
     [](LateAudio& a) {
       a.play({&kA, "music.wav", true, 1});
       a.setVolume(&kA, 0.25f);
       a.setVolume(&kB, 0.75f);  // plays nothing: nothing to change
     },
     {"play A music.wav loop 25"}},
    {"one-shots are played, after the players",
     [](LateAudio& a) {
       a.oneShot("click.wav", {}, 0.5f);
       a.play({&kA, "music.wav", true, 1});
       a.oneShot("pop.wav", {}, 1);
     },
     {"play A music.wav loop 100", "shot click.wav 50", "shot pop.wav 100"}},
};

TEST(LateAudio, HandsOnWhatWasAskedBeforeTheBackendCame) {
  for (const Case& c : kCases) {
    // A new LateAudio and recorder for each case, so nothing still waiting from one case reaches
    // the next.
    LateAudio late;
    c.before(late);
    RecordingAudio backend;
    late.attach(backend);
    EXPECT_EQ(backend.calls, c.handedOn) << c.what;
  }
}

TEST(LateAudio, PassesEveryCallOnceAttachedAndKeepsNothing) {
  LateAudio late;
  late.play({&kA, "early.wav", true, 1});
  RecordingAudio backend;
  late.attach(backend);
  // From here on each call goes straight through. The second play doesn't replace the first as it
  // would have before attaching, and the volume change arrives as a call of its own.
  late.play({&kA, "music.wav", false, 1});
  late.setVolume(&kA, 0.5f);
  late.oneShot("click.wav", {}, 1);
  late.stop(&kA);
  // B has never played, yet the call is still passed on: once attached, calls aren't filtered by
  // what is known of the player.
  late.forget(&kB);
  const std::vector<std::string> expected = {"play A early.wav loop 100",
                                             "play A music.wav once 100",
                                             "volume A 50",
                                             "shot click.wav 100",
                                             "stop A",
                                             "forget B"};
  EXPECT_EQ(backend.calls, expected);
  // Attached again (a second device), nothing is handed on twice.
  RecordingAudio second;
  late.attach(second);
  EXPECT_TRUE(second.calls.empty());
}

}  // namespace
}  // namespace playtree::testing
