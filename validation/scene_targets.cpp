/*
 * Answers which scene a class's operation leads to by searching the navigation tables. A route
 * class decides by operation alone, a keyed class by operation and then object name, and "Events"
 * by a small table of messages kept here. The two lookup helpers return null for a class outside
 * their families, which is how control falls from one kind to the next.
 */
#include "validation/scene_targets.h"

#include <array>
#include <utility>

#include "navigation/route_tables.h"

namespace playtree::tools {
namespace {

using navigation::KeyedClass;
using navigation::RouteClass;

const KeyedClass* keyedClass(std::string_view className) {
  for (auto family :
       {navigation::sceneSelectClasses(), navigation::categoryMenuClasses(), navigation::levelSelectClasses()})
    for (const KeyedClass& k : family)
      if (k.className == className) return &k;
  return nullptr;
}

const RouteClass* routeClass(std::string_view className) {
  for (auto family : {navigation::languageClasses(),
                      navigation::entryClasses(),
                      navigation::nextButtonClasses(),
                      navigation::backButtonClasses()})
    for (const RouteClass& r : family)
      if (r.className == className) return &r;
  return nullptr;
}

// The message targets of `Events` that open a scene.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> kEventScenes{{
    {"LoadPicturesWorld", "Draw1"},
}};

}  // namespace

bool isKeyedClass(std::string_view className) { return keyedClass(className) != nullptr; }

// Also false for a class that is not keyed, so ask isKeyedClass first to tell the two apart.
bool hasKey(std::string_view className, std::string_view key) {
  if (const KeyedClass* k = keyedClass(className))
    for (const auto& row : k->rows)
      if (row.key == key) return true;
  return false;
}

Target sceneOpenedBy(std::string_view className, std::string_view operation, std::string_view objectName) {
  if (const RouteClass* r = routeClass(className)) {
    for (const auto& route : r->routes)
      if (route.operation == operation) return {TargetKind::Scene, std::string(route.scene)};
    // A route class ends here even when it lacks the operation; the later tables are not tried.
    return {};
  }
  if (const KeyedClass* k = keyedClass(className)) {
    // The operation is compared before the name, so NoKey is given only for the operation that
    // really selects a scene.
    if (k->operation != operation) return {};
    for (const auto& row : k->rows)
      if (row.key == objectName) return {TargetKind::Scene, std::string(row.scene)};
    return {TargetKind::NoKey, {}};
  }
  if (className == "Events")
    for (auto& [message, scene] : kEventScenes)
      if (message == operation) return {TargetKind::Scene, std::string(scene)};
  return {};
}

}  // namespace playtree::tools
