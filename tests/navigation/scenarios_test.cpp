// Scenarios on the fixture packs, driven by input scripts through the headless runner: the entry
// scenes and language choice, the play button check, Events, a walk through the French edition
// from its main menu to a level and back, and the buttons that show an advert first.
#include "tests/navigation/probe_pack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace nav_test {
namespace {

using playtree::testing::runHeadless;
using Texts = std::vector<std::string>;

const std::string kEntry = std::string(PLAYTREE_FIXTURES) + "/navigation_entry";
const std::string kFrench = std::string(PLAYTREE_FIXTURES) + "/navigation_french";
const std::string kAdverts = std::string(PLAYTREE_FIXTURES) + "/navigation_adverts";

struct Language {
  const char* button;
  const char* scene;
};

const Language kLanguages[] = {
    {"English", "Scenes/Main/SelectLevel"},
    {"German", "Scenes/Main/De/DeSelectLevel"},
    {"Arabic", "Ar/ArGlavno/ArSelectLevel"},
    {"Chinese", "Ch/ChGlavno/ChSelectLevel"},
    {"French", "Frenski/FrGlavno/FrSelectLevel"},
    {"Spanish", "Ispanski/IsGlavno/IsSelectLevel"},
    {"Italian", "It/ItGlavno/ItSelectLevel"},
    {"Japanese", "Qponski/QpGlavno/QpSelectLevel"},
    {"Portuguese", "Pr/PrGlavno/PrSelectLevel"},
    {"Russian", "Ruski/RuGlavno/RuSelectLevel"},
};

// Taps, each `gap` frames after the last one's release (half a second by default): a tap presses in
// its frame and releases in the next, and the load it asks for is applied at the end of the release
// frame.
std::string tapScript(const Texts& objects, int gap = 29) {
  std::string script;
  int frame = 1;
  for (const std::string& name : objects) {
    script += std::to_string(frame) + " tap " + name + "\n";
    frame += 1 + gap;
  }
  return script;
}

// Scene files without a repeat guard see every press: the same journeys give the same loads however
// fast the taps come.
TEST(PlainScenesScenario, JourneysMoveAtEveryTapHoweverFast) {
  const struct {
    const char* what;
    std::string content;
    const char* start;
    Texts taps;
    Texts scenes;
  } kJourneys[] = {
      {"entry and back",
       kEntry,
       "MainMenu",
       {"Languages", "French", "Back", "Languages", "Again", "Close", "Home"},
       {"MainMenu",
        "Languages",
        "Frenski/FrGlavno/FrSelectLevel",
        "MainMenu",
        "Languages",
        "Languages",
        "MainMenu",
        "MainMenu"}},
      {"French menu, category, level, next, back",
       kFrench,
       "Frenski/FrGlavno/FrSelectLevel",
       {"HandPuzzle", "Puzzle07", "Next", "Back", "Puzzle11"},
       {"Frenski/FrGlavno/FrSelectLevel",
        "Frenski/Menu3/FrPuzzleScene3",
        "Frenski/Menu3/Level/FrPuzzle07",
        "Frenski/Menu3/Level/FrPuzzle08",
        "Frenski/Menu3/FrPuzzleScene3",
        "Frenski/Menu3/Level/FrPuzzle011"}},
  };
  for (const auto& journey : kJourneys)
    for (int gap : {1, 4, 10})
      for (const char* platform : {"android", "linux"}) {
        const auto run = runHeadless({"--content", journey.content, "--scene", journey.start, "--platform", platform},
                                     tapScript(journey.taps, gap));
        ASSERT_EQ(run.status, 0) << journey.what;
        EXPECT_EQ(texts(run.trace, "load", "scene"), journey.scenes)
            << journey.what << ", taps " << gap << " frames apart on " << platform;
        EXPECT_EQ(texts(run.trace, "log", "text"), Texts{}) << journey.what;
      }
}

TEST(EntryScenario, EveryLanguageButtonOpensItsMainMenuAndBackLeadsToMainMenu) {
  Texts taps;
  Texts expected = {"MainMenu"};
  for (const Language& language : kLanguages) {
    taps.insert(taps.end(), {"Languages", language.button, "Back"});
    expected.insert(expected.end(), {"Languages", language.scene, "MainMenu"});
  }
  taps.insert(taps.end(), {"Languages", "Close"});
  expected.insert(expected.end(), {"Languages", "MainMenu"});
  const auto run = runHeadless({"--content", kEntry, "--scene", "MainMenu", "--platform", "android"}, tapScript(taps));
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(texts(run.trace, "load", "scene"), expected);
  EXPECT_EQ(texts(run.trace, "log", "text"), Texts{});
}

TEST(EntryScenario, OnlyTheObjectNamedButtonPlayOpensTheEnglishMainMenu) {
  // "ButtonPlay " (with its trailing blank) sits at world (4, 2): pixel (928, 504).
  const std::string script =
      "1 tap buttonPlay\n"
      "4 tap Play\n"
      "7 mouse down 928 504\n"
      "8 mouse up 928 504\n"
      "10 tap ButtonPlay\n";
  const auto run = runHeadless({"--content", kEntry, "--scene", "MainMenu", "--platform", "linux"}, script);
  ASSERT_EQ(run.status, 0);
  // Every tap reached its object's play-button check; only the exact name opened a scene.
  EXPECT_EQ(texts(run.trace, "message", "target"), (Texts{"buttonPlay", "Play", "ButtonPlay ", "ButtonPlay"}));
  const auto loads = playtree::testing::select(run.trace, "load");
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[1]["scene"], "Scenes/Main/SelectLevel");
  EXPECT_EQ(loads[1]["frame"], 11);
}

