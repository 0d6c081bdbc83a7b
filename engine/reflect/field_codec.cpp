#include "engine/reflect/field_codec.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace playtree {
namespace {

using json = nlohmann::json;

template <class T>
T& at(const FieldInfo& f, Component& c) {
  return *static_cast<T*>(f.address(c));
}

bool readFloats(const json& v, float* out, std::size_t n) {
  if (!v.is_array() || v.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (!v[i].is_number()) return false;
    out[i] = v[i].get<float>();
  }
  return true;
}

std::string expected(const char* what) { return std::string("expected ") + what; }

std::string decodeReference(const json& v, const IdResolver& resolve, ObjectRef& out) {
  if (v.is_null()) {
    out = {};
    return {};
  }
  if (!v.is_string()) return expected("an object id (a text) or null");
  auto found = resolve(v.get<std::string>());
  if (!found) return "no object has the id \"" + v.get<std::string>() + "\"";
  out = *found;
  return {};
}

std::string decodeAsset(const json& v, AssetPath& out) {
  if (v.is_null()) {
    out = {};
    return {};
  }
  if (!v.is_string()) return expected("an asset path (a text) or null");
  out.path = v.get<std::string>();
  return {};
}

std::string decodeSprite(const json& v, Sprite& out) {
  out = {};
  if (v.is_null()) return {};
  if (v.is_string()) {
    out.path = v.get<std::string>();
    return {};
  }
  if (!v.is_object() || !v.contains("path") || !v["path"].is_string())
    return expected("a picture path, or {\"path\": ..., \"rect\": [x, y, w, h]}");
  out.path = v["path"].get<std::string>();
  if (v.contains("rect")) {
    float r[4];
    if (!readFloats(v["rect"], r, 4)) return expected("\"rect\": [x, y, w, h]");
    out.rect = Sprite::Rect{int(r[0]), int(r[1]), int(r[2]), int(r[3])};
  }
  return {};
}

std::string decodeBindings(const json& v, const IdResolver& resolve, ObjectRef owner, std::vector<Binding>& out) {
  if (!v.is_array()) return expected("a list of bindings");
  out.clear();
  for (const json& b : v) {
    if (!b.is_object() || !b.contains("component") || !b["component"].is_string() || !b.contains("operation") ||
        !b["operation"].is_string())
      return expected("bindings {\"object\": id, \"component\": type, \"operation\": name}");
    Binding binding{owner, b["component"].get<std::string>(), Name(b["operation"].get<std::string>())};
    if (b.contains("object")) {
      if (auto error = decodeReference(b["object"], resolve, binding.object); !error.empty()) return error;
    }
    out.push_back(std::move(binding));
  }
  return {};
}

std::string decodeEnum(const FieldInfo& f, Component& c, const json& v) {
  std::int32_t& slot = at<std::int32_t>(f, c);
  if (v.is_number_integer()) {
    slot = v.get<std::int32_t>();
    return {};
  }
  if (v.is_string()) {
    for (std::size_t i = 0; i < f.enumNames.size(); ++i)
      if (f.enumNames[i] == v.get<std::string>()) {
        slot = static_cast<std::int32_t>(i);
        return {};
      }
    std::string names;
    for (auto& n : f.enumNames) names += (names.empty() ? "" : ", ") + n;
    return "unknown value \"" + v.get<std::string>() + "\" (one of " + names + ")";
  }
  return expected("an enumeration name or number");
}

}  // namespace

nlohmann::json jsonNumber(float value) {
  // The shortest text that reads back as the same float, so 0.19f dumps as 0.19.
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  if (ec != std::errc()) return static_cast<double>(value);
  return std::strtod(std::string(text, end).c_str(), nullptr);
}

