#pragma once
// Test-only message targets. TestReceiver answers the fixture scenes' button and Escape messages
// and writes down each one with its argument in the journal; StandInEvents takes the place of the
// navigation Events type in builds that do not have it yet, so the dispatcher has a type to attach.
#include <string>
#include <vector>

#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"
#include "tests/support/journal.h"

namespace playtree::testing {

class TestReceiver : public Component {
 public:
  static void note(const char* name, ObjectRef arg) {
    journal().push_back(std::string(name) + " " + (arg ? arg->name : "none"));
  }
  void OpenGarden(ObjectRef arg) { note("OpenGarden", arg); }
  void SwitchMusic(ObjectRef arg) { note("SwitchMusic", arg); }
  void GoBack(ObjectRef arg) { note("GoBack", arg); }
  static TypeInfo describe() {
    return TypeBuilder<TestReceiver>("TestReceiver")
        .operation("OpenGarden", &TestReceiver::OpenGarden)
        .operation("SwitchMusic", &TestReceiver::SwitchMusic)
        .operation("GoBack", &TestReceiver::GoBack)
        .build();
  }
};

class StandInEvents : public Component {
 public:
  static TypeInfo describe() { return TypeBuilder<StandInEvents>("Events").build(); }
};

inline void addTestReceivers(TypeRegistry& registry) {
  registry.add(TestReceiver::describe());
  if (!registry.find("Events")) registry.add(StandInEvents::describe());
}

}  // namespace playtree::testing
