/*
 * Reads a JSON file whole and gives checked access to its values. The typed readers for fields go
 * through `member`, so a wrong container, a missing key and a wrong type each end in a
 * ContentError that starts with the caller's `where`.
 */
#include "tools/content/json_file.h"

#include <fstream>
#include <sstream>

namespace playtree::content {

Json readJsonFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(file.string() + ": cannot be read");
  std::ostringstream text;
  // An empty file leaves the text empty; the parser refuses that, so it is reported as invalid
  // JSON.
  text << in.rdbuf();
  try {
    return Json::parse(text.str());
  } catch (const Json::parse_error& error) {
    throw ContentError(file.string() + ": not valid JSON (" + error.what() + ")");
  }
}

// Returns a reference into `object`, which must outlive it; do not pass a temporary.
const Json& member(const Json& object, const std::string& key, const std::string& where) {
  if (!object.is_object()) throw ContentError(where + ": expected an object");
  auto found = object.find(key);
  if (found == object.end()) throw ContentError(where + ": \"" + key + "\" is missing");
  return *found;
}

std::string textMember(const Json& object, const std::string& key, const std::string& where) {
  const Json& value = member(object, key, where);
  if (!value.is_string()) throw ContentError(where + ": \"" + key + "\" must be a text");
  return value.get<std::string>();
}

// A number written with a fraction, even 3.0, is a float to the parser and is refused.
int intMember(const Json& object, const std::string& key, const std::string& where) {
  const Json& value = member(object, key, where);
  if (!value.is_number_integer()) throw ContentError(where + ": \"" + key + "\" must be an integer");
  return value.get<int>();
}

const Json& arrayMember(const Json& object, const std::string& key, const std::string& where) {
  const Json& value = member(object, key, where);
  if (!value.is_array()) throw ContentError(where + ": \"" + key + "\" must be a list");
  return value;
}

std::string textItem(const Json& item, const std::string& where) {
  if (!item.is_string()) throw ContentError(where + ": expected a text, not " + item.dump());
  return item.get<std::string>();
}

double numberItem(const Json& list, std::size_t index, const std::string& where) {
  // The order of the tests matters: the index is checked before the element is touched. The
  // message counts from 1, so index 0 is reported as position 1.
  if (!list.is_array() || index >= list.size() || !list[index].is_number())
    throw ContentError(where + ": expected a number at position " + std::to_string(index + 1) + " of " + list.dump());
  return list[index].get<double>();
}

}  // namespace playtree::content
