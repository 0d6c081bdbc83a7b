/*
 * Builds a scene's objects and components from its file in passes that share one LoadState. The
 * reader first makes the whole object tree and attaches components with their fields unset; then
 * the fields are decoded, and last the bindings are resolved. Fields wait for the whole tree
 * because one may name, by id, an object further down the file. The first error in structure or
 * fields ends the load, and load() then takes the staged objects out again. It calls no onLoaded
 * or onCreate itself: createComponents does that as a separate step on the staged list.
 */
#include "engine/scene/scene_loader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include <simdjson.h>
#include <nlohmann/json.hpp>

#include "engine/reflect/field_codec.h"
#include "engine/runtime/engine.h"

namespace playtree {
namespace {

using simdjson::dom::element;

// Small enough for a 32-bit long (at most 2,147,483,647), to which the error text casts it.
constexpr double kMaxCoordinate = 1e9;

// A component that is attached but has no fields set yet, with the JSON entry they will come from.
// The entry points into the parsed document and does not own its data.
struct PendingComponent {
  ObjectRef owner;
  Component* component;
  simdjson::dom::object entry;
};

struct LoadState {
  std::string file;
  std::unordered_map<std::string_view, ObjectRef> ids;  // views into the parsed document
  std::vector<PendingComponent> components;
  // The caller's list, filled in file order with each parent before its children.
  std::vector<ObjectRef>* staged;
};

using Problem = std::optional<ContentProblem>;

ContentProblem fileError(const LoadState& s, std::string text) { return {s.file, "", "", "", std::move(text)}; }

SceneLoad failed(ContentProblem problem) { return {{std::move(problem)}, {}}; }

// A problem of an object's own key or of one of its components, before it knows its place.
ContentProblem fieldProblem(std::string field, std::string text) {
  return {"", "", "", std::move(field), std::move(text)};
}

// Fills in only the file and the object; the component and field stay as the reporting code set
// them.
ContentProblem placed(const LoadState& s, const Object& o, ContentProblem p) {
  p.file = s.file;
  p.object = o.name;
  return p;
}

// An empty text, or what is wrong with the [x, y, z] (or [x, y]).
std::string readVec3(element v, Vec3& out) {
  simdjson::dom::array list;
  // A simdjson get() returns an error code, so here and in the tests below a true result means
  // failure.
  if (v.get_array().get(list) || (list.size() != 2 && list.size() != 3)) return "expected [x, y, z]";
  // Starting from the caller's values keeps z when only two numbers are given: with the defaults
  // readKey passes, the scale [2, 3] becomes (2, 3, 1) and the position [2, 3] becomes (2, 3, 0).
  float xyz[3] = {out.x, out.y, out.z};
  std::size_t i = 0;
  for (element n : list) {
    double d;
    if (n.get_double().get(d)) return "expected [x, y, z]";
    // Beyond this a world position or scale is no longer a place on any screen.
    if (!(std::abs(d) <= kMaxCoordinate)) return "a number beyond " + std::to_string(static_cast<long>(kMaxCoordinate));
    xyz[i++] = static_cast<float>(d);
  }
  out = {xyz[0], xyz[1], xyz[2]};
  return {};
}

// The key naming a component's type: "type", or "component" for a type that has a field called
// "type" of its own (as bindings name a component type).
std::string_view typeKeyOf(simdjson::dom::object entry) {
  // When "component" is present it names the type, and a "type" key beside it is then read as an
  // ordinary field.
  return entry.at_key("component").error() ? "type" : "component";
}

// Reads a document simdjson refused once more, to say where it is broken: the line and column,
// and the field whose value is bad (a number out of range names its field).
class SyntaxProbe : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit SyntaxProbe(const std::string& text) : text_(text) {}
  std::string describe() {
    // The two parsers may disagree: if this one accepts the text there is no position to tell, and
    // the general wording is used.
    if (nlohmann::json::sax_parse(text_, this) && message_.empty()) return "not valid JSON";
    return message_;
  }
  // Each handler returns true to read on; false stops the parse, so the first problem met is the
  // one described.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t value, const string_t& text) override {
    // Integers beyond 64 bits arrive here as floats; simdjson refuses them, as any overflow.
    bool integral = text.find_first_of(".eE") == string_t::npos;
    // For example, 18446744073709551616, one more than 64 bits hold, has no point or exponent and
    // is reported, while 1e300 is finite and passes.
    if (std::isfinite(value) && !integral) return true;
    message_ = fieldText() + "the number " + text + " is out of range";
    return false;
  }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t& key) override {
    // Stays set after the value and even after its object ends, so a syntax error is laid to the
    // last key read before it.
    key_ = key;
    return true;
  }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) override {
    std::size_t line = 1 + std::count(text_.begin(), text_.begin() + std::min(position, text_.size()), '\n');
    constexpr int kNumberOverflow = 406;  // nlohmann's id for a number no double holds
    message_ = "line " + std::to_string(line) + ": " + fieldText() +
               (e.id == kNumberOverflow ? "the number " + token + " is out of range" : e.what());
    return false;
  }

 private:
  std::string fieldText() const { return key_.empty() ? "" : "field \"" + key_ + "\": "; }
  // Not a copy, so the text must outlive the probe.
  const std::string& text_;
  std::string key_;
  std::string message_;
};

}  // namespace

