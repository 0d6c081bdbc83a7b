// Duck assembly on the fixture duck, a screen-space layer in pixels. Glava (the head) starts at
// (120, 600) with its silhouette at (700, 520); Tqlo (the body) starts at (120, 300) with its
// silhouette at (600, 380, 30), 30 pixels deep; Opaska (the tail) starts at (280, 600, 7) with its
// silhouette at (450, 420); Krak (a leg) starts at (280, 450) with its silhouette at (560, 240).
// Each part's pointer events are bound to its pair of Manager operations.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/duck_manager.h"
#include "engine/core/random.h"
#include "tests/activities/scene_text.h"
#include "tests/support/harness.h"

namespace playtree::testing {
namespace {

using activities::Manager;
using json = nlohmann::json;

// Exercises the duck puzzle in two ways: headless runs driven by a pointer script, whose dump and
// trace are read afterwards, and in-process scenes, where parts are moved by hand and the
// Manager's operations are sent by name. Either way a drop is judged by the part's end position,
// its flag and the clip played. The order of the success clips matters, because the seeded test
// indexes this list with the same draws as the engine.
const std::vector<std::string> kSuccessClips = {
    "sounds/duck-yes-1.wav", "sounds/duck-yes-2.wav", "sounds/duck-yes-3.wav"};

// One press, move and release. The flag is the Manager field to look up in the dump, and endsAt is
// JSON because it is compared with the dumped position as it stands.
struct DropCase {
  const char* name;
  const char* part;
  const char* flag;
  Vec2 press, release;
  json endsAt;
  bool hit;
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

// The snap limit is exclusive: 750 − 700 = 50 misses, 749.99 hits. Krak is pressed 40 pixels right
// of and 40 above its centre and released at (560, 200), 40 from its silhouette, so it hits. Had
// the grip offset been kept, it would stand at (520, 160), about 89 away, and miss.
const std::vector<DropCase> kDropCases = {
    {"ExactlyFiftyAwayMisses", "Glava", "glavaCorrect", {120, 600}, {750, 520}, {120, 600, 0}, false},
    {"JustUnderFiftyHits", "Glava", "glavaCorrect", {120, 600}, {749.99f, 520}, {700, 520, 0}, true},
    // (640, 380, 0) to (600, 380, 30): √(40² + 30²) = 50.
    {"TheDepthCountsInTheDistance", "Tqlo", "tqloCorrect", {120, 300}, {640, 380}, {120, 300, 0}, false},
    {"AHitTakesTheSilhouettesDepth", "Tqlo", "tqloCorrect", {120, 300}, {639.99f, 380}, {600, 380, 30}, true},
    {"AMissReturnsToTheStartAtDepthZero", "Opaska", "opaskaCorrect", {280, 600}, {900, 900}, {280, 600, 0}, false},
    {"APressOffCentreStillDropsTheReferencePoint", "Krak", "krakCorrect", {320, 490}, {560, 200}, {560, 240, 0}, true},
};

class Drops : public ::testing::TestWithParam<DropCase> {};

TEST_P(Drops, SnapOrGoBackWithTheirSound) {
  const DropCase& c = GetParam();
  // std::to_string writes six decimals, so 749.99 reaches the script as 749.989990 and stays below
  // the limit instead of being rounded up to 750.
  auto at = [](Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
  std::string script =
      "5 mouse down " + at(c.press) + "\n6 mouse move " + at(c.release) + "\n7 mouse up " + at(c.release) + "\n";
  auto run = runHeadless(
      {"--content", fixture("activities_duck"), "--scene", "Duck", "--frames", "10", "--size", "1000x1000"}, script);
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ((*dumpedObject(run.dump, c.part))["position"], c.endsAt);
  const json& manager = *dumpedComponent(run.dump, "Manager", "Manager");
  EXPECT_EQ(manager[c.flag], c.hit);
  auto sounds = select(run.trace, "sound");
  // Stops the test here on a wrong count, since the first element is read next.
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0]["frame"], 7);
  EXPECT_EQ(sounds[0]["object"], "Manager");
  std::string clip = sounds[0]["clip"];
  // The clip of a hit is drawn at random, so membership in the list is enough here; RandomClip
  // checks the draw itself.
  bool success = std::find(kSuccessClips.begin(), kSuccessClips.end(), clip) != kSuccessClips.end();
  EXPECT_EQ(success, c.hit) << clip;
  // Needed beside the check above: on a miss, an unknown clip would also count as "not a success"
  // and pass that one.
  EXPECT_EQ(clip == "sounds/duck-no.wav", !c.hit) << clip;
  // The silhouette is never hidden.
  EXPECT_EQ((*dumpedObject(run.dump, std::string(c.part) + "Black"))["active"], true);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Duck, Drops, ::testing::ValuesIn(kDropCases), [](const auto& info) {
  return std::string(info.param.name);
});

// Opens the scene and runs one frame before each test body. The seed is a constructor argument
// because the harness takes it when it is built.
class DuckScene : public ::testing::Test {
 protected:
  explicit DuckScene(std::uint32_t seed = 1) : h(fixture("activities_duck"), Platform::Linux, 1000, 1000, seed) {}
  void SetUp() override {
    ASSERT_TRUE(h.open("Duck"));
    h.frame();
  }
  Manager& manager() { return *h.find("Manager")->get<Manager>(); }
  // Sends the operation straight to the Manager without any pointer event, so a drop can be tried
  // with no drag before it.
  void call(const char* operation) { h.engine().send(h.find("Manager")->self(), Name(operation), {}, true); }
  // Lists the clips in trace order, so the last element is the latest sound.
  std::vector<std::string> clips() {
    std::vector<std::string> out;
    for (auto& s : h.events("sound")) out.push_back(s["clip"]);
    return out;
  }
  Harness h;
};

TEST_F(DuckScene, StartPositionsAreTakenBeforeTheFirstFrameWithoutTheirDepth) {
  EXPECT_EQ(manager().glavaInitialPos.x, 120);
  EXPECT_EQ(manager().glavaInitialPos.y, 600);
  EXPECT_EQ(manager().opaskaInitialPos.x, 280);
  EXPECT_EQ(manager().opaskaInitialPos.y, 600);
  EXPECT_EQ(manager().krak2InitialPos.y, 300);
}

TEST_F(DuckScene, ADragPutsThePartsReferencePointUnderThePointerAtDepthZero) {
  // With the grip offset kept, the move to (400, 410) would leave the part at (370, 380).
  h.mouseDown(310, 630);  // Opaska, 30 pixels off its centre, at depth 7
  h.mouseMove(400, 410);
  EXPECT_EQ(h.find("Opaska")->worldPosition(), (Vec3{400, 410, 0}));
  h.mouseMove(455, 425);
  EXPECT_EQ(h.find("Opaska")->worldPosition(), (Vec3{455, 425, 0}));
}

TEST_F(DuckScene, ADropWithoutADragJudgesThePartWhereItStands) {
  h.find("Chovka")->setWorldPosition({830, 530, 5});  // √(30² + 30² + 5²) ≈ 42.7 from (800, 500, 0)
  call("DropChovka");
  EXPECT_EQ(h.find("Chovka")->worldPosition(), (Vec3{800, 500, 0}));
  EXPECT_TRUE(manager().chovkaCorrect);
  call("DropOpaska");  // where it started, 7 deep: a miss, back at depth 0
  EXPECT_EQ(h.find("Opaska")->worldPosition(), (Vec3{280, 600, 0}));
  EXPECT_FALSE(manager().opaskaCorrect);
}

// A later miss sends the part home but does not clear its flag: the flag records that the part was
// once placed, not that it is in place now.
TEST_F(DuckScene, APlacedPartMayBeDraggedOffAgainAndKeepsItsFlag) {
  h.find("Glava")->setWorldPosition({700, 520, 0});
  call("DropGlava");
  ASSERT_TRUE(manager().glavaCorrect);
  h.mouseDown(700, 520);
  h.mouseMove(300, 200);
  h.mouseUp(300, 200);
  EXPECT_EQ(h.find("Glava")->worldPosition(), (Vec3{120, 600, 0}));
  EXPECT_TRUE(manager().glavaCorrect);
  EXPECT_EQ(clips().back(), "sounds/duck-no.wav");
}

TEST_F(DuckScene, EachDragOperationMovesOnlyItsOwnPart) {
  const std::vector<std::pair<const char*, const char*>> pairs = {
      {"DragGlava", "Glava"},
      {"DragChovka", "Chovka"},
      {"DragTqlo", "Tqlo"},
      {"DragOpaska", "Opaska"},
      {"DragKrak", "Krak"},
      {"DragKrak2", "Krak2"},
  };
  // The drag operations are called directly below, so the pointer must already stand where the
  // moved part is expected.
  h.mouseMove(900, 100);
  for (std::size_t moved = 0; moved < pairs.size(); ++moved) {
    SCOPED_TRACE(pairs[moved].first);
    std::vector<Vec3> before;
    for (auto& pair : pairs) before.push_back(h.find(pair.second)->worldPosition());
    call(pairs[moved].first);
    for (std::size_t i = 0; i < pairs.size(); ++i)
      EXPECT_EQ(h.find(pairs[i].second)->worldPosition(), i == moved ? (Vec3{900, 100, 0}) : before[i])
          << pairs[i].second;
    // Left at (900, 100), this part would hide a later operation that wrongly moved it there as
    // well.
    h.find(pairs[moved].second)->setWorldPosition(before[moved]);
  }
}

TEST_F(DuckScene, AllSixPlacedIsTheEndOfItWithNothingMore) {
  // The two arrays run in parallel: entry i of one belongs to entry i of the other.
  const char* drops[] = {"DropGlava", "DropChovka", "DropTqlo", "DropOpaska", "DropKrak", "DropKrak2"};
  const char* parts[] = {"Glava", "Chovka", "Tqlo", "Opaska", "Krak", "Krak2"};
  for (int i = 0; i < 6; ++i) {
    Object* part = h.find(parts[i]);
    part->setWorldPosition(h.find(std::string(parts[i]) + "Black")->worldPosition());
    call(drops[i]);
  }
  Manager& m = manager();
  EXPECT_TRUE(m.glavaCorrect && m.chovkaCorrect && m.tqloCorrect && m.opaskaCorrect && m.krakCorrect && m.krak2Correct);
  // Drops the events of the six placements, so whatever the trace holds afterwards comes from the
  // 30 idle frames.
  h.clearTrace();
  h.frames(30);
  EXPECT_TRUE(h.trace().empty());
}

// The fixture's layer given a 1000 x 1000 reference size and shown on a 500 x 500 screen: the
// pointer is taken into reference pixels, so the snap distance stays 50 of them (25 on screen).
std::string fittedDuckScene() {
  std::ifstream in(fixture("activities_duck") + "/scenes/Duck.json");
  nlohmann::json scene = nlohmann::json::parse(in);
  for (auto& o : scene["objects"])
    if (o["name"] == "Duck") o["referenceSize"] = {1000, 1000};
  return scene.dump();
}

class FittedDuck : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.open("Duck"));
    h.frame();
  }
  // Must be declared before the harness: members are built in this order and destroyed in reverse,
  // so the folder exists for as long as the harness uses it.
  TempContent content{{{"scenes/Duck.json", fittedDuckScene()}}};
  Harness h{content.root(), Platform::Linux, 500, 500};
};

