// Which way each edition reads: the Arabic edition is laid out from the right (next on the left,
// back on the right, cards, tiles, boards and palettes mirrored, arrows pointing its way) and
// writes its numbers in Arabic-Indic digits; the nine others read from the left.
#include <gtest/gtest.h>

#include "tests/content/pack_view.h"

namespace playtree::content::test {
namespace {

bool fromRight(Edition e) { return e == Edition::Arabic; }

double x(const Json& object) { return object.at("position")[0].get<double>(); }

// The screen fraction a corner control keeps to.
double cornerFraction(const Json& object) { return component(object, "Responsive")->at("xposfrac").get<double>(); }

std::string icon(const Json& object) { return component(object, "SpriteRenderer")->at("sprite").get<std::string>(); }

const Json& named(const SceneView& scene, const std::string& name) {
  const Json* o = scene.byName(name);
  if (!o) throw std::runtime_error("no object \"" + name + "\"");
  return *o;
}

const Json& byId(const SceneView& scene, const std::string& id) {
  const Json* o = scene.byId(id);
  if (!o) throw std::runtime_error("no object with the id \"" + id + "\"");
  return *o;
}

TEST(PackReading, NextAndBackSitWhereTheEditionReadsOnAndPointItsWay) {
  int checked = 0;
  for (const CatalogueScene& level : catalogue()) {
    if (level.layer != Layer::Level) continue;
    SCOPED_TRACE(std::string(level.path));
    const SceneView scene(level.path);
    const Json& back = named(scene, "Back");
    const Json* next = scene.byName("Next");
    EXPECT_EQ(cornerFraction(back) > 0.5, fromRight(level.edition));
    if (!next) continue;
    ++checked;
    EXPECT_EQ(cornerFraction(*next) < cornerFraction(back), fromRight(level.edition));
    EXPECT_EQ(x(*next) < x(back), fromRight(level.edition));
    // The arrow that points right is the one drawn for "next" in a left-to-right edition.
    EXPECT_EQ(icon(*next) == icon(back), false);
    EXPECT_EQ(icon(back).find("next") != std::string::npos, fromRight(level.edition)) << icon(back);
  }
  EXPECT_GT(checked, 800);
}

TEST(PackReading, MenusAndLevelSelectsRunFromTheReadingSide) {
  for (const CatalogueScene& s : catalogue()) {
    if (s.layer != Layer::MainMenu && s.layer != Layer::Category) continue;
    SCOPED_TRACE(std::string(s.path));
    const SceneView scene(s.path);
    EXPECT_EQ(cornerFraction(named(scene, "Back")) > 0.5, fromRight(s.edition));
    if (s.layer == Layer::MainMenu) {
      EXPECT_EQ(x(byId(scene, "card1")) > x(byId(scene, "card2")), fromRight(s.edition));
      EXPECT_EQ(x(byId(scene, "card3")) > x(byId(scene, "card4")), fromRight(s.edition));
      EXPECT_EQ(cornerFraction(named(scene, "Home")) < 0.5, fromRight(s.edition));
      continue;
    }
    // Tiles 1 and 2 share the top row; the first is on the reading's starting side.
    const Json& first = byId(scene, "tile01");
    const Json& second = byId(scene, "tile02");
    EXPECT_EQ(first.at("position")[1], second.at("position")[1]);
    EXPECT_EQ(x(first) > x(second), fromRight(s.edition));
  }
}

TEST(PackReading, NumbersAreWrittenInTheEditionsDigits) {
  for (const CatalogueScene& level : catalogue()) {
    if (level.layer != Layer::Level || level.level < 10) continue;
    SCOPED_TRACE(std::string(level.path));
    const SceneView scene(level.path);
    EXPECT_EQ(component(named(scene, "LevelNumber"), "Text")->at("text"), writtenNumber(level.edition, level.level));
  }
  EXPECT_EQ(writtenNumber(Edition::Arabic, 1907), "١٩٠٧");
}

// Activities lay out their halves from the reading side; pictures themselves are never mirrored.
TEST(PackReading, ActivitiesAreMirroredButTheirPicturesAreNot) {
  struct Case {
    int category, level;
    const char* object;  // an object whose x is mirrored, positive in a left-to-right edition
  };
  const Case cases[] = {
      {1, 9, "Board"},    // Menu1 puzzles: the board on the right
      {2, 4, "Board"},    // stickers: the board on the right
      {3, 1, "Tray"},     // Menu3 puzzles: the tray on the right
      {4, 3, "Palette"},  // colouring: the palette on the right
      {3, 6, "Glava"},    // the duck's head waits on the right
  };
  for (const Case& c : cases)
    for (const CatalogueScene& level : catalogue()) {
      if (level.layer != Layer::Level || level.category != c.category || level.level != c.level) continue;
      SCOPED_TRACE(std::string(level.path) + " " + c.object);
      const SceneView scene(level.path);
      const Json& o = named(scene, c.object);
      const bool screen = std::string(c.object) == "Glava";
      EXPECT_EQ((screen ? x(o) - 640 : x(o)) < 0, fromRight(level.edition));
      // A piece's number badge sits in its top corner on the reading's starting side.
      if (const Json* badge = scene.byId("piece1Badge")) {
        EXPECT_EQ(x(*badge) > 0, fromRight(level.edition));
      }
      for (const SceneObject& each : scene.objects()) {
        const bool drawn = component(*each.object, "SpriteRenderer") != nullptr;
        if (drawn && each.object->contains("scale")) {
          EXPECT_GT(each.object->at("scale")[0].get<double>(), 0) << each.object->at("name");
        }
      }
    }
}

}  // namespace
}  // namespace playtree::content::test
