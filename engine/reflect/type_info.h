#pragma once
// What the engine knows of a component type: its scene name, how to make one, its scene-settable
// fields and its operations. Each type describes itself with a TypeBuilder next to its class.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/names.h"
#include "engine/objects/component.h"
#include "engine/reflect/field_types.h"

namespace playtree {

enum class FieldKind {
  Bool,
  Int,
  Float,
  Text,
  Vec2,
  Vec3,
  Color,
  Enum,
  Object,
  ObjectList,
  ComponentRef,
  Asset,
  AssetList,
  Sprite,
  Bindings,
  Name,     // a text interned when the scene loads (a tag, a parameter), compared as an integer
  Message,  // a Name that a component sends as a message: some type must have the operation
};

struct FieldInfo {
  std::string name;
  FieldKind kind;
  std::function<void*(Component&)> address;
  std::vector<std::string> enumNames;  // Enum: value i is named enumNames[i]
  std::string componentType;           // ComponentRef: the type the referenced object should carry
};

struct OperationInfo {
  Name name;
  int arity = 0;  // 0, or 1 object argument
  std::function<void(Component&, ObjectRef)> invoke;
};

struct TypeInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> make;
  bool hasFrameStep = true;  // false when the class keeps Component's empty onFrame
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;

  const FieldInfo* field(std::string_view fieldName) const;
  const OperationInfo* operation(Name opName) const;
};

namespace detail {
// The kind of each member type, a row each.
// clang-format off
template <class M> struct FieldKindOf;
template <> struct FieldKindOf<bool> { static constexpr FieldKind kind = FieldKind::Bool; };
template <> struct FieldKindOf<std::int32_t> { static constexpr FieldKind kind = FieldKind::Int; };
template <> struct FieldKindOf<float> { static constexpr FieldKind kind = FieldKind::Float; };
template <> struct FieldKindOf<std::string> { static constexpr FieldKind kind = FieldKind::Text; };
template <> struct FieldKindOf<Vec2> { static constexpr FieldKind kind = FieldKind::Vec2; };
template <> struct FieldKindOf<Vec3> { static constexpr FieldKind kind = FieldKind::Vec3; };
template <> struct FieldKindOf<Color> { static constexpr FieldKind kind = FieldKind::Color; };
template <> struct FieldKindOf<ObjectRef> { static constexpr FieldKind kind = FieldKind::Object; };
template <> struct FieldKindOf<std::vector<ObjectRef>> { static constexpr FieldKind kind = FieldKind::ObjectList; };
template <> struct FieldKindOf<AssetPath> { static constexpr FieldKind kind = FieldKind::Asset; };
template <> struct FieldKindOf<std::vector<AssetPath>> { static constexpr FieldKind kind = FieldKind::AssetList; };
template <> struct FieldKindOf<Sprite> { static constexpr FieldKind kind = FieldKind::Sprite; };
template <> struct FieldKindOf<std::vector<Binding>> { static constexpr FieldKind kind = FieldKind::Bindings; };
template <> struct FieldKindOf<Name> { static constexpr FieldKind kind = FieldKind::Name; };
// clang-format on
}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(std::string name) {
    info_.name = std::move(name);
    info_.make = [] { return std::make_unique<T>(); };
    // A class that declares no onFrame of its own inherits the empty one: the loop can skip it.
    info_.hasFrameStep = !std::is_same_v<decltype(&T::onFrame), void (Component::*)()>;
  }

  template <class M>
  TypeBuilder& field(std::string name, M T::*member) {
    info_.fields.push_back({std::move(name), detail::FieldKindOf<M>::kind, addressOf(member), {}, {}});
    return *this;
  }

  template <class C>
  TypeBuilder& field(std::string name, ComponentRef<C> T::*member, std::string componentType) {
    info_.fields.push_back({std::move(name), FieldKind::ComponentRef, addressOf(member), {}, std::move(componentType)});
    return *this;
  }

  // A message the component sends: loading a scene fails when no component type could receive it.
  TypeBuilder& message(std::string name, Name T::*member) {
    info_.fields.push_back({std::move(name), FieldKind::Message, addressOf(member), {}, {}});
    return *this;
  }

  // Enumerations are stored as 32-bit integers and named in scene files by enumNames.
  template <class E>
  requires std::is_enum_v<E> TypeBuilder& field(std::string name, E T::*member, std::vector<std::string> enumNames) {
    static_assert(sizeof(E) == sizeof(std::int32_t));
    info_.fields.push_back({std::move(name), FieldKind::Enum, addressOf(member), std::move(enumNames), {}});
    return *this;
  }

  TypeBuilder& operation(std::string_view name, void (T::*method)()) {
    info_.operations.push_back({Name(name), 0, [method](Component& c, ObjectRef) { (static_cast<T&>(c).*method)(); }});
    return *this;
  }

  TypeBuilder& operation(std::string_view name, void (T::*method)(ObjectRef)) {
    info_.operations.push_back(
        {Name(name), 1, [method](Component& c, ObjectRef arg) { (static_cast<T&>(c).*method)(arg); }});
    return *this;
  }

  // For families of classes sharing one implementation: an operation given as a callable.
  TypeBuilder& operation(std::string_view name, std::function<void(T&)> call) {
    info_.operations.push_back({Name(name), 0, [call](Component& c, ObjectRef) { call(static_cast<T&>(c)); }});
    return *this;
  }

  TypeInfo build() { return std::move(info_); }

 private:
  template <class M>
  static std::function<void*(Component&)> addressOf(M T::*member) {
    return [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
  }
  TypeInfo info_;
};

}  // namespace playtree