namespace detail {

// Kept out of the unnamed namespace because World and Engine name this class as a friend; a class
// of the same name in there would be a different type, without access to adopt and attach.
class SceneObjectReader {
 public:
  SceneObjectReader(Engine& engine, LoadState& state) : engine_(engine), s_(state) {}

  // Makes one object, then its children by recursion. Whatever their order in the file, plain keys
  // are applied first, then components, then children. On a problem it returns at once and leaves
  // what it has made in the world, for load() to clear away.
  Problem read(element entry, ObjectRef parent) {
    simdjson::dom::object fields;
    if (entry.get_object().get(fields)) return fileError(s_, "an object entry is not a JSON object");
    std::string_view name;
    // Read ahead of the other keys because problems are reported by object name. Without one, the
    // id is the only hint, printed as raw JSON since it may not be a text either.
    if (fields["name"].get_string().get(name)) {
      element id;
      return fileError(s_,
                       std::string("an object has no \"name\" text") +
                           (fields["id"].get(id) ? "" : " (id " + simdjson::minify(id) + ")"));
    }
    auto object = std::make_unique<Object>();
    object->name = std::string(name);
    ObjectRef ref = engine_.adopt(std::move(object), parent);
    // Listed before anything else can fail, so that a half-read object is also found by the
    // cleanup in load().
    s_.staged->push_back(ref);
    Object& o = *ref.get();

    element components, children;
    bool hasComponents = false, hasChildren = false;
    for (auto [key, value] : fields) {
      if (key == "components") {
        components = value, hasComponents = true;
      } else if (key == "children") {
        children = value, hasChildren = true;
      } else if (Problem problem = readKey(key, value, o)) {
        return placed(s_, o, *problem);
      }
    }
    // Checked after the loop, since "space" may come after "referenceSize" in the file.
    if (o.referenceSize.x > 0 && !o.screenSpace)
      return placed(s_, o, fieldProblem("referenceSize", "only a screen-space object (\"space\": \"screen\") has one"));
    if (hasComponents) {
      simdjson::dom::array list;
      if (components.get_array().get(list)) return placed(s_, o, fieldProblem("components", "expected a list"));
      for (element c : list)
        if (Problem problem = readComponent(o, c)) return placed(s_, o, *problem);
    }
    if (hasChildren) {
      simdjson::dom::array list;
      if (children.get_array().get(list)) return placed(s_, o, fieldProblem("children", "expected a list"));
      // A child's problem is passed on as it is: the inner call has already placed it, and placing
      // it again would name the parent instead.
      for (element child : list)
        if (Problem problem = read(child, ref)) return problem;
    }
    return std::nullopt;
  }

