// The navigation tables: which scene each navigation operation opens, as fixed texts.
// The component classes that serve these operations are built from these tables elsewhere.
#pragma once

#include <span>
#include <string_view>

namespace playtree::navigation {

// An operation that opens one fixed scene text, exactly as written.
struct Route {
  std::string_view operation;
  std::string_view scene;
  bool advertFirst = false;  // ask the second advert service for an advert before the load
};

// A component class whose every operation opens a fixed scene.
struct RouteClass {
  std::string_view className;
  std::span<const Route> routes;
};

// One row of a name-keyed table: an object name and the scene it opens.
struct KeyedRow {
  std::string_view key;
  std::string_view scene;
};

// A component class with one operation that looks its object's name up in a table.
struct KeyedClass {
  std::string_view className;
  std::string_view operation;
  std::span<const KeyedRow> rows;
};

std::span<const RouteClass> languageClasses();      // the ten language buttons
std::span<const RouteClass> entryClasses();         // Languages, LoadClose, BackButtonScript
std::span<const KeyedClass> sceneSelectClasses();   // SceneSelectScript: one row "ButtonPlay"
std::span<const KeyedClass> categoryMenuClasses();  // the ten category menus, nine rows each
std::span<const KeyedClass> levelSelectClasses();   // the ten level-select tables
std::span<const RouteClass> nextButtonClasses();    // 66 classes, 993 routes, 11 with advertFirst
std::span<const RouteClass> backButtonClasses();    // 52 classes (advertFirst on DeBackButtonScriptTwo)
std::span<const std::string_view> inertClasses();   // FrNewLevelBehaviourScript: registered, no operation

}  // namespace playtree::navigation
