// Point queries and their ordering rule; the orthographic camera's screen-to-world figures.
#include <gtest/gtest.h>

#include "engine/components/camera.h"
#include "engine/components/collider2d.h"
#include "tests/support/engine_harness.h"

namespace playtree::testing {
namespace {

// Three overlapping boxes at the origin, a circle to the right, a disabled and an inactive box.
const char* kScene = R"({"objects": [
  {"id": "cam", "name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "size": 5}]},
  {"name": "Far", "position": [0, 0, 2], "components": [{"type": "Collider2D", "size": [4, 4]}, {"type": "SpriteRenderer", "order": 9}]},
  {"name": "LowOrder", "position": [0, 0, 1], "components": [{"type": "Collider2D", "size": [2, 2]}, {"type": "SpriteRenderer", "order": 1}]},
  {"name": "HighOrder", "position": [0, 0, 1], "components": [{"type": "Collider2D", "size": [2, 2]}, {"type": "SpriteRenderer", "order": 5}]},
  {"name": "Later", "position": [0, 0, 1], "components": [{"type": "Collider2D", "size": [2, 2]}, {"type": "SpriteRenderer", "order": 5}]},
  {"name": "Round", "position": [5, 0, 0], "scale": [2, 2, 1], "components": [{"type": "Collider2D", "shape": "circle", "radius": 0.5}]},
  {"name": "Off", "position": [-5, 0, 0], "components": [{"type": "Collider2D", "enabled": false}]},
  {"name": "Hidden", "active": false, "position": [-5, 3, 0], "components": [{"type": "Collider2D"}]},
  {"name": "UI", "space": "screen", "position": [100, 100, 0], "components": [{"type": "Collider2D", "size": [50, 50]}]}
]})";

class Queries : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test looks up objects in a scene
  // that did not open.
  void SetUp() override { ASSERT_TRUE(h.open("S")); }
  // Gives the name of the object hit, or an empty string for no hit, so a miss can be compared
  // like a hit. The flag picks screen space, in pixels, over world space.
  std::string at(float x, float y, bool screen = false) {
    ObjectRef hit = h.engine().physics().pointQuery({x, y}, screen);
    return hit ? hit->name : "";
  }
  // Must stay above the harness: members are built in order of declaration, and the harness takes
  // its root from this one.
  TempContent content{{{"scenes/S.json", kScene}}};
  EngineHarness h{content.root()};
};

TEST_F(Queries, LowestZWinsThenTheOneDrawnOnTop) {
  // At the origin, Far (z 2) loses to the z 1 boxes; among those, higher order, then later in scene order.
  EXPECT_EQ(at(0, 0), "Later");
  // Each step takes the present winner away to show the next, once by making its object inactive
  // and once by disabling only its collider.
  h.find("Later")->setActive(false);
  EXPECT_EQ(at(0, 0), "HighOrder");
  h.find("HighOrder")->get<Collider2D>()->enabled = false;
  EXPECT_EQ(at(0, 0), "LowOrder");
  // The 2 x 2 boxes end 1 unit from the origin, while Far's 4 x 4 box reaches 2.
  EXPECT_EQ(at(1.5f, 1.5f), "Far");  // only Far reaches this far out
}

// Round sits at x 5 with a reach of 0.5 * 2 = 1, so it ends at 6. Moved to 10 it ends at 11, and
// with its scale back at 1 it ends at 10.5, which leaves 10.9 outside. No frame runs between a
// change and the query after it, so a query has to see the current position and scale.
TEST_F(Queries, ShapesScaleWithTheObjectAndFollowItsMoves) {
  EXPECT_EQ(at(5.9f, 0), "Round");  // radius 0.5 times scale 2
  EXPECT_EQ(at(6.1f, 0), "");
  h.find("Round")->setWorldPosition({10, 0, 0});
  EXPECT_EQ(at(5.9f, 0), "");
  EXPECT_EQ(at(10.9f, 0), "Round");
  h.find("Round")->setLocalScale({1, 1, 1});
  EXPECT_EQ(at(10.9f, 0), "");
}

TEST_F(Queries, DisabledCollidersAndInactiveObjectsAnswerNothing) {
  EXPECT_EQ(at(-5, 0), "");
  EXPECT_EQ(at(-5, 3), "");
  // Enabling it shows that the first miss at this point came from the flag and not from a wrong
  // place.
  h.find("Off")->get<Collider2D>()->enabled = true;
  EXPECT_EQ(at(-5, 0), "Off");
}

TEST_F(Queries, ScreenSpaceCollidersAnswerInPixelsOnTheirOwnLayer) {
  // The UI box covers 75 to 125 pixels on both axes, so this point is inside it off centre.
  EXPECT_EQ(at(110, 90, true), "UI");
  EXPECT_EQ(at(110, 90, false), "");
  // A point query looks in one space only, while a pointer hit finds the screen collider here and,
  // where there is none, the world box under the pixel.
  EXPECT_EQ(h.engine().pointerHit({110, 90}), h.find("UI")->self());
  EXPECT_EQ(h.engine().pointerHit({640, 360}), h.find("Later")->self());
}

