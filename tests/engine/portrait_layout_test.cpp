// PortraitLayout and the camera's portrait framing over the fixture pack portrait_layout: the
// layout a scene opens with on each shape, a turn each way, what play moved left where it is, and
// the dump's screenRect as the screen draws it.
#include <gtest/gtest.h>

#include "engine/components/camera.h"
#include "engine/components/portrait_layout.h"
#include "engine/scene/scene_dump.h"
#include "tests/support/engine_harness.h"

namespace playtree::testing {
namespace {

const std::string kPack = std::string(PLAYTREE_FIXTURES) + "/portrait_layout";

void expectAt(const Object* o, Vec3 position, Vec3 scale) {
  ASSERT_NE(o, nullptr);
  EXPECT_NEAR(o->localPosition().x, position.x, 1e-4) << o->name;
  EXPECT_NEAR(o->localPosition().y, position.y, 1e-4) << o->name;
  EXPECT_NEAR(o->localScale().x, scale.x, 1e-4) << o->name;
  EXPECT_NEAR(o->localScale().y, scale.y, 1e-4) << o->name;
}

TEST(PortraitLayout, OpensLaidOutForTheScreensShape) {
  struct Case {
    int width, height;
    Vec3 board, boardScale, tray;
    float halfHeight, referenceHeight;
  };
  const Case cases[] = {
      {1280, 720, {-4, 0, 0}, {1, 1, 1}, {4, 0, 0}, 5, 720},
      {1024, 768, {-4, 0, 0}, {1, 1, 1}, {4, 0, 0}, 6.666667f, 720},
      {800, 800, {-4, 0, 0}, {1, 1, 1}, {4, 0, 0}, 8.888889f, 720},  // square: not taller than wide
      {720, 1280, {0, 4, 0}, {2, 2, 1}, {0, -4, 0}, 8.888889f, 1280},
      {768, 1024, {0, 4, 0}, {2, 2, 1}, {0, -4, 0}, 8, 1280},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EngineHarness h(kPack, Platform::Linux, c.width, c.height);
    ASSERT_TRUE(h.open("Turn"));
    expectAt(h.find("Board"), c.board, c.boardScale);
    expectAt(h.find("Tray"), c.tray, {1, 1, 1});
    expectAt(h.find("Plain"), {0, -2, 0}, {1, 1, 1});
    EXPECT_NEAR(h.engine().mainCamera()->halfHeight(), c.halfHeight, 1e-4);
    EXPECT_FLOAT_EQ(h.find("Layer")->referenceSize.y, c.referenceHeight);
  }
}

TEST(PortraitLayout, ATurnReLaysAtOnceAndBack) {
  EngineHarness h(kPack, Platform::Linux, 1280, 720);
  ASSERT_TRUE(h.open("Turn"));
  h.frames(2);
  // Play moved the tray's object: it keeps its place through the turn, but takes its scale.
  h.find("Tray")->setLocalPosition({1, 1, 0});
  h.engine().setScreenSize(720, 1280);  // before any frame runs
  expectAt(h.find("Board"), {0, 4, 0}, {2, 2, 1});
  expectAt(h.find("Tray"), {1, 1, 0}, {1, 1, 1});
  EXPECT_FLOAT_EQ(h.find("Layer")->referenceSize.x, 720);
  h.frames(1);
  h.engine().setScreenSize(1024, 768);
  expectAt(h.find("Board"), {-4, 0, 0}, {1, 1, 1});
  EXPECT_FLOAT_EQ(h.find("Layer")->referenceSize.x, 1280);
  // A resize that keeps the shape changes nothing.
  h.find("Board")->setLocalPosition({-5, 0, 0});
  h.engine().setScreenSize(1280, 720);
  expectAt(h.find("Board"), {-5, 0, 0}, {1, 1, 1});
}

TEST(PortraitLayout, AnAdoptedLayoutFollowsTheOtherObjectsShapes) {
  EngineHarness h(kPack, Platform::Linux, 1280, 720);
  ASSERT_TRUE(h.open("Turn"));
  Object* tray = h.find("Tray");
  Object* board = h.find("Board");
  // A piece snapped onto its place: where the place stands, with its layout.
  tray->setLocalPosition(board->localPosition());
  tray->get<PortraitLayout>()->adopt(board->self());
  h.engine().setScreenSize(768, 1024);
  expectAt(tray, {0, 4, 0}, {2, 2, 1});
  EXPECT_NEAR(tray->get<PortraitLayout>()->laidPosition().y, 4, 1e-4);
}

// Mirrored after creation, as a panel laid out from the right is: the object's place and both
// shapes' turn together, so the layout still sees it unmoved and turns it each way.
TEST(PortraitLayout, AMirroredObjectTurnsBetweenItsMirroredPlaces) {
  EngineHarness h(kPack, Platform::Linux, 1280, 720);
  ASSERT_TRUE(h.open("Turn"));
  Object* board = h.find("Board");
  board->setLocalPosition({4, 0, 0});
  board->get<PortraitLayout>()->mirrorX();
  h.engine().setScreenSize(720, 1280);
  expectAt(board, {0, 4, 0}, {2, 2, 1});
  h.engine().setScreenSize(1280, 720);
  expectAt(board, {4, 0, 0}, {1, 1, 1});
}

TEST(Dump, ObjectsWithCollidersTellTheirScreenRect) {
  struct Case {
    int width, height;
    const char* name;
    double x, y, w, h;
  };
  // Board: 0.4 units, at (-4, 0) with 72 pixels a unit; in portrait (0, 4), twice as large, at 64
  // (768x1024 shows 16 units of height). Corner: 0.4 layer pixels at (100, 100) of the layer.
  const Case cases[] = {
      {1280, 720, "Board", 640 - 4 * 72 - 14.4, 360 - 14.4, 28.8, 28.8},
      {768, 1024, "Board", 384 - 25.6, 512 + 4 * 64 - 25.6, 51.2, 51.2},
      {1280, 720, "Corner", 99.8, 99.8, 0.4, 0.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.width) + "x" + std::to_string(c.height));
    EngineHarness h(kPack, Platform::Linux, c.width, c.height);
    ASSERT_TRUE(h.open("Turn"));
    const auto dump = dumpScene(h.engine());
    const nlohmann::ordered_json* found = nullptr;
    std::function<void(const nlohmann::ordered_json&)> look = [&](const nlohmann::ordered_json& list) {
      for (const auto& o : list) {
        if (o["name"] == c.name) found = &o;
        look(o["children"]);
      }
    };
    look(dump["objects"]);
    ASSERT_NE(found, nullptr);
    ASSERT_TRUE(found->contains("screenRect"));
    const auto& r = (*found)["screenRect"];
    EXPECT_NEAR(r[0].get<double>(), c.x, 0.05);
    EXPECT_NEAR(r[1].get<double>(), c.y, 0.05);
    EXPECT_NEAR(r[2].get<double>(), c.w, 0.05);
    EXPECT_NEAR(r[3].get<double>(), c.h, 0.05);
    for (const auto& o : dump["objects"]) {
      if (o["name"] == "Plain") {
        EXPECT_FALSE(o.contains("screenRect"));
      }
    }
  }
}

}  // namespace
}  // namespace playtree::testing
