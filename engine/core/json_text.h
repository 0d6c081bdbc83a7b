#pragma once
// JSON as text that is always valid UTF-8: bytes of a text that are not UTF-8 (from a hand-edited
// scene or a script's object name) become U+FFFD rather than stopping the write.
#include <string>

#include <nlohmann/json.hpp>

namespace playtree {

template <class Json>
std::string jsonText(const Json& value, int indent = -1) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace playtree
