// Reading the builder's JSON inputs, and the one error type every input problem is reported with.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace playtree::content {

using Json = nlohmann::ordered_json;

// A problem with the builder's inputs (a missing file, a broken recipe, an unknown picture); the
// text names the file and what is wrong.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses a JSON file; a missing or malformed file is a ContentError naming it.
Json readJsonFile(const std::filesystem::path& file);

// Field access for documents whose shape the builder checks as it reads them; `where` names the
// file and the place in it for the error.
const Json& member(const Json& object, const std::string& key, const std::string& where);
std::string textMember(const Json& object, const std::string& key, const std::string& where);
int intMember(const Json& object, const std::string& key, const std::string& where);
const Json& arrayMember(const Json& object, const std::string& key, const std::string& where);
std::string textItem(const Json& item, const std::string& where);
double numberItem(const Json& list, std::size_t index, const std::string& where);

}  // namespace playtree::content
