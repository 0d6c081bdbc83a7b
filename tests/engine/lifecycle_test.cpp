// Lifecycle and frame order: creation before any start, starts before frames, deferred destroys
// and loads, the last load request of a frame, surviving objects, references to destroyed objects.
#include <gtest/gtest.h>

#include "tests/engine/recorder.h"
#include "tests/support/engine_harness.h"

namespace playtree::testing {
namespace {

using Journal = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { journal().clear(); }
  TempContent content{{
      {"scenes/Two.json", R"({"objects": [
        {"id": "a", "name": "A", "components": [{"type": "Recorder", "label": "a"}],
         "children": [{"id": "a1", "name": "A1", "components": [{"type": "Recorder", "label": "a1"}]}]},
        {"id": "b", "name": "B", "components": [{"type": "Recorder", "label": "b", "watched": "a1"}]}
      ]})"},
      {"scenes/Killer.json", R"({"objects": [
        {"id": "k", "name": "K", "components": [{"type": "Recorder", "label": "k", "destroyOnFrame": "v"}]},
        {"id": "v", "name": "V", "components": [{"type": "Recorder", "label": "v"}]},
        {"id": "w", "name": "W", "components": [{"type": "Recorder", "label": "w", "watched": "v"}]}
      ]})"},
      {"scenes/Loader.json", R"({"objects": [
        {"name": "L", "components": [{"type": "Recorder", "label": "l", "loadOnFrame": "One", "secondLoadOnFrame": "Other"}]},
        {"name": "M", "components": [{"type": "Recorder", "label": "m"}]}
      ]})"},
      {"scenes/One.json", R"({"objects": [{"name": "One"}]})"},
      {"scenes/deep/Other.json",
       R"({"objects": [{"name": "Other", "components": [{"type": "Recorder", "label": "o"}]}]})"},
      {"scenes/Attach.json",
       R"({"objects": [{"name": "T", "components": [{"type": "Recorder", "label": "t", "attachOnFrame": true}]}]})"},
      {"scenes/AttachOnCreate.json",
       R"({"objects": [{"name": "T", "components": [{"type": "Recorder", "label": "t", "attachOnCreate": true}]}]})"},
  }};
  EngineHarness h{content.root(), Platform::Linux, 1280, 720, 1, addRecorder};
};

TEST_F(Lifecycle, CreationStepsAllRunBeforeAnyStartAndStartsBeforeFrames) {
  ASSERT_TRUE(h.open("Two"));
  h.frames(2);
  EXPECT_EQ(journal(),
            (Journal{"create a",
                     "create a1",
                     "create b",
                     "start a",
                     "start a1",
                     "start b",
                     "frame a 1",
                     "frame a1 1",
                     "frame b 1",
                     "frame a 2",
                     "frame a1 2",
                     "frame b 2"}));
}

TEST_F(Lifecycle, DestroysWaitForTheEndOfTheFrameAndReferencesBecomeNone) {
  ASSERT_TRUE(h.open("Killer"));
  auto* watcher = h.find("W")->get<Recorder>();
  ASSERT_TRUE(watcher->watched);
  h.frame();
  // V still ran its frame: the destroy waited for the end of it.
  EXPECT_EQ(journal().back(), "frame w 1");
  EXPECT_NE(std::find(journal().begin(), journal().end(), "frame v 1"), journal().end());
  EXPECT_FALSE(watcher->watched);
  EXPECT_TRUE(watcher->watched == nullptr);
  EXPECT_EQ(h.find("V"), nullptr);
}

TEST_F(Lifecycle, TheLastLoadRequestOfAFrameWinsAfterEveryFrameStep) {
  ASSERT_TRUE(h.open("Loader"));
  h.frame();
  auto loads = h.events("load");
  ASSERT_EQ(loads.size(), 2u);  // the start scene, then one load
  EXPECT_EQ(loads[1]["scene"], "Other");
  EXPECT_EQ(loads[1]["path"], "deep/Other");
  EXPECT_EQ(loads[1]["frame"], 1);
  // M ran its frame step although L asked for the load before it.
  EXPECT_NE(std::find(journal().begin(), journal().end(), "frame m 1"), journal().end());
  EXPECT_EQ(h.engine().scenePath(), "deep/Other");
  EXPECT_EQ(h.find("L"), nullptr);
}