 private:
  // Applies one plain key to the object. A key it does not know is an error, so a misspelt one
  // stops the load instead of being ignored.
  Problem readKey(std::string_view key, element value, Object& o) {
    if (key == "name") return std::nullopt;
    if (key == "id") {
      std::string_view id;
      if (value.get_string().get(id)) return fieldProblem("id", "expected a text");
      // One map serves the whole file, so an id must be unique across all objects, not just among
      // siblings.
      if (!s_.ids.emplace(id, o.self()).second)
        return fieldProblem("id", "the id \"" + std::string(id) + "\" is used twice");
      o.fileId = std::string(id);
      return std::nullopt;
    }
    if (key == "tag") {
      std::string_view tag;
      if (value.get_string().get(tag)) return fieldProblem("tag", "expected a text");
      o.tag = Name(tag);
      return std::nullopt;
    }
    if (key == "active") {
      bool active;
      if (value.get_bool().get(active)) return fieldProblem("active", "expected true or false");
      o.setActive(active);
      return std::nullopt;
    }
    if (key == "position" || key == "scale") {
      Vec3 v = key == "scale" ? Vec3{1, 1, 1} : Vec3{};
      if (auto error = readVec3(value, v); !error.empty()) return fieldProblem(std::string(key), error);
      key == "scale" ? o.setLocalScale(v) : o.setLocalPosition(v);
      return std::nullopt;
    }
    if (key == "space") {
      std::string_view space;
      if (value.get_string().get(space) || (space != "screen" && space != "world"))
        return fieldProblem("space", "expected \"screen\" or \"world\"");
      o.screenSpace = space == "screen";
      return std::nullopt;
    }
    if (key == "referenceSize") {
      Vec3 v;
      simdjson::dom::array list;
      // The length is tested here because readVec3 would also accept three numbers.
      if (value.get_array().get(list) || list.size() != 2 || !readVec3(value, v).empty() || v.x <= 0 || v.y <= 0)
        return fieldProblem("referenceSize", "expected [width, height], both above 0");
      o.referenceSize = {v.x, v.y};
      return std::nullopt;
    }
    // What a dump adds from the drawn layout, so a dump reads back as a scene; it sets nothing.
    if (key == "screenRect") return std::nullopt;
    return fieldProblem(std::string(key), "unknown field");
  }

  Problem readComponent(Object& o, element entry) {
    simdjson::dom::object fields;
    if (entry.get_object().get(fields)) return fileError(s_, "a component has no \"type\" text");
    const std::string_view typeKey = typeKeyOf(fields);
    std::string_view typeName;
    if (fields.at_key(typeKey).get_string().get(typeName))
      return fileError(s_, "a component has no \"" + std::string(typeKey) + "\" text");
    const TypeInfo* type = engine_.types().find(typeName);
    if (!type) return ContentProblem{"", "", std::string(typeName), "", "unknown component type"};
    // Every key is checked against the type now, which is why setFields can use the result of
    // type.field(key) without a null test.
    for (auto [key, value] : fields)
      if (key != typeKey && !type->field(key))
        return ContentProblem{"", "", type->name, std::string(key), "unknown field"};
    std::unique_ptr<Component> component = type->make();
    Component* raw = component.get();
    engine_.attach(o, std::move(component), *type);
    // The bare pointer stays good when the object's component list grows, because the list holds
    // owning pointers and the component itself does not move.
    s_.components.push_back({o.self(), raw, fields});
    return std::nullopt;
  }

  Engine& engine_;
  LoadState& s_;
};

}  // namespace detail

