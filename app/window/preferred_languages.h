#pragma once
// The system's preferred languages, best first, as SDL reports them ("de-DE" or "de"); in the
// browser SDL reads them from navigator.languages.
#include <string>
#include <vector>

namespace playtree::app {

std::vector<std::string> preferredLanguages();

}  // namespace playtree::app
