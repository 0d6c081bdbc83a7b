// The message targets and the classes that share an object or do nothing, reached by message
// name as the input dispatcher reaches them.
#include "tests/navigation/probe_pack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nav_test {
namespace {

using Texts = std::vector<std::string>;

TEST(Events, LoadPicturesWorldOpensTheFirstEnglishDrawingLevelWhateverItsArgument) {
  ProbePack pack;
  const std::string scene = pack.addObjects("Events", {"Dispatcher"});
  auto& harness = pack.start();
  ASSERT_TRUE(pack.open(scene));
  const playtree::ObjectRef some = harness.find("Main Camera")->self();
  for (const playtree::ObjectRef& arg : {playtree::ObjectRef{}, some}) {
    // Opened again on each round, because the message sent in the round before has replaced this
    // scene with Draw1, and the Dispatcher went with it.
    ASSERT_TRUE(pack.open(scene));
    const Outcome out = pack.send("Dispatcher", "LoadPicturesWorld", arg);
    EXPECT_EQ(out.scenes, Texts{"Draw1"});
    // The operation asks for the level by its bare name, Draw1; the path shows which catalogue
    // scene that name led to.
    EXPECT_EQ(out.paths, Texts{"Paint Book 2d/Scenes/Draw1"});
    EXPECT_EQ(out.errors, Texts{});
  }
}

TEST(Events, QuitApplicationAsksToQuitAndOpensNothing) {
  ProbePack pack;
  const std::string scene = pack.addObjects("Events", {"Dispatcher"});
  auto& harness = pack.start();
  ASSERT_TRUE(pack.open(scene));
  const Outcome out = pack.send("Dispatcher", "QuitApplication");
  EXPECT_TRUE(harness.engine().quitRequested());
  // The flag alone could not show a repeated request, so the trace must hold exactly one quit
  // event.
  EXPECT_EQ(harness.events("quit").size(), 1u);
  EXPECT_EQ(out.scenes, Texts{});
}

// The ten language operations have distinct names, so the ten classes on one object are told
// apart by the message delivered.
TEST(Languages, TenButtonsOnOneObjectAnswerOnlyTheirOwnMessage) {
  const struct {
    const char* className;
    const char* operation;
    const char* scene;
  } kLanguages[] = {
      {"LangAr", "LoadSceneAr", "Ar/ArGlavno/ArSelectLevel"},
      {"LangCh", "LoadSceneCh", "Ch/ChGlavno/ChSelectLevel"},
      {"LangDe", "LoadSceneDe", "Scenes/Main/De/DeSelectLevel"},
      {"LangEngEn", "LoadSceneEngAndSceneEn", "Scenes/Main/SelectLevel"},
      {"LangEs", "LoadSceneEs", "Ispanski/IsGlavno/IsSelectLevel"},
      {"LangFr", "LoadSceneFr", "Frenski/FrGlavno/FrSelectLevel"},
      {"LangIt", "LoadSceneIt", "It/ItGlavno/ItSelectLevel"},
      {"LangJa", "LoadSceneJa", "Qponski/QpGlavno/QpSelectLevel"},
      {"LangPr", "LoadScenePr", "Pr/PrGlavno/PrSelectLevel"},
      {"LangRu", "LoadSceneRu", "Ruski/RuGlavno/RuSelectLevel"},
  };
  // Puts all ten classes on the single object Flags, so each message sent to it passes by nine
  // components that must not answer.
  nlohmann::json components = nlohmann::json::array();
  for (const auto& language : kLanguages) components.push_back({{"type", language.className}});
  ProbePack pack;
  pack.addFile("scenes/probes/AllLanguages.json",
               nlohmann::json{{"objects", {{{"name", "Flags"}, {"components", components}}}}}.dump());
  pack.start();
  for (const auto& language : kLanguages) {
    // Each message opens another scene and takes Flags away, so the shared scene is opened again
    // before the next one.
    ASSERT_TRUE(pack.open("probes/AllLanguages"));
    // The outcome must list one scene only, so a second class answering the same message would
    // fail here.
    EXPECT_EQ(pack.send("Flags", language.operation).scenes, Texts{language.scene}) << language.operation;
  }
}

TEST(Languages, LoadSceneLanguagesInsideLanguagesOpensItAfresh) {
  ProbePack pack;
  // Supplies the scene called Languages with an object whose component type is also Languages, so
  // the operation opens the very scene it is sent from.
  pack.addFile("scenes/Languages.json", R"({"objects": [{"name": "Again", "components": [{"type": "Languages"}]}]})");
  auto& harness = pack.start();
  ASSERT_TRUE(pack.open("Languages"));
  // The scene name is the same before and after, so this reference to the old object is what tells
  // a reload from a scene left as it was: it must turn null while a new Again can be found.
  const playtree::ObjectRef before = harness.find("Again")->self();
  const Outcome out = pack.send("Again", "LoadSceneLanguages");
  EXPECT_EQ(out.scenes, Texts{"Languages"});
  EXPECT_EQ(before.get(), nullptr) << "the old scene's objects are gone";
  EXPECT_NE(harness.find("Again"), nullptr);
}

TEST(MainMenus, TheInertFrenchMenuClassDoesNothingOnAMenuObject) {
  ProbePack pack;
  const std::string scene = pack.addObjects("FrNewLevelBehaviourScript", {"Puzzle1"});
  pack.start();
  ASSERT_TRUE(pack.open(scene));
  // Sent straight to the object, with no button between. The component is present but has no
  // selectScene operation, so the engine reports a missing receiver, just as it would for an
  // object without the class.
  const Outcome out = pack.send("Puzzle1", "selectScene");
  EXPECT_EQ(out.scenes, Texts{});
  EXPECT_EQ(out.errors, Texts{"message \"selectScene\" has no receiver on \"Puzzle1\""});
}

// A tile that carries the operation-less class with a control bound to it still opens (with one
// warning naming the binding) and its tap does nothing.
TEST(MainMenus, ATileBoundToTheInertFrenchMenuClassOpensAndItsTapDoesNothing) {
  ProbePack pack;
  const std::string probe = pack.addButton("FrNewLevelBehaviourScript", "selectScene", "Puzzle1");
  auto& harness = pack.start();
  ASSERT_TRUE(pack.open(probe));
  const auto logs = harness.events("log");
  // Read before the tap, so the warning belongs to opening the scene. Logs of every level count,
  // and the exact size also guards the logs[0] reads.
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["level"], "warning");
  EXPECT_NE(
      logs[0]["text"].get<std::string>().find(
          "the binding \"FrNewLevelBehaviourScript.selectScene\": FrNewLevelBehaviourScript has no such operation"),
      std::string::npos);
  const Outcome out = pack.tapObject("Puzzle1");
  EXPECT_EQ(out.scenes, Texts{});
  // Unlike the message sent directly in the test above, the tap logs no error: the unusable
  // binding was already reported when the scene opened, and the tap has nothing to call.
  EXPECT_EQ(out.errors, Texts{});
}

}  // namespace
}  // namespace nav_test