namespace {

Problem setFields(const LoadState& s, const PendingComponent& pending) {
  IdResolver resolve = [&](const std::string& id) -> std::optional<ObjectRef> {
    // An unknown id gives nothing instead of an empty reference, so the decoder can tell the two
    // apart.
    auto found = s.ids.find(id);
    if (found == s.ids.end()) return std::nullopt;
    return found->second;
  };
  const TypeInfo& type = pending.component->type();
  const std::string_view typeKey = typeKeyOf(pending.entry);
  for (auto [key, value] : pending.entry) {
    if (key == typeKey) continue;
    const FieldInfo* field = type.field(key);
    std::string error = decodeField(*field, *pending.component, value, resolve, pending.owner);
    if (!error.empty()) return ContentProblem{s.file, pending.owner->name, type.name, std::string(key), error};
  }
  return std::nullopt;
}

// Every binding of the component, resolved once: each one naming no type, a type its object does
// not carry, or an operation its type lacks is named, one a line, so a check of a pack sees all.
// Only a type that does not exist keeps the scene from loading; the others are warnings, and the
// binding does nothing.
void resolveBindings(const TypeRegistry& types, const LoadState& s, const PendingComponent& pending, SceneLoad& load) {
  const TypeInfo& type = pending.component->type();
  for (const FieldInfo& field : type.fields) {
    if (field.kind != FieldKind::Bindings) continue;
    // The cast holds only because of the kind test above. Bindings are taken by reference, so what
    // resolve() stores in them stays with the component.
    for (Binding& binding : *static_cast<std::vector<Binding>*>(field.address(*pending.component))) {
      auto [problem, blocksLoad] = types.resolve(binding);
      if (problem.empty()) continue;
      (blocksLoad ? load.errors : load.warnings)
          .push_back({s.file, pending.owner->name, type.name, field.name, std::move(problem)});
    }
  }
}

SceneLoad readScene(Engine& engine, const std::string& text, LoadState& state) {
  // Owns the memory behind the ids and the pending entries, so it has to live through all the
  // passes below. After this function returns, those views in the state must not be read.
  simdjson::dom::parser parser;
  element doc;
  if (auto error = parser.parse(text).get(doc)) {
    if (error == simdjson::DEPTH_ERROR)
      return failed(
          fileError(state, "objects and lists nest deeper than " + std::to_string(parser.max_depth()) + " levels"));
    // The second, slower reading happens only for a refused text; a good scene is parsed once.
    return failed(fileError(state, "malformed JSON: " + SyntaxProbe(text).describe()));
  }
  simdjson::dom::array objects;
  // Other keys at the top level are ignored, so a dump, which has "scene" beside "objects", can be
  // read back.
  if (!doc.is_object() || doc["objects"].get_array().get(objects))
    return failed(fileError(state, "expected {\"objects\": [...]}"));
  detail::SceneObjectReader reader(engine, state);
  for (element entry : objects)
    if (Problem problem = reader.read(entry, {})) return failed(*problem);
  // Stops at the first bad field, unlike the binding pass below, which goes through all components
  // and collects what it finds.
  for (const PendingComponent& pending : state.components)
    if (Problem problem = setFields(state, pending)) return failed(*problem);
  SceneLoad load;
  for (const PendingComponent& pending : state.components) resolveBindings(engine.types(), state, pending, load);
  return load;
}

}  // namespace

SceneLoad SceneLoader::load(const std::filesystem::path& file,
                            const std::string& scenePath,
                            std::vector<ObjectRef>& staged) {
  LoadState state{"scenes/" + scenePath + ".json", {}, {}, &staged};
  std::ifstream in(file, std::ios::binary);
  if (!in) return failed(fileError(state, "the file cannot be read"));
  std::stringstream text;
  text << in.rdbuf();
  SceneLoad result = readScene(engine_, text.str(), state);
  // Warnings alone leave the scene in place. On errors only staged objects without a parent are
  // buried directly, as bury() takes their descendants along, and the list is emptied so the
  // caller keeps no references to them.
  if (!result.errors.empty()) {
    for (ObjectRef ref : staged)
      if (Object* o = ref.get(); o && !o->parent()) engine_.bury(*o);
    engine_.flushGraveyard();
    staged.clear();
  }
  return result;
}

// One line for each problem, with the line break put before all but the first; no problems give an
// empty text.
std::string loadErrorText(const std::vector<ContentProblem>& problems) {
  std::string text;
  for (const ContentProblem& p : problems) text += (text.empty() ? "" : "\n") + ("load error in " + describe(p));
  return text;
}

// Two full passes, so every staged component has had its onLoaded before the first of them gets
// its onCreate, and may rely on that in other objects too.
void SceneLoader::createComponents(const std::vector<ObjectRef>& staged) {
  for (ObjectRef ref : staged)
    if (Object* o = ref.get())
      for (std::size_t i = 0; i < o->components().size(); ++i) engine_.load(*o->components()[i]);
  for (ObjectRef ref : staged) {
    Object* o = ref.get();
    // Looked up again in this pass, since hooks have run since the first one and the object may be
    // gone.
    if (!o) continue;
    // Walks by index and asks the size each time, because onCreate may add components to this same
    // object. One added through addComponent is already created, and create() passes over it.
    for (std::size_t i = 0; i < o->components().size(); ++i) engine_.create(*o->components()[i]);
  }
}

}  // namespace playtree
