// The pictures' names: each sticker named as it is placed, the level's name shown and said at its
// win and again on a tap on the finished picture, one name at a time and in turn, through a scene
// load, and nothing said with the voice off. The fixture board is 1000x1000 pixels over 10x10
// world units: the pieces on the left, their places on the right.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/sound_levels.h"
#include "tests/activities/scene_text.h"
#include "tests/support/harness.h"

namespace playtree::testing {
namespace {

struct Said {
  long frame;
  std::string line;  // "object word language clip"
};

std::vector<Said> said(const Harness& h) {
  std::vector<Said> out;
  for (auto& s : h.events("say"))
    out.push_back({s["frame"].get<long>(),
                   s["object"].get<std::string>() + " " + s["word"].get<std::string>() + " " +
                       s["language"].get<std::string>() + " " + s["clip"].get<std::string>()});
  return out;
}

std::vector<std::string> lines(const std::vector<Said>& s) {
  std::vector<std::string> out;
  for (const Said& x : s) out.push_back(x.line);
  return out;
}

class VoiceOff : public SoundLevels {
 public:
  SoundLevel levelFor(const Object& source) const override { return {source.name != "Voice", 1}; }
};

class NamedBoard : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.open("Named")); }
  void drag(Vec2 from, Vec2 to) {
    h.mouseDown(from.x, from.y);
    h.mouseMove((from.x + to.x) / 2, (from.y + to.y) / 2);
    h.mouseMove(to.x, to.y);
    h.mouseUp(to.x, to.y);
  }
  void tap(Vec2 at) {
    h.mouseDown(at.x, at.y);
    h.mouseUp(at.x, at.y);
  }
  void finish() {
    drag({200, 700}, {800, 700});
    drag({200, 300}, {800, 300});
  }
  Harness h{fixture("activities_words"), Platform::Linux, 1000, 1000};
};

TEST_F(NamedBoard, EachStickerIsNamedAsItIsPlacedThenTheLevelAtItsWinInTurn) {
  EXPECT_EQ(h.find("Label"), nullptr);  // shown only at the win
  finish();
  h.frames(120);
  const std::vector<Said> s = said(h);
  EXPECT_EQ(lines(s),
            (std::vector<std::string>{"Piece1 Katze de voice/de/cat.wav",
                                      "Piece2 Hund de voice/de/dog.wav",
                                      "Label Tiere de voice/de/animals.wav"}));
  ASSERT_EQ(s.size(), 3u);
  // Never over itself: each waits for the one before, half a second at 60 frames a second.
  EXPECT_GE(s[1].frame - s[0].frame, 30);
  EXPECT_GE(s[2].frame - s[1].frame, 30);
  EXPECT_NE(h.find("Label"), nullptr);
}

TEST_F(NamedBoard, ATapOnTheFinishedPictureSaysItAgainButNotOverItself) {
  finish();
  h.frames(120);
  h.clearTrace();
  tap({800, 500});  // inside the picture's area
  tap({800, 500});  // while it is said: not again
  tap({200, 500});  // outside: nothing
  h.frames(60);
  tap({800, 500});
  EXPECT_EQ(lines(said(h)),
            (std::vector<std::string>{"Label Tiere de voice/de/animals.wav", "Label Tiere de voice/de/animals.wav"}));
}

TEST_F(NamedBoard, ANameWaitingIsSaidAfterTheSceneChanges) {
  finish();
  h.frames(2);  // Katze said, Hund waiting
  h.engine().requestLoad("After");
  h.frames(120);
  EXPECT_EQ(lines(said(h)).size(), 3u);  // Hund and the level's name after the load too
  EXPECT_NE(h.find("Voice"), nullptr);
}

TEST_F(NamedBoard, WithTheVoiceOffNothingIsSaid) {
  VoiceOff off;
  h.engine().provide<SoundLevels>(off);
  finish();
  h.frames(120);
  EXPECT_TRUE(said(h).empty());
  EXPECT_NE(h.find("Label"), nullptr);  // the name is still shown
  EXPECT_EQ(h.events("win").size(), 1u);
}

}  // namespace
}  // namespace playtree::testing