TEST(Camera, ScreenToWorldFigures) {
  struct Case {
    int width, height;
    Vec3 camera;
    float size;
    Vec3 screen;  // x, y in pixels and the depth
    Vec3 world;
    // Width over height of the screen the scene was designed for; 0 leaves the size as it is on
    // landscape and square screens.
    float designAspect = 0;
    float halfHeight = 0;  // 0: the camera's size
    // Half height and aspect of the portrait design. With a size but no aspect, a portrait screen
    // simply takes that half height.
    float portraitSize = 0, portraitAspect = 0;
  };
  // Pixels count from the bottom left, and the world z is the camera's z plus the depth. In the
  // fifth row half the height is 3 and half the width 3 * 1024 / 768 = 4; pixel (256, 192) is a
  // quarter of the way along both axes, so it lies 2 left of and 1.5 below the camera at (2, 1).
  // With a 16:9 design the half width stays 8.888889, which at 1024 x 768 needs a half height of
  // 6.666667. The portrait design is 5 wide by half: at 390 x 844 that needs 5 * 844 / 390 =
  // 10.820513.
  const Case cases[] = {
      {1280, 720, {0, 0, -10}, 5, {640, 360, 10}, {0, 0, 0}},
      {1280, 720, {0, 0, -10}, 5, {0, 0, 0}, {-8.888889f, -5, -10}},
      {1280, 720, {0, 0, -10}, 5, {1280, 720, 10}, {8.888889f, 5, 0}},
      {1024, 768, {0, 0, -10}, 5, {1024, 768, 0}, {6.666667f, 5, -10}},
      {1024, 768, {2, 1, -10}, 3, {256, 192, 15}, {2 - 2, 1 - 1.5f, 5}},
      {800, 800, {0, 0, 0}, 1, {800, 0, 5}, {1, -1, 5}},
      // A 16:9 design: as wide or wider screens keep the size; narrower ones keep the design width.
      {1280, 720, {0, 0, -10}, 5, {1280, 720, 10}, {8.888889f, 5, 0}, 16.0f / 9},
      {2400, 1080, {0, 0, -10}, 5, {2400, 1080, 10}, {11.111111f, 5, 0}, 16.0f / 9},
      {1024, 768, {0, 0, -10}, 5, {1024, 768, 10}, {8.888889f, 6.666667f, 0}, 16.0f / 9, 6.666667f},
      {1280, 800, {0, 0, -10}, 5, {0, 800, 10}, {-8.888889f, 5.555556f, 0}, 16.0f / 9, 5.555556f},
      {720, 1280, {0, 0, -10}, 5, {720, 0, 10}, {8.888889f, -15.802469f, 0}, 16.0f / 9, 15.802469f},
      {720, 1280, {1, 2, -10}, 2, {360, 640, 0}, {1, 2, -10}, 16.0f / 9, 6.320988f},
      // A portrait design 10 x 16.4: narrower screens keep its width, wider ones its height;
      // landscape and square screens ignore it.
      {720, 1280, {0, 0, -10}, 5, {720, 1280, 10}, {5, 8.888889f, 0}, 16.0f / 9, 8.888889f, 8.2f, 10 / 16.4f},
      {768, 1024, {0, 0, -10}, 5, {768, 1024, 10}, {6.15f, 8.2f, 0}, 16.0f / 9, 8.2f, 8.2f, 10 / 16.4f},
      {390, 844, {0, 0, -10}, 5, {0, 0, 10}, {-5, -10.820513f, 0}, 16.0f / 9, 10.820513f, 8.2f, 10 / 16.4f},
      {768, 1024, {0, 0, -10}, 5, {768, 1024, 10}, {6.15f, 8.2f, 0}, 0, 8.2f, 8.2f},
      {1280, 720, {0, 0, -10}, 5, {1280, 720, 10}, {8.888889f, 5, 0}, 16.0f / 9, 0, 8.2f, 10 / 16.4f},
      {800, 800, {0, 0, 0}, 1, {800, 0, 5}, {1, -1, 5}, 0, 0, 8.2f, 10 / 16.4f},
  };
  for (const Case& c : cases) {
    TempContent content{{{"scenes/S.json", R"({"objects": [{"name": "Cam", "components": [{"type": "Camera"}]}]})"}}};
    EngineHarness h(content.root(), Platform::Linux, c.width, c.height);
    ASSERT_TRUE(h.open("S"));
    Object* cam = h.find("Cam");
    cam->setWorldPosition(c.camera);
    // The camera's fields change after the scene has opened and no frame runs before they are
    // read, so the results must come from their current values.
    cam->get<Camera>()->size = c.size;
    cam->get<Camera>()->designAspect = c.designAspect;
    cam->get<Camera>()->portraitSize = c.portraitSize;
    cam->get<Camera>()->portraitAspect = c.portraitAspect;
    EXPECT_NEAR(cam->get<Camera>()->halfHeight(), c.halfHeight > 0 ? c.halfHeight : c.size, 1e-4);
    Vec3 w = cam->get<Camera>()->screenToWorld(c.screen.x, c.screen.y, c.screen.z);
    EXPECT_NEAR(w.x, c.world.x, 1e-4);
    EXPECT_NEAR(w.y, c.world.y, 1e-4);
    EXPECT_NEAR(w.z, c.world.z, 1e-4);
    Vec2 back = cam->get<Camera>()->worldToScreen(w);
    // Looser than the world checks because this is in pixels: at 720 pixels for 10 units, an error
    // of 0.0001 units is already 0.0072 pixels.
    EXPECT_NEAR(back.x, c.screen.x, 1e-2);
    EXPECT_NEAR(back.y, c.screen.y, 1e-2);
    // The aspect is that of the real screen, whatever design the row sets.
    EXPECT_NEAR(cam->get<Camera>()->aspect(), float(c.width) / float(c.height), 1e-6);
  }
}

