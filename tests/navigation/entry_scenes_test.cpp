// The bundled entry scenes: every button opens its scene when tapped, each language button is
// labelled with its language's own name, and everything a child taps lies on the screen.
#include "engine/components/collider2d.h"
#include "engine/components/text.h"
#include "tests/navigation/probe_pack.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace nav_test {
namespace {

using Texts = std::vector<std::string>;

std::string bundledScene(const std::string& name) {
  std::ifstream in(std::string(PLAYTREE_CONTENT_DIR) + "/scenes/" + name + ".json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The bundled entry scenes in a pack where every other catalogue scene is empty.
class EntryScenes : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"MainMenu", "Languages"}) {
      const std::string text = bundledScene(name);
      ASSERT_FALSE(text.empty()) << name << " is not in the bundled content";
      pack_.addFile(std::string("scenes/") + name + ".json", text);
    }
    pack_.start();
  }
  ProbePack pack_;
};

struct ButtonCase {
  const char* scene;
  const char* object;
  const char* opens;
};

const ButtonCase kButtons[] = {
    {"MainMenu", "ButtonPlay", "Scenes/Main/SelectLevel"},
    {"MainMenu", "ButtonLanguages", "Languages"},
    {"Languages", "English", "Scenes/Main/SelectLevel"},
    {"Languages", "German", "Scenes/Main/De/DeSelectLevel"},
    {"Languages", "Arabic", "Ar/ArGlavno/ArSelectLevel"},
    {"Languages", "Chinese", "Ch/ChGlavno/ChSelectLevel"},
    {"Languages", "French", "Frenski/FrGlavno/FrSelectLevel"},
    {"Languages", "Spanish", "Ispanski/IsGlavno/IsSelectLevel"},
    {"Languages", "Italian", "It/ItGlavno/ItSelectLevel"},
    {"Languages", "Japanese", "Qponski/QpGlavno/QpSelectLevel"},
    {"Languages", "Portuguese", "Pr/PrGlavno/PrSelectLevel"},
    {"Languages", "Russian", "Ruski/RuGlavno/RuSelectLevel"},
    {"Languages", "ButtonClose", "MainMenu"},
};

TEST_F(EntryScenes, EveryButtonOpensItsScene) {
  for (const ButtonCase& button : kButtons) {
    ASSERT_TRUE(pack_.open(button.scene));
    const Outcome out = pack_.tapObject(button.object);
    EXPECT_EQ(out.scenes, Texts{button.opens}) << button.scene << " " << button.object;
    EXPECT_EQ(out.errors, Texts{}) << button.scene << " " << button.object;
  }
}

TEST_F(EntryScenes, LanguageButtonsCarryTheirLanguagesOwnName) {
  const struct {
    const char* object;
    const char* label;
  } kLabels[] = {
      {"English", "English"},
      {"German", "Deutsch"},
      {"Arabic", "العربية"},
      {"Chinese", "中文"},
      {"French", "Français"},
      {"Spanish", "Español"},
      {"Italian", "Italiano"},
      {"Japanese", "日本語"},
      {"Portuguese", "Português"},
      {"Russian", "Русский"},
  };
  ASSERT_TRUE(pack_.open("Languages"));
  for (const auto& language : kLabels) {
    const playtree::Object* button = pack_.harness().find(language.object);
    ASSERT_NE(button, nullptr) << language.object;
    const playtree::Object* label = button->firstChild().get();
    ASSERT_NE(label, nullptr) << language.object;
    const auto* text = label->get<playtree::Text>();
    ASSERT_NE(text, nullptr) << language.object;
    EXPECT_EQ(text->text, language.label);
  }
  // Han characters are drawn in their Japanese forms only on the Japanese button.
  EXPECT_EQ(pack_.harness().find("Japanese")->firstChild().get()->get<playtree::Text>()->language, "ja");
}

// Every collider lies inside the 1280x720 view of a camera of size 5, and tapping the centre of
// each one reaches that object, so no button hides another.
TEST_F(EntryScenes, EveryButtonIsOnTheScreenAndTappableAtItsCentre) {
  for (const char* scene : {"MainMenu", "Languages"}) {
    ASSERT_TRUE(pack_.open(scene));
    auto& engine = pack_.harness().engine();
    int buttons = 0;
    engine.forEachActive<playtree::Collider2D>([&](playtree::Collider2D& collider) {
      ++buttons;
      const playtree::Object& object = collider.object();
      const auto centre = object.worldPosition();
      const auto scale = object.worldScale();
      const float halfW = collider.size.x * scale.x / 2;
      const float halfH = collider.size.y * scale.y / 2;
      EXPECT_GE(centre.x - halfW, -8.89f) << scene << " " << object.name;
      EXPECT_LE(centre.x + halfW, 8.89f) << scene << " " << object.name;
      EXPECT_GE(centre.y - halfH, -5.0f) << scene << " " << object.name;
      EXPECT_LE(centre.y + halfH, 5.0f) << scene << " " << object.name;
      const auto at = engine.screenPointOf(object);
      ASSERT_TRUE(at) << object.name;
      EXPECT_EQ(engine.pointerHit(*at).get(), &object) << scene << " " << object.name;
    });
    EXPECT_GT(buttons, 0) << scene;
  }
}

}  // namespace
}  // namespace nav_test
