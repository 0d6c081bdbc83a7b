/*
 * Gives tests a visible trace of when the engine calls a component. The fields are filled from
 * scene files under the names given in the type description, and each callback writes its journal
 * line before it acts on them, so a call always stands ahead of its effects. The journal is shared
 * by all recorders and outlives a scene, so a test that compares it whole has to clear it first.
 * The type must be registered before a scene that names it is opened.
 */
#pragma once
// A test-only component that writes its lifecycle calls into a shared journal, and can be told to
// destroy an object, request loads or attach a component from its creation, frame step or ping.
#include <string>
#include <vector>

#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"
#include "tests/support/journal.h"

namespace playtree::testing {

class Recorder : public Component {
 public:
  std::string label;
  ObjectRef destroyOnFrame, destroyOnStart;
  std::string loadOnFrame, secondLoadOnFrame;
  bool attachOnFrame = false;
  bool attachOnCreate = false;
  bool attachOnPing = false;
  // Not used by the class itself; tests read it to see a reference turn to none.
  ObjectRef watched;

  void onCreate() override {
    journal().push_back("create " + label);
    // The added component runs its own creation step before the label is set, so it logs "create "
    // with no name. Its flags start false, which keeps it from attaching another in turn.
    if (attachOnCreate) world().addComponent<Recorder>(self(), "Recorder")->label = label + "+";
  }
  void onStart() override {
    journal().push_back("start " + label);
    if (destroyOnStart) world().destroy(destroyOnStart);
  }
  void onFrame() override {
    journal().push_back("frame " + label + " " + std::to_string(world().frameNumber()));
    if (destroyOnFrame) world().destroy(destroyOnFrame);
    if (!loadOnFrame.empty()) world().requestLoad(loadOnFrame);
    if (!secondLoadOnFrame.empty()) world().requestLoad(secondLoadOnFrame);
    if (attachOnFrame) {
      // Cleared first, so only one component is attached however many frames run.
      attachOnFrame = false;
      auto* added = world().addComponent<Recorder>(self(), "Recorder");
      added->label = label + "+";
    }
  }
  void ping() {
    journal().push_back("ping " + label);
    if (attachOnPing) world().addComponent<Recorder>(self(), "Recorder")->label = label + "+";
  }
  void greet(ObjectRef from) { journal().push_back("greet " + label + " from " + (from ? from->name : "none")); }

  static TypeInfo describe() {
    return TypeBuilder<Recorder>("Recorder")
        .field("label", &Recorder::label)
        .field("destroyOnFrame", &Recorder::destroyOnFrame)
        .field("destroyOnStart", &Recorder::destroyOnStart)
        .field("loadOnFrame", &Recorder::loadOnFrame)
        .field("secondLoadOnFrame", &Recorder::secondLoadOnFrame)
        .field("attachOnFrame", &Recorder::attachOnFrame)
        .field("attachOnCreate", &Recorder::attachOnCreate)
        .field("attachOnPing", &Recorder::attachOnPing)
        .field("watched", &Recorder::watched)
        .operation("ping", &Recorder::ping)
        .operation("greet", &Recorder::greet)
        .build();
  }
};

inline void addRecorder(TypeRegistry& registry) { registry.add(Recorder::describe()); }

}  // namespace playtree::testing