std::string decodeField(const FieldInfo& f, Component& c, const json& v, const IdResolver& resolve, ObjectRef owner) {
  switch (f.kind) {
    case FieldKind::Bool:
      if (!v.is_boolean()) return expected("true or false");
      at<bool>(f, c) = v.get<bool>();
      return {};
    case FieldKind::Int:
      if (!v.is_number_integer()) return expected("an integer");
      if (v.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
          v.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())
        return "integer out of range";
      at<std::int32_t>(f, c) = v.get<std::int32_t>();
      return {};
    case FieldKind::Float:
      if (!v.is_number()) return expected("a number");
      at<float>(f, c) = v.get<float>();
      return {};
    case FieldKind::Text:
      if (v.is_null()) at<std::string>(f, c).clear();
      else if (!v.is_string()) return expected("a text");
      else at<std::string>(f, c) = v.get<std::string>();
      return {};
    case FieldKind::Vec2: {
      float xy[2];
      if (!readFloats(v, xy, 2)) return expected("[x, y]");
      at<Vec2>(f, c) = {xy[0], xy[1]};
      return {};
    }
    case FieldKind::Vec3: {
      float xyz[3];
      if (!readFloats(v, xyz, 3)) return expected("[x, y, z]");
      at<Vec3>(f, c) = {xyz[0], xyz[1], xyz[2]};
      return {};
    }
    case FieldKind::Color: {
      float rgba[4];
      if (!readFloats(v, rgba, 4)) return expected("[r, g, b, a]");
      at<Color>(f, c) = {rgba[0], rgba[1], rgba[2], rgba[3]};
      return {};
    }
    case FieldKind::Enum: return decodeEnum(f, c, v);
    case FieldKind::Object:
    case FieldKind::ComponentRef: return decodeReference(v, resolve, at<ObjectRef>(f, c));
    case FieldKind::ObjectList: {
      if (!v.is_array()) return expected("a list of object ids");
      auto& list = at<std::vector<ObjectRef>>(f, c);
      list.clear();
      for (const json& item : v) {
        ObjectRef ref;
        if (auto error = decodeReference(item, resolve, ref); !error.empty()) return error;
        list.push_back(ref);
      }
      return {};
    }
    case FieldKind::Asset: return decodeAsset(v, at<AssetPath>(f, c));
    case FieldKind::AssetList: {
      if (!v.is_array()) return expected("a list of asset paths");
      auto& list = at<std::vector<AssetPath>>(f, c);
      list.clear();
      for (const json& item : v) {
        AssetPath asset;
        if (auto error = decodeAsset(item, asset); !error.empty()) return error;
        list.push_back(asset);
      }
      return {};
    }
    case FieldKind::Sprite: return decodeSprite(v, at<Sprite>(f, c));
    case FieldKind::Bindings: return decodeBindings(v, resolve, owner, at<std::vector<Binding>>(f, c));
  }
  return "unsupported field";
}

json encodeReference(const ObjectRef& ref) {
  const Object* o = ref.get();
  if (!o) return nullptr;
  return o->fileId.empty() ? json(o->name) : json(o->fileId);
}

json encodeField(const FieldInfo& f, Component& c) {
  switch (f.kind) {
    case FieldKind::Bool: return at<bool>(f, c);
    case FieldKind::Int: return at<std::int32_t>(f, c);
    case FieldKind::Float: return jsonNumber(at<float>(f, c));
    case FieldKind::Text: return at<std::string>(f, c);
    case FieldKind::Vec2: return json::array({jsonNumber(at<Vec2>(f, c).x), jsonNumber(at<Vec2>(f, c).y)});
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
      if (v >= 0 && static_cast<std::size_t>(v) < f.enumNames.size()) return f.enumNames[static_cast<std::size_t>(v)];
      return v;
    }
    case FieldKind::Object:
    case FieldKind::ComponentRef: return encodeReference(at<ObjectRef>(f, c));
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
      return {{"path", s.path}, {"rect", {s.rect->x, s.rect->y, s.rect->w, s.rect->h}}};
    }
    case FieldKind::Bindings: {
      json list = json::array();
      for (auto& b : at<std::vector<Binding>>(f, c))
        list.push_back({{"object", encodeReference(b.object)}, {"component", b.component}, {"operation", b.operation.text()}});
      return list;
    }
  }
  return nullptr;
}

}  // namespace playtree