TEST_F(FittedDuck, DragsAndSnapsInReferencePixels) {
  const Manager& m = *h.find("Manager")->get<Manager>();
  h.mouseDown(60, 300);  // Glava's start (120, 600), halved
  // 374.9 on screen is 749.8 in reference pixels, 49.8 from the silhouette at 700: just a hit.
  h.mouseMove(374.9f, 260);
  EXPECT_NEAR(h.find("Glava")->worldPosition().x, 749.8f, 1e-3);
  h.mouseUp(374.9f, 260);
  EXPECT_EQ(h.find("Glava")->worldPosition(), (Vec3{700, 520, 0}));
  EXPECT_TRUE(m.glavaCorrect);
  h.mouseDown(140, 225);  // Krak's start (280, 450), halved
  h.mouseMove(305, 120);  // (610, 240): exactly 50 from its silhouette
  h.mouseUp(305, 120);
  EXPECT_EQ(h.find("Krak")->worldPosition(), (Vec3{280, 450, 0}));
  EXPECT_FALSE(m.krakCorrect);
}

struct SeedCase {
  const char* name;
  std::uint32_t seed;
};

void PrintTo(const SeedCase& c, std::ostream* os) { *os << c.name; }

class RandomClip : public DuckScene, public ::testing::WithParamInterface<SeedCase> {
 protected:
  // GetParam is static, so it can be called here before the parameter base has been constructed.
  RandomClip() : DuckScene(GetParam().seed) {}
};

