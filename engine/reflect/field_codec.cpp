/*
 * Turns JSON values into component fields and back, with the field's kind choosing the C++ type on
 * both sides. Decoding reads a simdjson element and answers with a text: empty means the field was
 * set, anything else says what was wrong. Object ids go through the caller's resolver, and a
 * binding that names no object gets the given owner. Encoding builds nlohmann values in shapes the
 * decoder mostly takes back, with empty assets and gone objects written as null.
 */
#include "engine/reflect/field_codec.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "engine/core/number_text.h"

namespace playtree {
namespace {

using json = nlohmann::json;
using simdjson::dom::element;
using simdjson::dom::element_type;

// The cast is unchecked: T must be the type the field really has. The switches in decodeField and
// encodeField hold that pairing, so a kind must use the same T in both.
template <class T>
T& at(const FieldInfo& f, Component& c) {
  return *static_cast<T*>(f.address(c));
}

bool isNumber(element v) {
  auto t = v.type();
  return t == element_type::INT64 || t == element_type::UINT64 || t == element_type::DOUBLE;
}

// Call it only after isNumber: the default branch converts whatever is left as a double, and
// simdjson reports a wrong type there as an error.
double toDouble(element v) {
  switch (v.type()) {
    case element_type::INT64:
      return static_cast<double>(std::int64_t(v));
    case element_type::UINT64:
      return static_cast<double>(std::uint64_t(v));
    default:
      return double(v);
  }
}

const std::string kOutOfRange = "a number beyond the range of a float";

// False for a number a float cannot hold (converting it would be undefined).
bool toFloat(element v, float& out) {
  double d = toDouble(v);
  // Written as a negated <= so that NaN, which fails every comparison, is refused too. 1e39 is
  // refused here, and `out` keeps its old value.
  if (!(std::abs(d) <= std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(d);
  return true;
}

// An empty text, or what is wrong: `shape` names the expected list.
std::string readFloats(element v, float* out, std::size_t n, const char* shape) {
  simdjson::dom::array list;
  // The length is checked before the loop, which is what keeps out[i++] within the caller's n
  // floats. A later bad item leaves `out` partly written, so callers pass a local array and copy
  // it to the field only on success.
  if (v.get_array().get(list) || list.size() != n) return std::string("expected ") + shape;
  std::size_t i = 0;
  for (element item : list) {
    if (!isNumber(item)) return std::string("expected ") + shape;
    if (!toFloat(item, out[i++])) return kOutOfRange;
  }
  return {};
}

// The upper bound is exclusive because 2147483647 has no float of its own: it would round to
// 2147483648, which an int cannot hold. NaN fails both comparisons.
bool fitsInt(float f) { return f >= -2147483648.0f && f < 2147483648.0f; }

// Only for an element already known to be a string. It copies, since the view points into the
// parser's memory.
std::string textOf(element v) { return std::string(std::string_view(v)); }

std::string expected(const char* what) { return std::string("expected ") + what; }

// Null clears the reference, while an id the resolver does not know is an error and leaves `out`
// as it was.
std::string decodeReference(element v, const IdResolver& resolve, ObjectRef& out) {
  if (v.is_null()) {
    out = {};
    return {};
  }
  if (!v.is_string()) return expected("an object id (a text) or null");
  auto found = resolve(textOf(v));
  if (!found) return "no object has the id \"" + textOf(v) + "\"";
  out = *found;
  return {};
}

std::string decodeAsset(element v, AssetPath& out) {
  if (v.is_null()) {
    out = {};
    return {};
  }
  if (!v.is_string()) return expected("an asset path (a text) or null");
  out.path = textOf(v);
  return {};
}

// A list whose items `decodeItem` reads one by one; `what` names the list expected. The first item
// it refuses is the error.
template <class T, class DecodeItem>
std::string decodeList(element v, const char* what, std::vector<T>& out, DecodeItem decodeItem) {
  simdjson::dom::array list;
  if (v.get_array().get(list)) return expected(what);
  // Decoding replaces the old list, it does not add to it. When an item is refused, the items
  // before it stay in `out`.
  out.clear();
  for (element item : list) {
    T value;
    if (auto error = decodeItem(item, value); !error.empty()) return error;
    out.push_back(value);
  }
  return {};
}

std::string decodeSprite(element v, Sprite& out) {
  // Cleared first, so that a rect from an earlier value does not outlive a plain path or null.
  out = {};
  if (v.is_null()) return {};
  if (v.is_string()) {
    out.path = textOf(v);
    return {};
  }
  element path, rect;
  if (!v.is_object() || v["path"].get(path) || !path.is_string())
    return expected("a picture path, or {\"path\": ..., \"rect\": [x, y, w, h]}");
  out.path = textOf(path);
  // A missing rect is fine and leaves the sprite without one, but a rect that is present must be
  // four numbers; null is refused.
  if (!v["rect"].get(rect)) {
    float r[4];
    if (auto error = readFloats(rect, r, 4, "\"rect\": [x, y, w, h]"); !error.empty()) return error;
    if (!fitsInt(r[0]) || !fitsInt(r[1]) || !fitsInt(r[2]) || !fitsInt(r[3]))
      return "\"rect\": a number beyond the range of a pixel";
    // Fractions are cut toward zero: 10.7 becomes 10 and -0.5 becomes 0.
    out.rect = Sprite::Rect{int(r[0]), int(r[1]), int(r[2]), int(r[3])};
  }
  return {};
}

std::string decodeBindings(element v, const IdResolver& resolve, ObjectRef owner, std::vector<Binding>& out) {
  simdjson::dom::array list;
  if (v.get_array().get(list)) return expected("a list of bindings");
  out.clear();
  for (element b : list) {
    element component, operation, object;
    if (!b.is_object() || b["component"].get(component) || !component.is_string() || b["operation"].get(operation) ||
        !operation.is_string())
      return expected("bindings {\"object\": id, \"component\": type, \"operation\": name}");
    // The owner stands in when "object" is absent. An explicit null is different: decodeReference
    // then sets the target to none.
    Binding binding{owner, textOf(component), Name(std::string_view(operation))};
    if (!b["object"].get(object)) {
      if (auto error = decodeReference(object, resolve, binding.object); !error.empty()) return error;
    }
    out.push_back(std::move(binding));
  }
  return {};
}

std::string decodeEnum(const FieldInfo& f, Component& c, element v) {
  std::int32_t& slot = at<std::int32_t>(f, c);
  if (v.type() == element_type::INT64 || v.type() == element_type::UINT64) {
    // simdjson uses UINT64 only for values above the signed 64-bit maximum, so the cast wraps them
    // to negatives and the range check below refuses them: 9223372036854775808 turns into the
    // lowest int64.
    std::int64_t n = v.type() == element_type::INT64 ? std::int64_t(v) : static_cast<std::int64_t>(std::uint64_t(v));
    if (n < 0 || n >= static_cast<std::int64_t>(f.enumNames.size())) return "enumeration value out of range";
    slot = static_cast<std::int32_t>(n);
    return {};
  }
  if (v.is_string()) {
    std::string_view name(v);
    // The match is exact, case included, and the index of the name is what gets stored.
    for (std::size_t i = 0; i < f.enumNames.size(); ++i)
      if (f.enumNames[i] == name) {
        slot = static_cast<std::int32_t>(i);
        return {};
      }
    std::string names;
    for (auto& n : f.enumNames) names += (names.empty() ? "" : ", ") + n;
    return "unknown value \"" + std::string(name) + "\" (one of " + names + ")";
  }
  return expected("an enumeration name or number");
}

}  // namespace

// JSON numbers are doubles here, and widening 0.19f directly would give 0.18999999761581421. Going
// through the short text gives the double nearest to 0.19.
nlohmann::json jsonNumber(float value) {
  // The shortest text that reads back as the same float, so 0.19f dumps as 0.19.
  return std::strtod(shortestText(value).c_str(), nullptr);
}

// After an error, single values such as numbers, vectors, references and enumerations are
// unchanged, but lists, bindings and sprites are filled in place and may be left empty or half
// read.
std::string decodeField(const FieldInfo& f, Component& c, element v, const IdResolver& resolve, ObjectRef owner) {
  switch (f.kind) {
    case FieldKind::Bool:
      if (!v.is_bool()) return expected("true or false");
      at<bool>(f, c) = bool(v);
      return {};
    case FieldKind::Int: {
      // The type decides, not the value: 3.0 is a DOUBLE and is refused even though it is whole.
      if (v.type() != element_type::INT64 && v.type() != element_type::UINT64) return expected("an integer");
      // UINT64 is tested first because such a value does not fit the int64 conversions that
      // follow.
      if (v.type() == element_type::UINT64 || std::int64_t(v) < std::numeric_limits<std::int32_t>::min() ||
          std::int64_t(v) > std::numeric_limits<std::int32_t>::max())
        return "integer out of range";
      at<std::int32_t>(f, c) = static_cast<std::int32_t>(std::int64_t(v));
      return {};
    }
    case FieldKind::Float:
      if (!isNumber(v)) return expected("a number");
      return toFloat(v, at<float>(f, c)) ? std::string() : kOutOfRange;
    case FieldKind::Text:
      if (v.is_null()) at<std::string>(f, c).clear();
      else if (!v.is_string()) return expected("a text");
      else at<std::string>(f, c) = textOf(v);
      return {};
    case FieldKind::Vec2: {
      float xy[2];
      if (auto error = readFloats(v, xy, 2, "[x, y]"); !error.empty()) return error;
      at<Vec2>(f, c) = {xy[0], xy[1]};
      return {};
    }
    case FieldKind::Vec3: {
      float xyz[3];
      if (auto error = readFloats(v, xyz, 3, "[x, y, z]"); !error.empty()) return error;
      at<Vec3>(f, c) = {xyz[0], xyz[1], xyz[2]};
      return {};
    }
    case FieldKind::Color: {
      float rgba[4];
      if (auto error = readFloats(v, rgba, 4, "[r, g, b, a]"); !error.empty()) return error;
      at<Color>(f, c) = {rgba[0], rgba[1], rgba[2], rgba[3]};
      return {};
    }
    case FieldKind::Enum:
      return decodeEnum(f, c, v);
    case FieldKind::Object:
    // A component reference is stored as a handle to its object, so both kinds read and write
    // alike.
    case FieldKind::ComponentRef:
      return decodeReference(v, resolve, at<ObjectRef>(f, c));
    case FieldKind::ObjectList:
      return decodeList(v, "a list of object ids", at<std::vector<ObjectRef>>(f, c), [&](element item, ObjectRef& ref) {
        return decodeReference(item, resolve, ref);
      });
    case FieldKind::Asset:
      return decodeAsset(v, at<AssetPath>(f, c));
    case FieldKind::AssetList:
      return decodeList(v, "a list of asset paths", at<std::vector<AssetPath>>(f, c), decodeAsset);
    case FieldKind::Sprite:
      return decodeSprite(v, at<Sprite>(f, c));
    case FieldKind::Bindings:
      return decodeBindings(v, resolve, owner, at<std::vector<Binding>>(f, c));
    case FieldKind::Name:
    case FieldKind::Message:
      if (v.is_null()) at<Name>(f, c) = Name();
      else if (!v.is_string()) return expected("a text");
      else at<Name>(f, c) = Name(std::string_view(v));
      return {};
  }
  return "unsupported field";
}

// A destroyed object's handle resolves to nothing and is written as null. Objects made at run time
// have no file id and are written by name, and the text does not show which of the two it is.
json encodeReference(const ObjectRef& ref) {
  const Object* o = ref.get();
  if (!o) return nullptr;
  return o->fileId.empty() ? json(o->name) : json(o->fileId);
}

json encodeField(const FieldInfo& f, Component& c) {
  switch (f.kind) {
    case FieldKind::Bool:
      return at<bool>(f, c);
    case FieldKind::Int:
      return at<std::int32_t>(f, c);
    case FieldKind::Float:
      return jsonNumber(at<float>(f, c));
    case FieldKind::Text:
      return at<std::string>(f, c);
    case FieldKind::Vec2:
      return json::array({jsonNumber(at<Vec2>(f, c).x), jsonNumber(at<Vec2>(f, c).y)});
    case FieldKind::Vec3: {
      Vec3 v = at<Vec3>(f, c);
      return json::array({jsonNumber(v.x), jsonNumber(v.y), jsonNumber(v.z)});
    }
    case FieldKind::Color: {
      Color v = at<Color>(f, c);
      return json::array({jsonNumber(v.r), jsonNumber(v.g), jsonNumber(v.b), jsonNumber(v.a)});
    }
    case FieldKind::Enum: {
      std::int32_t v = at<std::int32_t>(f, c);
      // A stored value outside the names is written as its bare number, so a dump still shows it;
      // decodeEnum would refuse that number.
      if (v >= 0 && static_cast<std::size_t>(v) < f.enumNames.size()) return f.enumNames[static_cast<std::size_t>(v)];
      return v;
    }
    case FieldKind::Object:
    case FieldKind::ComponentRef:
      return encodeReference(at<ObjectRef>(f, c));
    case FieldKind::ObjectList: {
      json list = json::array();
      for (auto& ref : at<std::vector<ObjectRef>>(f, c)) list.push_back(encodeReference(ref));
      return list;
    }
    case FieldKind::Asset: {
      auto& a = at<AssetPath>(f, c);
      return a.empty() ? json(nullptr) : json(a.path);
    }
    case FieldKind::AssetList: {
      json list = json::array();
      for (auto& a : at<std::vector<AssetPath>>(f, c)) list.push_back(a.empty() ? json(nullptr) : json(a.path));
      return list;
    }
    case FieldKind::Sprite: {
      auto& s = at<Sprite>(f, c);
      if (s.empty()) return nullptr;
      if (!s.rect) return s.path;
      // nlohmann makes an object of a braced list when every item is a pair that starts with a
      // text, as here; the four integers inside become an array.
      return {{"path", s.path}, {"rect", {s.rect->x, s.rect->y, s.rect->w, s.rect->h}}};
    }
    case FieldKind::Bindings: {
      json list = json::array();
      for (auto& b : at<std::vector<Binding>>(f, c))
        list.push_back(
            {{"object", encodeReference(b.object)}, {"component", b.component}, {"operation", b.operation.text()}});
      return list;
    }
    case FieldKind::Name:
    case FieldKind::Message:
      return at<Name>(f, c).text();
  }
  return nullptr;
}

}  // namespace playtree
