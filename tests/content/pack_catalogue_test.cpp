// The built pack as a whole: one file per catalogue scene and nothing else, the camera and music
// every scene starts with, the entry scenes' additions and the category scenes' advert host.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "tests/content/pack_view.h"

namespace playtree::content::test {
namespace {

// Compares two sets, so a scene that was not built and a stray file in the folder both fail, and
// the failure shows both lists.
TEST(PackCatalogue, HoldsExactlyTheCatalogueScenes) {
  std::set<std::string> expected, found;
  for (const auto& s : catalogue()) expected.insert(std::string(s.path) + ".json");
  // Paths are taken relative to this folder and written with forward slashes, so they match the
  // catalogue's on any platform.
  const auto root = packDir() / "scenes";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    if (entry.is_regular_file()) found.insert(entry.path().lexically_relative(root).generic_string());
  EXPECT_EQ(found, expected);
}

TEST(PackCatalogue, EverySceneStartsWithTheCameraAndCarriesTheMusic) {
  for (const auto& s : catalogue()) {
    SCOPED_TRACE(std::string(s.path));
    const SceneView scene(s.path);
    // An empty object list throws here, which ends the test as a failure.
    const Json& first = scene.doc()["objects"].at(0);
    const Json* camera = component(first, "Camera");
    ASSERT_NE(camera, nullptr) << "the first object is no camera";
    EXPECT_EQ(first.value("name", ""), "Main Camera");
    EXPECT_EQ(first["position"], Json::parse("[0, 0, -10]"));
    // The fallback of 0 makes a camera without a size fail.
    EXPECT_EQ(camera->value("size", 0.0), 5.0);
    EXPECT_NE(component(first, "AudioPlayer"), nullptr);

    const auto music = scene.withComponent("BackgroundAudio");
    // Exactly one music object, so that two tracks never start together. Its AudioPlayer must sit
    // on the same object.
    ASSERT_EQ(music.size(), 1u);
    const Json* player = component(*music[0], "AudioPlayer");
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->value("loop", false));
    EXPECT_TRUE(player->value("playOnCreate", false));
    // A missing clip leaves just the assets folder, which is no regular file, so it fails too.
    EXPECT_TRUE(std::filesystem::is_regular_file(packDir() / "assets" / player->value("clip", "")));
  }
}

TEST(PackCatalogue, SceneIdsAreUnique) {
  for (const auto& s : catalogue()) {
    const SceneView scene(s.path);
    std::set<std::string> ids;
    // Objects without an id are allowed in any number; only those that have one must differ. The
    // set is new for each scene, so scenes may reuse ids such as "back".
    for (const SceneObject& o : scene.objects())
      if (o.object->contains("id")) {
        EXPECT_TRUE(ids.insert((*o.object)["id"]).second) << s.path << " " << (*o.object)["id"];
      }
  }
}

struct EntryCase {
  const char* scene;
};
class EntryScenes : public ::testing::TestWithParam<EntryCase> {};

// The hand-written source is read beside the built scene. Every id of the source's top-level
// objects must still be found; whether their contents changed is not checked.
TEST_P(EntryScenes, KeepTheirSourceAndGainTheDispatcherWithQuitAndDrawButtons) {
  const SceneView scene(GetParam().scene);
  std::ifstream in(std::filesystem::path(PLAYTREE_CONTENT_SOURCES) / "scenes" /
                   (std::string(GetParam().scene) + ".json"));
  const Json source = Json::parse(in);
  for (const Json& object : source["objects"])
    if (object.contains("id")) {
      EXPECT_NE(scene.byId(object["id"]), nullptr) << object["id"];
    }

  EXPECT_EQ(scene.withComponent("AnalyticsBootstrap").size(), 1u);
  const auto dispatchers = scene.withComponent("InputsHandler");
  ASSERT_EQ(dispatchers.size(), 1u);
  const Json& handler = *component(*dispatchers[0], "InputsHandler");
  EXPECT_EQ(handler.value("escapeEventName", ""), "");  // Escape goes through the scene's EscapeKey
  const Json* target = scene.byId(handler.value("eventOb", ""));
  ASSERT_NE(target, nullptr);
  EXPECT_NE(component(*target, "Events"), nullptr);

  // Collects what the listed buttons send. The comparison at the end demands both messages and no
  // other, and a button without a message adds "" and fails.
  std::set<std::string> messages;
  for (const Json& id : handler.at("buttons")) {
    const Json* button = scene.byId(id);
    ASSERT_NE(button, nullptr) << id;
    EXPECT_EQ(button->value("tag", ""), "UIButton");
    EXPECT_NE(component(*button, "Collider2D"), nullptr);
    EXPECT_NE(component(*button, "SpriteRenderer"), nullptr);
    const Json* b = component(*button, "Button");
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->value("normalIcon", "").empty());
    // Equal icons would leave hovering without a visible effect.
    EXPECT_NE(b->value("hoverIcon", ""), b->value("normalIcon", ""));
    EXPECT_EQ(b->value("clickReleaseSFx", ""), "sounds/click.wav");
    messages.insert(b->value("message", ""));
  }
  EXPECT_EQ(messages, (std::set<std::string>{"QuitApplication", "LoadPicturesWorld"}));
}

INSTANTIATE_TEST_SUITE_P(Both, EntryScenes, ::testing::Values(EntryCase{"MainMenu"}, EntryCase{"Languages"}));

TEST(PackCatalogue, CategoryScenesHostAnInterstitialWithLocalIdentifiers) {
  for (const CatalogueScene& s : scenesIn(Layer::Category)) {
    const SceneView scene(s.path);
    const auto hosts = scene.withComponent("InterstitialAdHost");
    ASSERT_EQ(hosts.size(), 1u) << s.path;
    const Json& host = *component(*hosts[0], "InterstitialAdHost");
    // Only that both identifiers are filled in is checked; their values are left open.
    EXPECT_FALSE(host.value("appID", "").empty());
    EXPECT_FALSE(host.value("FullScreenID", "").empty());
  }
}

}  // namespace
}  // namespace playtree::content::test
