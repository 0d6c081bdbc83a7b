// Screen-relative layout on 16:9 and 4:3 screens, read from the dump. A camera of half-height 5
// sees 10 units high and 10 x aspect wide, so on 1280x720 (aspect 16/9) the right edge is at
// x = 8.8889 and on 1024x768 (aspect 4/3) at x = 6.6667; the top edge is at y = 5 on both.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/input/trace_digest.h"
#include "tests/support/harness.h"

namespace playtree::testing {
namespace {

struct Placement {
  const char* object;
  const char* size;
  Vec3 position;  // relative to the parent, as dumped
  Vec3 scale;
};

// clang-format off
const Placement kPlacements[] = {
  // Defaults: the screen centre, keeping z; aspect x 1.0 on all three axes.
  {"Defaults", "1280x720", {0, 0, 2}, {1.777778f, 1.777778f, 1.777778f}},
  {"Defaults", "1024x768", {0, 0, 2}, {1.333333f, 1.333333f, 1.333333f}},
  // A quarter across, three quarters up: x = -0.25 x 2 x 5 x aspect, y = 2.5. Percentage scale:
  // (right edge x 0.1, top edge x 0.2, z kept).
  {"Corner", "1280x720", {-4.444444f, 2.5f, 2}, {0.8888889f, 1, 7}},
  {"Corner", "1024x768", {-3.333333f, 2.5f, 2}, {0.6666667f, 1, 7}},
  {"CornerEveryFrame", "1280x720", {-4.444444f, 2.5f, 2}, {0.8888889f, 1, 7}},
  {"CornerEveryFrame", "1024x768", {-3.333333f, 2.5f, 2}, {0.6666667f, 1, 7}},
  // Scale only: aspect x 0.5 overwrites z too.
  {"HalfAspect", "1280x720", {1, 2, 3}, {0.8888889f, 0.8888889f, 0.8888889f}},
  {"HalfAspect", "1024x768", {1, 2, 3}, {0.6666667f, 0.6666667f, 0.6666667f}},
  // Position only: the lower-right corner.
  {"MoveOnly", "1280x720", {8.888889f, -5, 3}, {2, 2, 2}},
  {"MoveOnly", "1024x768", {6.666667f, -5, 3}, {2, 2, 2}},
  {"Off", "1280x720", {1, 2, 3}, {2, 2, 2}},
  {"Off", "1024x768", {1, 2, 3}, {2, 2, 2}},
  {"OffEveryFrame", "1280x720", {1, 2, 3}, {2, 2, 2}},
  {"OffEveryFrame", "1024x768", {1, 2, 3}, {2, 2, 2}},
  // Through a camera at (2, 1): the centre is (2, 1) and its offset adds to the percentage scale:
  // ((2 + 8.8889) x 0.1, (1 + 5) x 0.1, z kept).
  {"Shifted", "1280x720", {2, 1, 4}, {1.088889f, 0.6f, 3}},
  {"Shifted", "1024x768", {2, 1, 4}, {0.8666667f, 0.6f, 3}},
  // A child of a parent at (1, 1, 5) scaled 2: world (0, 0) keeping world z 6 is local
  // (-0.5, -0.5, 0.5); the scale is its own.
  {"Child", "1280x720", {-0.5f, -0.5f, 0.5f}, {1.777778f, 1.777778f, 1.777778f}},
  {"Child", "1024x768", {-0.5f, -0.5f, 0.5f}, {1.333333f, 1.333333f, 1.333333f}},
};
// clang-format on

void expectNear(const nlohmann::json& dumped, Vec3 expected, const char* what) {
  SCOPED_TRACE(what);
  ASSERT_EQ(dumped.size(), 3u);
  EXPECT_NEAR(dumped[0].get<float>(), expected.x, 1e-4);
  EXPECT_NEAR(dumped[1].get<float>(), expected.y, 1e-4);
  EXPECT_NEAR(dumped[2].get<float>(), expected.z, 1e-4);
}

void PrintTo(const Placement& p, std::ostream* out) { *out << p.object << " on " << p.size; }

class Layout : public ::testing::TestWithParam<Placement> {};

TEST_P(Layout, PlacesAndScalesByTheScreen) {
  const Placement& p = GetParam();
  RunResult run = runHeadless(
      {"--content", PLAYTREE_FIXTURES "/input_layout", "--scene", "Layout", "--size", p.size, "--frames", "2"});
  ASSERT_EQ(run.status, 0);
  const nlohmann::json* object = dumpedObject(run.dump, p.object);
  ASSERT_NE(object, nullptr);
  expectNear((*object)["position"], p.position, "position");
  expectNear((*object)["scale"], p.scale, "scale");
}

INSTANTIATE_TEST_SUITE_P(Screens, Layout, ::testing::ValuesIn(kPlacements), [](const auto& info) {
  std::string size = info.param.size;
  return std::string(info.param.object) + "_" + size.substr(0, size.find('x'));
});

// UPDATE follows a change of screen and undoes moves made by others; AWAKE acted once.
TEST(LayoutModes, EveryFrameFollowsTheScreenAndOnceDoesNot) {
  Harness h(PLAYTREE_FIXTURES "/input_layout", Platform::Linux, 1280, 720);
  ASSERT_TRUE(h.open("Layout"));
  h.frame();
  h.engine().setScreenSize(1024, 768);
  h.find("CornerEveryFrame")->setLocalPosition({9, 9, 9});
  h.frame();
  Object& every = *h.find("CornerEveryFrame");
  Object& once = *h.find("Corner");
  EXPECT_NEAR(every.localPosition().x, -3.333333f, 1e-4);
  EXPECT_NEAR(every.localPosition().y, 2.5f, 1e-4);
  EXPECT_NEAR(every.localPosition().z, 9, 1e-4);  // z is never touched
  EXPECT_NEAR(every.localScale().x, 0.6666667f, 1e-4);
  EXPECT_NEAR(once.localPosition().x, -4.444444f, 1e-4);
  EXPECT_NEAR(once.localScale().x, 0.8888889f, 1e-4);
}

// A corner control that keeps to the safe area stays clear of a notch: its fractions are of the
// screen within the insets; one that does not ask keeps to the whole screen.
TEST(LayoutModes, KeepingToTheSafeAreaLeavesTheInsetsClear) {
  TempContent content{{{"scenes/S.json", R"({"objects": [
    {"id": "cam", "name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "size": 5}]},
    {"name": "Safe", "components": [{"type": "Responsive", "responsiveMode": "UPDATE", "doScale": false,
      "keepToSafeArea": true, "xposfrac": 0, "yposfrac": 1}]},
    {"name": "Whole", "components": [{"type": "Responsive", "responsiveMode": "UPDATE", "doScale": false,
      "xposfrac": 0, "yposfrac": 1}]}]})"}}};
  Harness h(content.root(), Platform::Android, 1280, 720);
  ASSERT_TRUE(h.open("S"));
  h.frame();
  EXPECT_NEAR(h.find("Safe")->localPosition().x, -8.888889f, 1e-4);  // no insets: the corner itself
  // 72 pixels a side on the left, 36 at the top: a tenth and a twentieth of the 720-pixel height
  // (10 units high), so 1 unit right and 0.5 down.
  h.engine().setSafeArea({72, 36, 0, 0});
  h.frame();
  EXPECT_NEAR(h.find("Safe")->localPosition().x, -7.888889f, 1e-4);
  EXPECT_NEAR(h.find("Safe")->localPosition().y, 4.5f, 1e-4);
  EXPECT_NEAR(h.find("Whole")->localPosition().x, -8.888889f, 1e-4);
  EXPECT_NEAR(h.find("Whole")->localPosition().y, 5, 1e-4);
  // Insets beyond half the screen, or not numbers, are clamped.
  h.engine().setSafeArea({5000, std::nanf(""), -3, 0});
  h.frame();
  EXPECT_NEAR(h.find("Safe")->localPosition().x, 0, 1e-4);
  EXPECT_NEAR(h.find("Safe")->localPosition().y, 5, 1e-4);
}

TEST(LayoutModes, WithoutACameraTheObjectStaysAndTheSceneSaysWhy) {
  TempContent content{{{"scenes/S.json", R"({"objects": [
    {"name": "Lost", "position": [1, 2, 3], "components": [{"type": "Responsive", "responsiveMode": "UPDATE"}]},
    {"name": "Idle", "position": [1, 2, 3], "components": [{"type": "Responsive", "isEnabled": false}]}]})"}}};
  Harness h(content.root());
  ASSERT_TRUE(h.open("S"));
  h.frames(2);
  EXPECT_EQ(h.find("Lost")->localPosition(), (Vec3{1, 2, 3}));
  EXPECT_EQ(h.find("Lost")->localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(logTexts(h.trace(), "error"),
            Texts{"\"scenes/S.json\": object \"Lost\", component \"Responsive\", field \"cam\": no camera (set one or "
                  "add a main camera); the object is left as it is"});
}

}  // namespace
}  // namespace playtree::testing