// Hits draw one index each from the engine's generator; a miss draws nothing.
TEST_P(RandomClip, EachHitDrawsFromZeroUpToTheNumberOfClips) {
  // Stays in step with the engine only if it draws exactly when the engine does: once for each hit
  // and not for the misses in between.
  Random replica(GetParam().seed);
  std::vector<std::string> expected;
  for (int round = 0; round < 8; ++round) {
    // About 14.1 from the silhouette at (700, 520), well within the snap distance.
    h.find("Glava")->setWorldPosition({710, 530, 0});
    call("DropGlava");
    // The upper bound is exclusive, giving indices 0 to 2 for the three clips.
    expected.push_back(kSuccessClips[static_cast<std::size_t>(replica.range(0, 3))]);
    // Krak's start is 280 across and 210 down from its silhouette, a distance of 350.
    call("DropKrak");  // at its start: a miss
    expected.push_back("sounds/duck-no.wav");
  }
  EXPECT_EQ(clips(), expected);
}

INSTANTIATE_TEST_SUITE_P(Duck,
                         RandomClip,
                         ::testing::Values(SeedCase{"Seed1", 1}, SeedCase{"Seed7", 7}, SeedCase{"Seed2024", 2024}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fixture's fixed seed makes the 60 draws the same on every run, so the outcome does not vary
// by chance.
TEST_F(DuckScene, OverManyHitsEveryClipIsChosenAndRepeatsHappen) {
  std::vector<int> counts(3);
  bool repeated = false;
  std::string last;
  for (int i = 0; i < 60; ++i) {
    h.find("Glava")->setWorldPosition({700, 520, 0});
    call("DropGlava");
    std::string clip = clips().back();
    // The previous clip starts out empty, so the first hit cannot count as a repeat.
    repeated = repeated || clip == last;
    last = clip;
    ++counts[static_cast<std::size_t>(std::find(kSuccessClips.begin(), kSuccessClips.end(), clip) -
                                      kSuccessClips.begin())];
  }
  for (int n : counts) EXPECT_GT(n, 0);
  EXPECT_TRUE(repeated);
}

TEST_F(DuckScene, WithOneClipEverySuccessPlaysIt) {
  // Replaced after the scene has started, so the drop has to go by the list's current length; with
  // one clip only index 0 is possible.
  manager().correct = {AssetPath{"sounds/only.wav"}};
  for (int i = 0; i < 4; ++i) {
    h.find("Tqlo")->setWorldPosition({600, 380, 30});
    call("DropTqlo");
  }
  EXPECT_EQ(clips(), (std::vector<std::string>(4, "sounds/only.wav")));
}

TEST(DuckDump, ShowsTheLevelPropertiesAsObjectReferences) {
  auto run = runHeadless({"--content", fixture("activities_duck"), "--scene", "Duck", "--frames", "1"});
  ASSERT_EQ(run.status, 0);
  const json& manager = *dumpedComponent(run.dump, "Manager", "Manager");
  // A set object reference is dumped as the object's id, an unset one as null.
  EXPECT_EQ(manager["DUCK"], "duck");
  EXPECT_EQ(manager["LevelManager"], nullptr);
  EXPECT_EQ(manager["krak2InitialPos"], json::array({280, 300}));
}

}  // namespace
}  // namespace playtree::testing
