// The registered types as scene files and dumps see them: each field by name, in declaration
// order, with the value a freshly made component holds, and the enumerations' names.
#include <gtest/gtest.h>

#include "engine/reflect/field_codec.h"
#include "input/button.h"
#include "input/register_types.h"
#include "tests/input/trace_digest.h"
#include "tests/support/harness.h"

namespace playtree::testing {
namespace {

using json = nlohmann::json;

// One expected field. The fresh value is in its encoded form, so an enumeration is given by name
// and an unset reference as null. enumNames stays empty for other fields and is still compared, so
// a field that turns into an enumeration is noticed.
struct Field {
  const char* name;
  json fresh;
  std::vector<std::string> enumNames = {};
};

// One expected type. The order of fields matters, and an empty list, as for PlatformChecker, means
// the type is registered but exposes no field.
struct Registered {
  const char* type;
  std::vector<Field> fields;
};

// clang-format off
const Registered kTypes[] = {
  {"InputsHandler", {
    {"cam", nullptr},
    {"mobile", false},
    {"mouseClickStarted", false},
    {"lastClickedBtn", nullptr},
    {"buttons", json::array()},
    {"eventOb", nullptr},
    {"escapeEventName", ""},
  }},
  {"PlatformChecker", {}},
  {"Button", {
    {"isBegan", false},
    {"type", "NORMAL", {"NORMAL", "TOGGLE"}},
    {"toggleStatus", "ON", {"ON", "OFF"}},
    {"normalIcon", nullptr},
    {"hoverIcon", nullptr},
    {"clickReleaseSFx", nullptr},
    {"message", ""},
    {"resetIconOnRelease", true},
    {"spriteRendererComp", nullptr},
    {"messageObject", nullptr},
    {"holdSeconds", 0.0},
    {"holdRing", nullptr},
    {"holdHint", nullptr},
  }},
  {"Responsive", {
    {"scaleType", "ASPECT_RATIO", {"PERCENTAGE", "ASPECT_RATIO"}},
    {"responsiveMode", "AWAKE", {"AWAKE", "UPDATE"}},
    {"xposfrac", 0.5},
    {"yposfrac", 0.5},
    {"portraitXposfrac", -1.0},
    {"portraitYposfrac", -1.0},
    {"xscalefrac", 0.1},
    {"yscalefrac", 0.1},
    {"aspectfrac", 1.0},
    {"doScale", true},
    {"doTranslate", true},
    {"isEnabled", true},
    {"keepToSafeArea", false},
    {"cam", nullptr},
  }},
};
// clang-format on

void PrintTo(const Registered& s, std::ostream* out) { *out << s.type; }

class Registration : public ::testing::TestWithParam<Registered> {};

TEST_P(Registration, FieldsInOrderWithTheirFreshValues) {
  const Registered& expected = GetParam();
  TypeRegistry registry;
  // The registry starts empty and gets only the input types, so the lookup below depends on
  // nothing an engine might register.
  input::registerInputTypes(registry);
  const TypeInfo* type = registry.find(expected.type);
  ASSERT_NE(type, nullptr);
  // The component is made straight from its type, with no scene loaded, so what it holds comes
  // from its defaults and not from scene data.
  auto fresh = type->make();
  // Stops the test on a different count, because the loop indexes both lists by position and would
  // read past the end of a shorter one.
  ASSERT_EQ(type->fields.size(), expected.fields.size());
  for (std::size_t i = 0; i < expected.fields.size(); ++i) {
    const Field& want = expected.fields[i];
    const FieldInfo& have = type->fields[i];
    SCOPED_TRACE(want.name);
    EXPECT_EQ(have.name, want.name);
    // Encoding goes through the field codec, so the value is checked in the form scene files use:
    // Button's type must come out as "NORMAL", not as a number.
    EXPECT_EQ(encodeField(have, *fresh), want.fresh);
    EXPECT_EQ(have.enumNames, want.enumNames);
  }
}

INSTANTIATE_TEST_SUITE_P(Types, Registration, ::testing::ValuesIn(kTypes), [](const auto& info) {
  return std::string(info.param.type);
});

// A button's own "type" field sits beside "component", which then names the component type.
struct KindCase {
  const char* entry;
  const char* error;  // empty: loads, and the kind is TOGGLE
};

// clang-format off
const KindCase kKinds[] = {
  {R"({"component": "Button", "type": "TOGGLE"})", ""},
  {R"({"component": "Button", "type": 1})", ""},
  {R"({"component": "Button", "type": "SQUARE"})",
   "component \"Button\", field \"type\": unknown value \"SQUARE\" (one of NORMAL, TOGGLE)"},
  {R"({"type": "Button", "toggleStatus": "MAYBE"})",
   "component \"Button\", field \"toggleStatus\": unknown value \"MAYBE\" (one of ON, OFF)"},
  {R"({"component": 3})", "a component has no \"component\" text"},
};
// clang-format on

TEST(ButtonKind, IsSetBesideTheComponentName) {
  // An enumeration may be given by name or by index: with the names NORMAL, TOGGLE, the entry
  // "type": 1 selects TOGGLE. An unknown name, or a "component" that is not text, must keep the
  // scene from opening.
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.entry);
    // Splices the entry in as the sole component of object B, so a failure to open can only come
    // from that entry.
    TempContent content{
        {{"scenes/S.json", std::string(R"({"objects": [{"name": "B", "components": [)") + c.entry + "]}]}"}}};
    Harness h(content.root());
    bool opened = h.open("S");
    EXPECT_EQ(opened, std::string(c.error).empty());
    if (opened) {
      EXPECT_EQ(h.find("B")->get<input::Button>()->type, input::Button::Type::TOGGLE);
    } else {
      auto errors = logTexts(h.trace(), "error");
      // Exactly one error is required, which also guards the errors[0] read below.
      ASSERT_EQ(errors.size(), 1u);
      // Looks for the expected text anywhere in the message, so whatever the log puts around it
      // does not matter.
      EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    }
  }
}

// The dump names the button under "component", so it reads back as a scene.
TEST(ButtonKind, DumpsAsAScene) {
  RunResult run = runHeadless({"--content", PLAYTREE_FIXTURES "/input_buttons", "--scene", "Buttons", "--frames", "1"});
  ASSERT_EQ(run.status, 0);
  // These references point into run.dump, so run has to stay alive while they are used.
  const json& toggle = *dumpedComponent(*dumpedObject(run.dump, "Toggle"), "Button");
  EXPECT_EQ(toggle["component"], "Button");
  EXPECT_EQ(toggle["type"], "TOGGLE");
  // A new button holds ON, so OFF shows that the dump carries the button's own state and not a
  // default.
  EXPECT_EQ(toggle["toggleStatus"], "OFF");
  // Only the dump's objects array goes into the new scene, unedited; the click sound is a
  // four-byte stub at its path.
  TempContent copy{
      {{"scenes/Again.json", json{{"objects", run.dump["objects"]}}.dump()}, {"assets/sounds/click.wav", "RIFF"}}};
  Harness h(copy.root());
  ASSERT_TRUE(h.open("Again")) << logTexts(h.trace(), "error").front();
  // A new button would be NORMAL, so TOGGLE proves the dumped field was read back.
  EXPECT_EQ(h.find("Toggle")->get<input::Button>()->type, input::Button::Type::TOGGLE);
}

}  // namespace
}  // namespace playtree::testing