TEST(EntryScenario, LanguagesReopensItselfAndBothWaysHomeOpenMainMenu) {
  const auto run = runHeadless({"--content", kEntry, "--scene", "MainMenu", "--platform", "android"},
                               tapScript({"Languages", "Again", "Close", "Home"}));
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(texts(run.trace, "load", "scene"), (Texts{"MainMenu", "Languages", "Languages", "MainMenu", "MainMenu"}));
}

TEST(EntryScenario, PicturesOpensTheFirstEnglishDrawingLevelByItsBareName) {
  const auto run = runHeadless({"--content", kEntry, "--scene", "MainMenu"}, tapScript({"Pictures"}));
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(texts(run.trace, "load", "scene"), (Texts{"MainMenu", "Draw1"}));
  EXPECT_EQ(texts(run.trace, "load", "path"), (Texts{"MainMenu", "Paint Book 2d/Scenes/Draw1"}));
}

TEST(EntryScenario, QuitApplicationEndsTheRunWithAQuit) {
  const auto run =
      runHeadless({"--content", kEntry, "--scene", "MainMenu", "--frames", "100"}, tapScript({"Quit", "ButtonPlay"}));
  EXPECT_EQ(run.status, 0);
  ASSERT_FALSE(run.trace.empty());
  EXPECT_EQ(run.trace.back()["event"], "quit");
  EXPECT_EQ(run.trace.back()["frame"], 2);
  EXPECT_EQ(texts(run.trace, "load", "scene"), Texts{"MainMenu"});
}

TEST(FrenchScenario, FromTheMainMenuToAPuzzleTheNextPuzzleAndBack) {
  const auto run =
      runHeadless({"--content", kFrench, "--scene", "Frenski/FrGlavno/FrSelectLevel", "--platform", "ios"},
                  tapScript({"handPuzzle", "HandPuzzle", "Puzzle7", "Puzzle07", "Next", "Back", "Puzzle11"}));
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(texts(run.trace, "load", "scene"),
            (Texts{"Frenski/FrGlavno/FrSelectLevel",
                   "Frenski/Menu3/FrPuzzleScene3",
                   "Frenski/Menu3/Level/FrPuzzle07",
                   "Frenski/Menu3/Level/FrPuzzle08",
                   "Frenski/Menu3/FrPuzzleScene3",
                   "Frenski/Menu3/Level/FrPuzzle011"}));
  EXPECT_EQ(texts(run.trace, "log", "text"), Texts{});
}

