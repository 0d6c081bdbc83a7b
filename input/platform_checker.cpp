#include "input/platform_checker.h"

#include "engine/runtime/engine.h"

namespace playtree::input {

bool PlatformChecker::IsAndroid(const Engine& engine) { return engine.platform() == Platform::Android; }
bool PlatformChecker::IsIOS(const Engine& engine) { return engine.platform() == Platform::IOS; }
bool PlatformChecker::IsWindows(const Engine& engine) { return engine.platform() == Platform::Windows; }
bool PlatformChecker::IsWindowsEditor(const Engine& engine) { return engine.platform() == Platform::WindowsEditor; }

TypeInfo PlatformChecker::describe() { return TypeBuilder<PlatformChecker>("PlatformChecker").build(); }

}  // namespace playtree::input
