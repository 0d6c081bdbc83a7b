#pragma once
// Reading a field from a scene file's JSON and writing it back the same way.
#include <functional>
#include <optional>
#include <string>

#include <simdjson.h>
#include <nlohmann/json.hpp>

#include "engine/reflect/type_info.h"

namespace playtree {

// Finds the object a scene file's id names; none when no object of the file carries it.
using IdResolver = std::function<std::optional<ObjectRef>(const std::string& id)>;

// Sets the field from a scene file's value. On a wrong value returns what is wrong; on success an
// empty text. Scene files are read with simdjson: opening a scene is on the player's path.
std::string decodeField(const FieldInfo& field,
                        Component& component,
                        simdjson::dom::element value,
                        const IdResolver& resolve,
                        ObjectRef owner);

// The field's value as a scene file writes it; references as the object's file id, else its name.
nlohmann::json encodeField(const FieldInfo& field, Component& component);

// A float as JSON, written with the fewest digits that read back as the same float.
nlohmann::json jsonNumber(float value);

// Shared by the codec and the dump.
nlohmann::json encodeReference(const ObjectRef& ref);

}  // namespace playtree
