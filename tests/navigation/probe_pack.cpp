/*
 * Builds a content pack of small scenes for the navigation tests and reports what a tap or message
 * makes the engine load, log and advertise. The constructor writes a camera-only scene for every
 * catalogue path, so a route under test has a file to load. Tests add their probe scenes, call
 * start() to put a harness over the pack, then open a scene and trigger it. The open and trigger
 * methods use the harness without checking for it, so start() must come first. Each trigger clears
 * the trace and advert count, so its Outcome covers that trigger alone.
 */
#include "tests/navigation/probe_pack.h"

#include "navigation/catalogue.h"

#include <gtest/gtest.h>

namespace nav_test {

namespace {

using nlohmann::json;

// The camera must look at world (0, 0), because tap() presses the screen centre and does not
// search for the button.
json camera() {
  return {{"id", "cam"},
          {"name", "Main Camera"},
          {"position", {0, 0, -10}},
          {"components", {{{"type", "Camera"}, {"size", 5}}}}};
}

std::string sceneOf(json objects) {
  objects.insert(objects.begin(), camera());
  return json{{"objects", std::move(objects)}}.dump(2);
}

// Screen centre of the 1280x720 harness: world (0, 0) under a camera at the origin.
constexpr float kCentreX = 640;
constexpr float kCentreY = 360;

}  // namespace

ProbePack::ProbePack(Adverts adverts) : provide_(adverts) {
  const std::string empty = sceneOf(json::array());
  for (const auto& scene : playtree::navigation::catalogue()) {
    content_.write("scenes/" + std::string(scene.path) + ".json", empty);
  }
}

ProbePack::~ProbePack() = default;

// The class sits on the same object as the Control that names it in onClick. The returned path
// leaves out "scenes/" and ".json", which is the form open() and tap() take.
std::string ProbePack::addButton(const std::string& className,
                                 const std::string& operation,
                                 const std::string& objectName) {
  json button = {{"id", "button"},
                 {"name", objectName},
                 {"components",
                  {{{"type", className}},
                   {{"type", "Collider2D"}, {"shape", "box"}, {"size", {4, 4}}},
                   {{"type", "Control"}, {"onClick", {{{"component", className}, {"operation", operation}}}}}}}};
  // addObjects() draws on the same counter, so no two probes of a pack share a file.
  const std::string probe = "probes/Probe" + std::to_string(++probes_);
  content_.write("scenes/" + probe + ".json", sceneOf(json::array({button})));
  return probe;
}

// The objects carry just the class, without collider or Control; send() reaches them by name.
std::string ProbePack::addObjects(const std::string& className, const std::vector<std::string>& objectNames) {
  json objects = json::array();
  for (const std::string& name : objectNames) {
    objects.push_back({{"name", name}, {"components", {{{"type", className}}}}});
  }
  const std::string probe = "probes/Probe" + std::to_string(++probes_);
  content_.write("scenes/" + probe + ".json", sceneOf(std::move(objects)));
  return probe;
}

void ProbePack::addFile(const std::string& relativePath, const std::string& text) {
  content_.write(relativePath, text);
}

playtree::testing::Harness& ProbePack::start() {
  // A second call replaces the harness, and with it the open scene and the trace.
  harness_ = std::make_unique<playtree::testing::Harness>(content_.root());
  if (provide_ == Adverts::Provided) {
    harness_->engine().provide<playtree::services::DefaultAdService>(adverts_);
  }
  return *harness_;
}

bool ProbePack::open(const std::string& scene) {
  if (!harness_->open(scene)) {
    ADD_FAILURE() << "cannot open " << scene;
    return false;
  }
  return true;
}

Outcome ProbePack::tap(const std::string& probe) {
  // Opening comes before beginTrigger(), so the load of the probe scene itself is not counted as a
  // result of the tap.
  if (!open(probe)) return {};
  beginTrigger();
  harness_->mouseDown(kCentreX, kCentreY);
  harness_->mouseUp(kCentreX, kCentreY);
  return outcome();
}

// Works in the scene already open, so a test can follow one tap with another in the scene it led
// to.
Outcome ProbePack::tapObject(const std::string& objectName) {
  beginTrigger();
  playtree::Object* target = harness_->find(objectName);
  // A missing object and one with no screen point both end up empty here and share one failure.
  const auto at = target ? harness_->engine().screenPointOf(*target) : std::nullopt;
  if (!at) {
    ADD_FAILURE() << "no object \"" << objectName << "\" on the screen of " << harness_->engine().scenePath();
    return {};
  }
  harness_->mouseDown(at->x, at->y);
  harness_->mouseUp(at->x, at->y);
  return outcome();
}

Outcome ProbePack::send(const std::string& objectName, const std::string& message, playtree::ObjectRef arg) {
  beginTrigger();
  playtree::Object* target = harness_->find(objectName);
  if (!target) {
    ADD_FAILURE() << "no object \"" << objectName << "\" in " << harness_->engine().scenePath();
    return {};
  }
  harness_->engine().send(target->self(), playtree::Name(message), arg, true);
  // A frame runs before outcome() reads the trace, so that work the message leaves for the frame
  // is included.
  harness_->frame();
  return outcome();
}

void ProbePack::beginTrigger() {
  harness_->clearTrace();
  adverts_.shown = 0;
}

Outcome ProbePack::outcome() const {
  const auto& trace = harness_->trace();
  // Both lists come from the same load events in the same order, so equal positions describe one
  // load.
  Outcome out{texts(trace, "load", "scene"), texts(trace, "load", "path"), {}, adverts_.shown};
  for (const json& line : harness_->events("log")) {
    if (line.value("level", "") == "error") out.errors.push_back(line.value("text", ""));
  }
  return out;
}

std::vector<std::string> texts(const std::vector<nlohmann::json>& trace,
                               const std::string& event,
                               const std::string& key) {
  std::vector<std::string> out;
  for (const json& line : trace) {
    // A line without the key adds an empty text instead of being skipped, which keeps lists taken
    // from the same events aligned.
    if (line.value("event", "") == event) out.push_back(line.value(key, ""));
  }
  return out;
}

}  // namespace nav_test
