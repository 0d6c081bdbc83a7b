// The ten level-select classes; their rows live in level_select_<edition>.cpp.
#include "navigation/route_tables.h"
#include "navigation/tables/parts.h"

#include <iterator>

namespace playtree::navigation {

namespace {

// Binds ten class names to row tables defined elsewhere, all under the operation selectScene, and
// hands the list out as a span. The edition is chosen by class name alone, so a name paired with
// another edition's table would still compile.
constexpr KeyedClass kLevelSelectClasses[] = {
    {"SceneLevelSelect", "selectScene", kSceneLevelSelectRows},
    {"ArSceneLevelSelect", "selectScene", kArSceneLevelSelectRows},
    {"ChSceneLevelSelect", "selectScene", kChSceneLevelSelectRows},
    {"DeSceneLevelSelect", "selectScene", kDeSceneLevelSelectRows},
    {"FrSceneLevelSelect", "selectScene", kFrSceneLevelSelectRows},
    {"IsSceneLevelSelect", "selectScene", kIsSceneLevelSelectRows},
    {"ItSceneLevelSelect", "selectScene", kItSceneLevelSelectRows},
    {"PrSceneLevelSelect", "selectScene", kPrSceneLevelSelectRows},
    {"QpSceneLevelSelect", "selectScene", kQpSceneLevelSelectRows},
    {"RuSceneLevelSelect", "selectScene", kRuSceneLevelSelectRows},
};
// This counts classes; the number of rows inside them is not checked here.
static_assert(std::size(kLevelSelectClasses) == 10);

}  // namespace

std::span<const KeyedClass> levelSelectClasses() { return kLevelSelectClasses; }

}  // namespace playtree::navigation
