#pragma once
// Checks a content pack: every scene loads; every binding names a registered component and an
// operation present on its object; every name-keyed object is a key of its component's table;
// every asset exists; every catalogue scene exists; every scene a control can open exists; on
// every checked screen shape, every tappable object is wholly on screen and none overlaps another
// of a different purpose (see screen_reach.h).
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/content_problem.h"
#include "engine/reflect/type_registry.h"

namespace playtree::tools {

using Problem = ContentProblem;  // written with describe(), one line each

std::vector<Problem> validatePack(const TypeRegistry& types, const std::filesystem::path& contentRoot);

}  // namespace playtree::tools
