/*
 * Explores a pack breadth first from the start scene, recording which scenes each scene's controls
 * load. A scene is opened once to list its controls and again before each control is tried, so
 * every attempt starts from a newly opened scene. The set of reached scenes also decides what is
 * queued, so loops between scenes end. After an activation the outcome is read as a quit, a load,
 * a change in the tappable controls, or nothing, and only some of these are problems.
 */
#include "tools/playtest/walk.h"

#include <algorithm>
#include <deque>

#include "engine/components/control.h"
#include "engine/components/escape_key.h"
#include "engine/reflect/field_codec.h"
#include "tools/playtest/pointer_driver.h"

namespace playtree::tools {
namespace {

// The kind decides how a spot is activated and how strictly a hit is judged: a Tap must hit the
// very object, a SpriteButton any object of the same name, and EscapeKey needs no point on the
// screen.
enum class ControlKind { Tap, SpriteButton, EscapeKey };

// A control, found again after the scene is opened afresh: the nth active object of its name.
// A gated one acts only on a press held holdSeconds.
struct ControlSpot {
  ControlKind kind;
  std::string name;
  int nth;
  float holdSeconds = 0;
};

const Name kShowHoldHint("showHoldHint");

// Reads a field by reflection. The kind is checked before the cast because the address carries no
// type; a missing field or another kind gives an empty name.
Name messageField(const Component& c, const char* field) {
  const FieldInfo* f = c.type().field(field);
  if (!f || f->kind != FieldKind::Message) return {};
  return *static_cast<const Name*>(f->address(const_cast<Component&>(c)));
}

// The same lookup for a float; the fallback 0 means no hold is needed.
float floatField(const Component& c, const char* field) {
  const FieldInfo* f = c.type().field(field);
  if (!f || f->kind != FieldKind::Float) return 0;
  return *static_cast<const float*>(f->address(const_cast<Component&>(c)));
}

// An Escape key that only shows a gate's hint leads nowhere on purpose: the top scenes' way out
// is a held quit control.
bool leadsSomewhere(const EscapeKey& key) {
  // An empty binding list gives false, and one binding other than the hint is enough for true.
  return std::any_of(
      key.onEscape.begin(), key.onEscape.end(), [](const Binding& b) { return b.operation != kShowHoldHint; });
}

// Two passes are needed: a Button counts only when an InputsHandler is active, and that handler
// may come later in scene order than the button.
std::vector<ControlSpot> controlsOf(Engine& engine) {
  std::vector<ControlSpot> spots;
  std::map<std::string, int> seen;
  bool dispatcher = false, escape = false;
  engine.forEachInSceneOrder([&](Object& o) {
    if (!o.activeInHierarchy()) return;
    for (auto& c : o.components())
      if (c->type().name == "InputsHandler") {
        dispatcher = true;
        escape |= !messageField(*c, "escapeEventName").empty();
      }
    if (auto* key = o.get<EscapeKey>()) escape |= leadsSomewhere(*key);
  });
  engine.forEachInSceneOrder([&](Object& o) {
    if (!o.activeInHierarchy()) return;
    // Every active object is counted, control or not, because findSpot counts the same way. Of
    // three objects named "Play" where the second is no control, the spots get nth 0 and 2.
    int nth = seen[o.name]++;
    auto* control = o.get<Control>();
    if (control && !control->onClick.empty()) spots.push_back({ControlKind::Tap, o.name, nth, control->holdSeconds});
    for (auto& c : o.components())
      if (dispatcher && c->type().name == "Button" && !messageField(*c, "message").empty())
        spots.push_back({ControlKind::SpriteButton, o.name, nth, floatField(*c, "holdSeconds")});
  });
  // However many handlers react to Escape, the scene gets one spot for it, placed last.
  if (escape) spots.push_back({ControlKind::EscapeKey, "Escape", 0});
  return spots;
}

// A control that opens a panel in place (the grown-ups' corner) leads somewhere too: the controls
// that can be tapped are no longer the same.
std::vector<std::string> tappableNames(Engine& engine) {
  std::vector<std::string> names;
  for (const ControlSpot& spot : controlsOf(engine)) names.push_back(spot.name);
  return names;
}

Object* findSpot(Engine& engine, const ControlSpot& spot) {
  Object* found = nullptr;
  int nth = 0;
  engine.forEachInSceneOrder([&](Object& o) {
    // The name is tested before nth is raised, so other objects do not shift the count, which
    // starts at 0 as in controlsOf.
    if (!found && o.activeInHierarchy() && o.name == spot.name && nth++ == spot.nth) found = &o;
  });
  return found;
}

}  // namespace

WalkReport walkPack(const TypeRegistry& types, const std::filesystem::path& pack, const std::string& start) {
  WalkReport report;
  PointerDriver driver(types, pack);
  std::deque<std::string> queue;
  if (!driver.open(start)) {
    report.problems.push_back("the start scene \"" + start + "\" cannot be opened");
    return report;
  }
  report.reached.insert(driver.engine().scenePath());
  queue.push_back(driver.engine().scenePath());
  while (!queue.empty()) {
    std::string scene = queue.front();
    queue.pop_front();
    driver.open(scene);
    // The list is built once, before the scene is reopened inside the loop. Spots hold names and
    // counts instead of object pointers, so they can be looked up again in the new scene.
    for (const ControlSpot& spot : controlsOf(driver.engine())) {
      driver.open(scene);
      std::string where = scene + ": \"" + spot.name + "\"";
      std::vector<std::string> tappableBefore;
      if (spot.kind == ControlKind::EscapeKey) {
        driver.escape();
      } else {
        Object* object = findSpot(driver.engine(), spot);
        auto at = object ? driver.screenPoint(*object) : std::nullopt;
        if (!at) {
          report.problems.push_back(where + " is not on the screen");
          continue;
        }
        ObjectRef hit = driver.engine().pointerHit(*at);
        bool reachable = spot.kind == ControlKind::Tap ? hit == object->self() : hit && hit->name == spot.name;
        if (!reachable) {
          report.problems.push_back(
              where + " cannot be tapped: " + (hit ? "\"" + hit->name + "\" lies over it" : "nothing is there"));
          continue;
        }
        // Taken before the press for comparison when no scene loads. Escape leaves the list empty,
        // and the check below does not consult it for that kind.
        tappableBefore = tappableNames(driver.engine());
        if (spot.holdSeconds > 0) {
          // A gate holds against a tap: only a held press gets through.
          driver.tap(*at);
          driver.frames(2);
          if (driver.takeLoad() || driver.takeQuit()) report.problems.push_back(where + " acts on a single tap");
          // The press outlasts the required time by a margin: a 1.5 second gate is held for 1.6.
          driver.hold(*at, spot.holdSeconds + 0.1f);
        } else {
          driver.tap(*at);
        }
      }
      driver.frames(2);
      // Controls that were off the screen or covered have already left through continue and are
      // not counted.
      ++report.controls;
      auto loaded = driver.takeLoad();
      // Quitting is an accepted outcome for a control, but a problem for Escape. Either way
      // nothing is added to leadsTo.
      if (driver.takeQuit()) {
        if (spot.kind == ControlKind::EscapeKey) report.problems.push_back(scene + ": Escape quits the game");
        continue;
      }
      if (!loaded) {
        if (spot.kind == ControlKind::EscapeKey || tappableNames(driver.engine()) == tappableBefore)
          report.problems.push_back(where + " leads nowhere");
        continue;
      }
      report.leadsTo[scene].insert(*loaded);
      // The insertion succeeds only the first time a scene is seen, so no scene is queued twice.
      if (report.reached.insert(*loaded).second) queue.push_back(*loaded);
    }
  }
  return report;
}

}  // namespace playtree::tools