TEST_F(Lifecycle, ComponentsAttachedAtRunTimeAreCreatedAtOnceAndStartedBeforeTheirNextFrame) {
  ASSERT_TRUE(h.open("Attach"));
  h.frames(2);
  // Created inside addComponent, before the caller set its label.
  EXPECT_EQ(journal(), (Journal{"create t", "start t", "frame t 1", "create ", "start t+", "frame t 2", "frame t+ 2"}));
}

// The loader's creation pass reaches the component attached during it too: it is created once.
TEST_F(Lifecycle, AComponentAttachedWhileItsSceneIsCreatedIsCreatedOnce) {
  ASSERT_TRUE(h.open("AttachOnCreate"));
  h.frame();
  EXPECT_EQ(journal(), (Journal{"create t", "create ", "start t", "start t+", "frame t 1", "frame t+ 1"}));
}

// Asked to be destroyed before a scene opens at once: kept or not, it goes with the old scene.
TEST_F(Lifecycle, AnObjectAskedToBeDestroyedIsNotCarriedIntoTheNextScene) {
  ASSERT_TRUE(h.open("Two"));
  ObjectRef a = h.find("A")->self();
  h.engine().keepAcrossLoads(a);
  h.engine().destroy(a);
  ASSERT_TRUE(h.open("One"));
  EXPECT_FALSE(a);
  EXPECT_EQ(h.find("A"), nullptr);
}

TEST_F(Lifecycle, SurvivingObjectsAreCarriedIntoTheNextSceneUnchanged) {
  ASSERT_TRUE(h.open("Two"));
  ObjectRef a = h.find("A")->self();
  h.find("A")->setLocalPosition({3, 4, 5});
  h.engine().keepAcrossLoads(h.find("A1")->self());  // a child keeps its root
  h.engine().requestLoad("One");
  h.frame();
  journal().clear();
  h.frame();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->localPosition(), (Vec3{3, 4, 5}));
  EXPECT_EQ(a->children().size(), 1u);
  EXPECT_EQ(h.find("B"), nullptr);
  ASSERT_NE(h.find("One"), nullptr);
  // Not created again: only frames.
  EXPECT_EQ(journal(), (Journal{"frame a 2", "frame a1 2"}));
}

TEST_F(Lifecycle, AGatedLoadWaitsUntilItsSceneFilesAreThereAndALaterRequestStillWins) {
  ASSERT_TRUE(h.open("Two"));
  std::vector<std::string> asked;
  bool ready = false;
  h.engine().setSceneGate([&](const std::string& scenePath) {
    asked.push_back(scenePath);
    return ready || scenePath == "One";
  });
  h.engine().requestLoad("Other");  // a bare name: the gate is asked with the scene path
  h.frames(2);
  EXPECT_EQ(h.engine().scenePath(), "Two");
  EXPECT_EQ(asked, (std::vector<std::string>{"deep/Other", "deep/Other"}));
  ready = true;
  h.frame();
  EXPECT_EQ(h.engine().scenePath(), "deep/Other");
  // While one waits, a newer request replaces it.
  ready = false;
  h.engine().requestLoad("Two");
  h.frame();
  h.engine().requestLoad("One");
  h.frame();
  EXPECT_EQ(h.engine().scenePath(), "One");
}

TEST_F(Lifecycle, InactiveObjectsNeitherStartNorRunFramesEvenOnceStarted) {
  ASSERT_TRUE(h.open("Two"));
  ObjectRef a = h.find("A")->self();
  a->setActive(false);
  h.frame();
  EXPECT_EQ(journal(), (Journal{"create a", "create a1", "create b", "start b", "frame b 1"}));
  a->setActive(true);
  journal().clear();
  h.frame();
  EXPECT_EQ(journal(), (Journal{"start a", "start a1", "frame a 2", "frame a1 2", "frame b 2"}));
  // Started, then put away: no frames until it is active again.
  a->setActive(false);
  journal().clear();
  h.frame();
  EXPECT_EQ(journal(), (Journal{"frame b 3"}));
}

}  // namespace
}  // namespace playtree::testing
