// Background music across scene loads: one music object survives, later copies remove themselves
// in the frame they are created, and the registration follows its object and its engine.
#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/scene_dump.h"
#include "session/game_types.h"
#include "tests/support/harness.h"

namespace playtree::testing {
namespace {

const std::filesystem::path kPack = std::filesystem::path(PLAYTREE_FIXTURES) / "services_music";

void collectMusic(const nlohmann::json& objects, std::vector<std::string>& names) {
  for (const auto& o : objects) {
    for (const auto& c : o["components"])
      if (c.value("type", "") == "BackgroundAudio") names.push_back(o["name"]);
    collectMusic(o["children"], names);
  }
}

// The names of the objects that carry background music, from the dump of the current scene.
std::vector<std::string> musicInDump(const Engine& engine) {
  std::vector<std::string> names;
  collectMusic(dumpScene(engine)["objects"], names);
  return names;
}

std::vector<std::string> musicStarts(const Harness& h) {
  std::vector<std::string> objects;
  for (const auto& e : h.events("sound"))
    if (e["action"] == "play") objects.push_back(e["object"]);
  return objects;
}

void load(Harness& h, const std::string& scene) {
  h.engine().requestLoad(scene);
  h.frame();
  ASSERT_EQ(h.engine().scenePath(), scene);
}

using Names = std::vector<std::string>;

TEST(BackgroundMusic, OneMusicObjectIsCarriedAcrossEveryLoadAndStartedOnce) {
  Harness h(kPack);
  ASSERT_TRUE(h.open("Garden"));
  h.frame();
  ObjectRef first = h.find("Music Garden")->self();
  // Meadow's copy has its player on a child object, created after the copy asked to go.
  for (const char* scene : {"Pond", "Garden", "Pond", "Quiet", "Hedge", "Meadow", "Pond"}) {
    load(h, scene);
    EXPECT_EQ(musicInDump(h.engine()), Names{"Music Garden"}) << scene;
    EXPECT_EQ(first.get(), h.find("Music Garden")) << scene;
  }
  EXPECT_EQ(musicStarts(h), Names{"Music Garden"});
}

// Component order is the scene's own business: a copy's player never starts, whether it is listed
// before or after BackgroundAudio, and whatever else the object carries; the surviving music is
// not restarted.
TEST(BackgroundMusic, OneStartOverManyLoadsWhateverTheComponentOrder) {
  const struct {
    const char* what;
    const char* components;
  } kOrders[] = {
      {"player first",
       R"({"type": "AudioPlayer", "clip": "music.wav", "loop": true, "playOnCreate": true}, {"type": "BackgroundAudio"})"},
      {"music first",
       R"({"type": "BackgroundAudio"}, {"type": "AudioPlayer", "clip": "music.wav", "loop": true, "playOnCreate": true})"},
      {"player first among others",
       R"({"type": "AnimationController"}, {"type": "AudioPlayer", "clip": "music.wav", "loop": true, "playOnCreate": true},
          {"type": "Collider2D"}, {"type": "BackgroundAudio"})"},
  };
  for (const auto& order : kOrders) {
    auto scene = [&](const std::string& name) {
      return R"({"objects": [{"name": "Music )" + name + R"(", "components": [)" + order.components + "]}]}";
    };
    TempContent content{{{"scenes/Garden.json", scene("Garden")},
                         {"scenes/Pond.json", scene("Pond")},
                         {"scenes/Meadow.json", scene("Meadow")},
                         {"assets/music.wav", ""}}};
    Harness h(content.root());
    ASSERT_TRUE(h.open("Garden")) << order.what;
    h.frame();
    for (const char* next : {"Pond", "Meadow", "Garden", "Pond", "Meadow", "Pond"}) {
      load(h, next);
      EXPECT_EQ(musicInDump(h.engine()), Names{"Music Garden"}) << order.what << ", " << next;
    }
    EXPECT_EQ(musicStarts(h), Names{"Music Garden"}) << order.what;
    for (const auto& e : h.events("sound")) EXPECT_EQ(e["object"], "Music Garden") << order.what << ": " << e;
  }
}

TEST(BackgroundMusic, ALaterCopyIsGoneBeforeTheFrameThatLoadedItEnds) {
  Harness h(kPack);
  ASSERT_TRUE(h.open("Garden"));
  h.frame();
  h.engine().requestLoad("Pond");
  h.frame();  // the load, the copy's creation and its removal
  EXPECT_EQ(h.find("Music Pond"), nullptr);
  EXPECT_NE(h.find("Duck"), nullptr);
  bool copyLeft = false;
  h.engine().forEachInSceneOrder([&](Object& o) { copyLeft = copyLeft || o.name == "Music Pond"; });
  EXPECT_FALSE(copyLeft);
}

TEST(BackgroundMusic, TheFirstSceneWithMusicRegistersItsOwnCopy) {
  Harness h(kPack);
  ASSERT_TRUE(h.open("Quiet"));
  h.frame();
  EXPECT_TRUE(musicInDump(h.engine()).empty());
  load(h, "Pond");
  load(h, "Garden");
  EXPECT_EQ(musicInDump(h.engine()), Names{"Music Pond"});
  EXPECT_EQ(musicStarts(h), Names{"Music Pond"});
}

TEST(BackgroundMusic, MusicDestroyedByOtherMeansLetsTheNextCopyRegister) {
  Harness h(kPack);
  ASSERT_TRUE(h.open("Garden"));
  h.frame();
  h.engine().destroy(h.find("Music Garden")->self());
  h.frame();
  load(h, "Pond");
  load(h, "Garden");
  load(h, "Pond");
  EXPECT_EQ(musicInDump(h.engine()), Names{"Music Pond"});
  EXPECT_EQ(musicStarts(h), (Names{"Music Garden", "Music Pond"}));
}

TEST(BackgroundMusic, ACopyUnderAnotherObjectDoesNotCarryThatObjectAlong) {
  Harness h(kPack);
  ASSERT_TRUE(h.open("Garden"));
  h.frame();
  load(h, "Hedge");
  EXPECT_NE(h.find("Hedge"), nullptr);
  EXPECT_EQ(h.find("Music Hedge"), nullptr);
  load(h, "Quiet");
  EXPECT_EQ(h.find("Hedge"), nullptr);
  EXPECT_EQ(musicInDump(h.engine()), Names{"Music Garden"});
}

// An engine made where a gone one lived (as here, in the same storage) must never take a
// registration left behind by the gone engine for one of its own objects.
TEST(BackgroundMusic, EachEngineInTurnRegistersItsOwnMusic) {
  TypeRegistry types;
  app::registerAllTypes(types);
  Trace trace;
  SilentAudio audio;
  std::optional<Engine> engine;
  for (int run = 0; run < 4; ++run) {
    const bool garden = run % 2 == 0;
    engine.emplace(types, EngineConfig{kPack}, audio, trace);
    ASSERT_TRUE(engine->openStartScene(garden ? "Garden" : "Pond"));
    engine->frame(1.0f / 60, {});
    engine->requestLoad(garden ? "Pond" : "Garden");
    engine->frame(1.0f / 60, {});
    EXPECT_EQ(musicInDump(*engine), Names{garden ? "Music Garden" : "Music Pond"}) << "run " << run;
    engine.reset();
  }
}

TEST(BackgroundMusic, EnginesRunningSideBySideKeepTheirOwnMusic) {
  Harness garden(kPack), pond(kPack);
  ASSERT_TRUE(garden.open("Garden"));
  ASSERT_TRUE(pond.open("Pond"));
  garden.frame();
  pond.frame();
  load(garden, "Pond");
  load(pond, "Garden");
  EXPECT_EQ(musicInDump(garden.engine()), Names{"Music Garden"});
  EXPECT_EQ(musicInDump(pond.engine()), Names{"Music Pond"});
}

}  // namespace
}  // namespace playtree::testing