// A layer laid out on a 1280 x 720 reference: at 1024 x 768 it is scaled by 0.8 and lifted by
// 96 pixels; at 2560 x 1080 scaled by 1.5 and moved right by 320.
TEST(FittedLayer, DrawsAndAnswersWhereTheFitPutsIt) {
  TempContent content{{{"scenes/S.json", R"({"objects": [
    {"name": "Layer", "space": "screen", "referenceSize": [1280, 720], "children": [
      {"name": "Box", "position": [100, 100, 0], "components": [{"type": "Collider2D", "size": [50, 50]}]}]},
    {"name": "Pixels", "space": "screen", "position": [600, 20, 0], "components": [{"type": "Collider2D", "size": [20, 20]}]}
  ]})"}}};
  struct Case {
    int width, height;
    Vec2 box;  // the box's centre on the screen
    float halfSide;
  };
  // The scale is the smaller of width / 1280 and height / 720, and the space left over is split
  // evenly. At 1024 x 768 that is 0.8 with (768 - 576) / 2 = 96 below, so the centre is at (80, 80
  // + 96) and the half side is 25 * 0.8 = 20.
  const Case cases[] = {
      {1280, 720, {100, 100}, 25},
      {1024, 768, {80, 176}, 20},
      {2560, 1080, {470, 150}, 37.5f},
  };
  for (const Case& c : cases) {
    EngineHarness h(content.root(), Platform::Linux, c.width, c.height);
    ASSERT_TRUE(h.open("S"));
    const Object& box = *h.find("Box");
    auto point = h.engine().screenPointOf(box);
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->x, c.box.x, 1e-3);
    EXPECT_NEAR(point->y, c.box.y, 1e-3);
    // Half a pixel inside the right edge hits and half a pixel outside misses, which pins the
    // scaled size as well as the place.
    EXPECT_EQ(h.engine().pointerHit({c.box.x + c.halfSide - 0.5f, c.box.y}), box.self()) << c.width;
    EXPECT_FALSE(h.engine().pointerHit({c.box.x + c.halfSide + 0.5f, c.box.y})) << c.width;
    EXPECT_EQ(h.engine().pointerHit({600, 20}), h.find("Pixels")->self())
        << "a layer without a reference size stays in pixels";
  }
}

TEST(FittedLayer, FollowsTheScreenWhenItIsResized) {
  TempContent content{{{"scenes/S.json", R"({"objects": [
    {"name": "Layer", "space": "screen", "referenceSize": [1280, 720], "children": [
      {"name": "Box", "position": [100, 100, 0], "components": [{"type": "Collider2D", "size": [50, 50]}]}]}]})"}}};
  EngineHarness h(content.root());
  ASSERT_TRUE(h.open("S"));
  EXPECT_TRUE(h.engine().pointerHit({100, 100}));
  // The layer must refit at once, with no frame in between: the box now covers x 60 to 100 and y
  // 156 to 196, so the old point misses it.
  h.engine().setScreenSize(1024, 768);
  EXPECT_FALSE(h.engine().pointerHit({100, 100}));
  EXPECT_EQ(h.engine().pointerHit({80, 176}), h.find("Box")->self());
}

TEST(Camera, TheMainCameraIsTheFirstActiveOneInSceneOrder) {
  TempContent content{{{"scenes/S.json", R"({"objects": [
    {"name": "Off", "active": false, "components": [{"type": "Camera"}]},
    {"name": "Holder", "children": [{"name": "Nested", "components": [{"type": "Camera"}]}]},
    {"name": "Last", "components": [{"type": "Camera"}]}]})"}}};
  EngineHarness h(content.root());
  ASSERT_TRUE(h.open("S"));
  // Nested comes before Last because an object's children are visited before the next root. Making
  // Holder inactive then rules Nested out through its parent, though its own flag is untouched.
  EXPECT_EQ(&h.engine().mainCamera()->object(), h.find("Nested"));
  h.find("Holder")->setActive(false);
  EXPECT_EQ(&h.engine().mainCamera()->object(), h.find("Last"));
}

}  // namespace
}  // namespace playtree::testing
