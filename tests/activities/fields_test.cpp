// Every activity component's scene fields: names (misspellings included) in declaration order,
// a new component's defaults, the types that component references expect, and a scene that sets
// each field reading back the same through the dump.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/register_types.h"
#include "engine/reflect/field_codec.h"
#include "tests/activities/scene_text.h"
#include "tests/support/harness.h"

namespace playtree::testing {
namespace {

using json = nlohmann::json;
using Fields = std::vector<std::pair<std::string, json>>;

// An unset reference, whether to an object, a component or a clip, is expected as JSON null, while
// an unset list is expected as an empty array. The two don't compare equal, so they can't be
// swapped in the tables below.
const json kNone = nullptr;
const json kZero3 = {0, 0, 0};
const json kZero2 = {0, 0};
const json kClear = {0, 0, 0, 0};

// Used for both DragDropMatchingItem and DragDropMatchingItem1 in kTypes, so a field added to,
// moved in or dropped from just one of the two types needs separate tables.
const Fields kControllerFields = {
    {"startDraging", false},
    {"clickedOnDest", false},
    {"currentMatchingItem", kNone},
    {"matchDone", false},
    {"clickPoint", kZero3},
    {"offset", kZero3},
    {"youWin", kNone},
    {"audioSource", kNone},
    {"youWinAnimator", kNone},
    {"celebration", kNone},
    {"dragOrder", 0},
    {"dragScale", 1.0},
    {"tapToPlace", false},
    {"chosenItem", kNone},
};

// Read in two ways: as the expected defaults of Manager, and as the list of names from which the
// scene test below picks the fields ending in InitialPos and Correct. Renaming a field here
// therefore changes what that test writes into its scene.
const Fields kManagerFields = {
    {"glava", kNone},
    {"chovka", kNone},
    {"tqlo", kNone},
    {"opaska", kNone},
    {"krak", kNone},
    {"krak2", kNone},
    {"glavablack", kNone},
    {"chovkablack", kNone},
    {"tqloblack", kNone},
    {"opaskablack", kNone},
    {"krakblack", kNone},
    {"krak2black", kNone},
    {"glavaInitialPos", kZero2},
    {"chovkaInitialPos", kZero2},
    {"tqloInitialPos", kZero2},
    {"opaskaInitialPos", kZero2},
    {"krakInitialPos", kZero2},
    {"krak2InitialPos", kZero2},
    {"source", kNone},
    {"correct", json::array()},
    {"incorrect", kNone},
    {"glavaCorrect", false},
    {"chovkaCorrect", false},
    {"tqloCorrect", false},
    {"opaskaCorrect", false},
    {"krakCorrect", false},
    {"krak2Correct", false},
    {"LevelManager", kNone},
    {"DUCK", kNone},
    {"celebration", kNone},
    {"pickAudioClip", kNone},
    {"dragOrder", 0},
    {"dragScale", 1},
};

// One registered type with the fields a newly made component must show.
struct TypeCase {
  // Also becomes the test's name suffix, so it has to be unique in the table and hold only
  // characters GoogleTest accepts there: letters, digits and underscores.
  const char* type;
  // A vector of pairs, because a plain JSON object sorts its keys and would lose the declaration
  // order being checked.
  Fields fields;
};

// GoogleTest finds this by argument-dependent lookup and prints the type's name for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.type; }

// Copies the two shared tables while it is initialised, so it has to stay below them in the file.
// An empty list, as for Matching, is a check too: the type must be registered and have no fields.
const std::vector<TypeCase> kTypes = {
    {"MatchingItem",
     {{"dragAudioClip", kNone},
      {"dropAudioClip", kNone},
      {"id", 0},
      {"connected", false},
      {"itemType", "SOURCE"},
      {"missAudioClip", kNone}}},
    {"Matching", {}},
    {"DragDropMatchingItem", kControllerFields},
    {"DragDropMatchingItem1", kControllerFields},
    {"FollowTarget",
     {{"traget", json::array()},
      {"tragetDistanceOffset", 0.1},
      {"reachedTarget", false},
      {"isRunning", true},
      {"stopFollowAfterReachTarget", false},
      {"speed", 10},
      {"followX", false},
      {"followY", false},
      {"followZ", false},
      {"tragetIndex", 0},
      {"xpos", 0},
      {"ypos", 0},
      {"zpos", 0},
      {"smoothDampVelocity", 0},
      {"followMethod", "LERP"}}},
    {"Brush", {{"currentColor", kClear}, {"reach", kZero2}}},
    {"BrushColor", {{"value", kClear}}},
    {"FillingHandler",
     {{"audioSource", kNone},
      {"fillAudioClip", kNone},
      {"brush", kNone},
      {"Postion", kZero3},
      {"celebration", kNone},
      {"pickAudioClip", kNone},
      {"partReach", 0.0},
      {"pickedMark", kNone},
      {"pickedScale", 1.0},
      {"brushWaits", false}}},
    {"Manager", kManagerFields},
    {"Celebration",
     {{"activity", ""},
      {"winSound", kNone},
      {"prize", kNone},
      {"fadeTag", ""},
      {"onWin", nlohmann::json::array()},
      {"celebrated", false}}},
};

class Registered : public ::testing::TestWithParam<TypeCase> {
 protected:
  // Runs before each parameter's test, so every case looks its type up in a freshly filled
  // registry.
  void SetUp() override { activities::registerActivityTypes(registry); }
  TypeRegistry registry;
};

// Makes a component through the registry's own factory and encodes its fields in registered order,
// so both the registration and the initial values are tested.
TEST_P(Registered, FieldsInOrderWithTheirDefaults) {
  const TypeCase& c = GetParam();
  const TypeInfo* type = registry.find(c.type);
  ASSERT_NE(type, nullptr);
  auto component = type->make();
  Fields actual;
  for (const FieldInfo& f : type->fields) actual.emplace_back(f.name, encodeField(f, *component));
  // Vector equality covers count, order, names and values at once: an extra, missing or swapped
  // field fails. JSON numbers compare by value, so a table entry of 10 matches an encoded 10.0.
  EXPECT_EQ(actual, c.fields);
}

INSTANTIATE_TEST_SUITE_P(Activities, Registered, ::testing::ValuesIn(kTypes), [](const auto& info) {
  return std::string(info.param.type);
});

// A plain TEST, which doesn't use the fixture above and so fills its own registry. The
// parameterised cases run under the prefix Activities/, which keeps the two suites apart.
TEST(Registered, ComponentReferencesNameTheTypeTheyExpect) {
  TypeRegistry registry;
  activities::registerActivityTypes(registry);
  const std::vector<std::tuple<const char*, const char*, const char*>> refs = {
      {"DragDropMatchingItem", "audioSource", "AudioPlayer"},
      {"DragDropMatchingItem", "youWinAnimator", "AnimationController"},
      {"DragDropMatchingItem1", "audioSource", "AudioPlayer"},
      {"FillingHandler", "audioSource", "AudioPlayer"},
      {"FillingHandler", "brush", "Brush"},
      {"Manager", "source", "AudioPlayer"},
  };
  for (auto [type, field, expected] : refs) {
    const FieldInfo* f = registry.find(type)->field(field);
    // The lines below dereference the field, so a missing one has to end the test here.
    ASSERT_NE(f, nullptr) << type << "." << field;
    EXPECT_EQ(f->kind, FieldKind::ComponentRef) << type << "." << field;
    EXPECT_EQ(f->componentType, expected) << type << "." << field;
  }
}

TEST(Registered, TheManagerOffersItsTwelveOperationsWithoutArguments) {
  TypeRegistry registry;
  activities::registerActivityTypes(registry);
  std::vector<std::string> names;
  for (const OperationInfo& op : registry.find("Manager")->operations) {
    names.push_back(op.name.text());
    EXPECT_EQ(op.arity, 0);
  }
  // The order counts as well as the names: six parts, each with its Drag operation directly before
  // its Drop.
  EXPECT_EQ(names,
            (std::vector<std::string>{"DragGlava",
                                      "DropGlava",
                                      "DragChovka",
                                      "DropChovka",
                                      "DragTqlo",
                                      "DropTqlo",
                                      "DragOpaska",
                                      "DropOpaska",
                                      "DragKrak",
                                      "DropKrak",
                                      "DragKrak2",
                                      "DropKrak2"}));
}

// Values a scene may give, other than the defaults, with the dump after the start scene's load
// (no frame has run, so nothing has been filled in yet).
TEST(SceneFields, EveryFieldIsSetFromTheSceneAndDumped) {
  // Each value differs from the default in kTypes, for example isRunning false against true, so a
  // field the loader ignored would dump its default and fail. The fractions are exact in binary
  // and survive storage as float.
  const json follower = {{"type", "FollowTarget"},
                         {"traget", {"a", "b"}},
                         {"tragetDistanceOffset", 0.25},
                         {"reachedTarget", true},
                         {"isRunning", false},
                         {"stopFollowAfterReachTarget", true},
                         {"speed", 3.5},
                         {"followX", true},
                         {"followY", true},
                         {"followZ", true},
                         {"tragetIndex", 1},
                         {"xpos", 1},
                         {"ypos", 2},
                         {"zpos", 3},
                         {"smoothDampVelocity", -0.5},
                         {"followMethod", "SMOOTH_STEP"}};
  const json record = {{"type", "MatchingItem"},
                       {"dragAudioClip", "sounds/a.wav"},
                       {"dropAudioClip", "sounds/b.wav"},
                       {"id", 7},
                       {"connected", true},
                       {"itemType", "DESTINATION"}};
  const json controller = {{"type", "DragDropMatchingItem1"},
                           {"startDraging", true},
                           {"clickedOnDest", true},
                           {"currentMatchingItem", "a"},
                           {"matchDone", true},
                           {"clickPoint", {1, 2, 5}},
                           {"offset", {0.5, -0.5, 5}},
                           {"youWin", "sounds/w.wav"},
                           {"audioSource", "cam"},
                           {"youWinAnimator", "b"}};
  const json filling = {{"type", "FillingHandler"},
                        {"audioSource", "cam"},
                        {"fillAudioClip", "sounds/f.wav"},
                        {"brush", "b"},
                        {"Postion", {1, 2, -5}}};
  // Not const, because the loop and the two assignments below add more fields.
  json manager = {{"type", "Manager"},
                  {"source", "cam"},
                  {"correct", {"sounds/y1.wav", "sounds/y2.wav"}},
                  {"incorrect", "sounds/n.wav"},
                  {"LevelManager", "a"},
                  {"DUCK", "b"}};
  // The search is case-sensitive: glavaCorrect matches "Correct" and becomes true, but the clip
  // fields correct and incorrect don't match and keep the values given above.
  for (const auto& [name, value] : kManagerFields)
    if (name.find("InitialPos") != std::string::npos) manager[name] = {4, 5};
    else if (name.find("Correct") != std::string::npos) manager[name] = true;
  manager["glava"] = "a";
  manager["krak2black"] = "b";
  const std::vector<json> components = {follower,
                                        record,
                                        controller,
                                        filling,
                                        manager,
                                        {{"type", "Brush"}, {"currentColor", {0.25, 0.5, 0.75, 1}}},
                                        {{"type", "BrushColor"}, {"value", {1, 0.5, 0, 1}}},
                                        {{"type", "Matching"}}};
  // These two objects give the ids "a" and "b" used by the references above something to point at.
  json objects = json::array({{{"id", "a"}, {"name", "A"}}, {{"id", "b"}, {"name", "B"}}});
  json holder = {{"name", "Holder"}, {"components", components}};
  objects.push_back(holder);
  std::string text = objects.dump();
  // Strips the array's outer brackets, leaving a comma-separated run of objects for sceneWith:
  // "[x,y]" has 5 characters, and the 3 from index 1 are "x,y".
  TempContent content({{"scenes/Fields.json", sceneWith(text.substr(1, text.size() - 2))}});
  auto run = runHeadless({"--content", content.root().string(), "--scene", "Fields", "--frames", "0"});
  ASSERT_EQ(run.status, 0);
  // Holder carries one component of each type, so looking it up by type is unambiguous.
  for (const json& expected : components) {
    SCOPED_TRACE(expected["type"].get<std::string>());
    const json* dumped = dumpedComponent(run.dump, "Holder", expected["type"]);
    ASSERT_NE(dumped, nullptr);
    // Compares just the keys written into the scene, "type" among them. Fields left out there are
    // not looked at.
    for (auto& [field, value] : expected.items()) EXPECT_EQ((*dumped)[field], value) << field;
  }
}

}  // namespace
}  // namespace playtree::testing