TEST(FrenchScenario, EachMainMenuObjectOpensItsCategory) {
  const struct {
    const char* object;
    const char* scene;
  } kObjects[] = {
      {"HandPuzzle", "Frenski/Menu3/FrPuzzleScene3"},
      {"Draw", "Frenski/Menu2/FrSampleScene2"},
      {"Puzzle1", "Frenski/Menu1/FrSampleScene"},
      {"HandCrafted", "Frenski/Menu4/FrSampleScene3"},
  };
  for (const auto& object : kObjects) {
    const auto run =
        runHeadless({"--content", kFrench, "--scene", "Frenski/FrGlavno/FrSelectLevel"}, tapScript({object.object}));
    ASSERT_EQ(run.status, 0) << object.object;
    EXPECT_EQ(texts(run.trace, "load", "scene"), (Texts{"Frenski/FrGlavno/FrSelectLevel", object.scene}))
        << object.object;
  }
}

TEST(FrenchScenario, TheCategoryBackButtonReturnsToTheFrenchMainMenu) {
  const auto run = runHeadless({"--content", kFrench, "--scene", "Frenski/Menu3/FrPuzzleScene3"}, tapScript({"Home"}));
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(texts(run.trace, "load", "scene"),
            (Texts{"Frenski/Menu3/FrPuzzleScene3", "Frenski/FrGlavno/FrSelectLevel"}));
}

// The frames of the second advert service's shows, each checked to come before the load that its
// button asks for in the same frame.
std::vector<long> advertShows(const std::vector<nlohmann::json>& trace) {
  std::vector<long> frames;
  for (std::size_t i = 0; i < trace.size(); ++i) {
    const auto& line = trace[i];
    if (line["event"] != "advert" || line["service"] != "default" || line["action"] != "show") continue;
    frames.push_back(line["frame"]);
    auto load = std::find_if(trace.begin() + i, trace.end(), [](const auto& l) { return l["event"] == "load"; });
    EXPECT_TRUE(load != trace.end() && (*load)["frame"] == line["frame"]) << "no load after the advert in " << line;
  }
  return frames;
}

const Texts kDeStickersWalk = {"Stickers 2d/Scenes/DeStikerc/DeStickers02",
                               "Stickers 2d/Scenes/DeStikerc/DeStickers03",
                               "Stickers 2d/Scenes/DeStikerc/DeStickers04",
                               "Scenes/Menu2/DeSampleScene2"};

// Half a second between taps, past the repeat guard. Next with an advert first, a tap on an empty spot (it closes an
// advert card if one is up), next without an advert, back with an advert first, and a tap that closes the last card.
TEST(AdvertScenario, AnAdvertIsShownBeforeTheLoadOnlyWhenOneIsReady) {
  const std::string script =
      "1 tap Next\n"
      "31 mouse down 640 100\n"
      "32 mouse up 640 100\n"
      "61 tap Next\n"
      "91 tap Back\n"
      "121 mouse down 640 100\n"
      "122 mouse up 640 100\n";
  const struct {
    const char* adverts;
    std::vector<long> shownAt;
  } kModes[] = {
      {"ready", {2, 92}},
      {"none", {}},
  };
  for (const auto& mode : kModes) {
    const auto run = runHeadless({"--content",
                                  kAdverts,
                                  "--scene",
                                  "Stickers 2d/Scenes/DeStikerc/DeStickers02",
                                  "--platform",
                                  "linux",
                                  "--adverts",
                                  mode.adverts},
                                 script);
    ASSERT_EQ(run.status, 0) << mode.adverts;
    EXPECT_EQ(texts(run.trace, "load", "scene"), kDeStickersWalk) << mode.adverts;
    EXPECT_EQ(advertShows(run.trace), mode.shownAt) << mode.adverts;
  }
}

// Slow adverts are ready two seconds of game time after the start: the first button finds none,
// the back button two seconds later shows one.
TEST(AdvertScenario, ASlowAdvertIsShownOnlyOnceItIsReady) {
  const std::string script =
      "1 tap Next\n"
      "130 tap Next\n"
      "163 tap Back\n";
  const auto run = runHeadless(
      {"--content", kAdverts, "--scene", "Stickers 2d/Scenes/DeStikerc/DeStickers02", "--adverts", "slow"}, script);
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(texts(run.trace, "load", "scene"), kDeStickersWalk);
  EXPECT_EQ(advertShows(run.trace), std::vector<long>{164});
}

}  // namespace
}  // namespace nav_test
