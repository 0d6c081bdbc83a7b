// Our own invariants stop a debug or sanitizer build, naming what broke; a release build skips them.
#include <gtest/gtest.h>

#include "engine/components/camera.h"
#include "engine/core/check.h"
#include "engine/register_engine_types.h"

namespace playtree::testing {
namespace {

TEST(Invariants, ASecondTypeUnderATakenNameStopsTheProgram) {
#if defined(NDEBUG) && !defined(PLAYTREE_ASSERTS)
  GTEST_SKIP() << "invariants are checked in debug and sanitizer builds";
#else
  TypeRegistry registry;
  registerEngineTypes(registry);
  EXPECT_DEATH(registry.add(Camera::describe()), "invariant broken: a component type is registered twice");
#endif
}

}  // namespace
}  // namespace playtree::testing
