/*
 * Each query compares the world's platform with one value, so at most one of the four answers
 * true: WindowsEditor does not count as Windows. The type has no fields or operations to describe.
 */
#include "input/platform_checker.h"

#include "engine/runtime/platform.h"
#include "engine/runtime/world.h"

namespace playtree::input {

bool PlatformChecker::IsAndroid(const World& world) { return world.platform() == Platform::Android; }
bool PlatformChecker::IsIOS(const World& world) { return world.platform() == Platform::IOS; }
bool PlatformChecker::IsWindows(const World& world) { return world.platform() == Platform::Windows; }
bool PlatformChecker::IsWindowsEditor(const World& world) { return world.platform() == Platform::WindowsEditor; }

TypeInfo PlatformChecker::describe() { return TypeBuilder<PlatformChecker>("PlatformChecker").build(); }

}  // namespace playtree::input
