/*
 * Puts in place of Xlib's error handler one that returns, and turns the first error it notes into
 * one line for the log. surviveXErrors installs onXError, which Xlib then calls on an error;
 * takeXErrorReport, asked by the player every frame, reads what it kept. The two share only the
 * variables below, and nothing resets them, so a process gives at most one report.
 */
#include "app/window/x_errors.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <array>
#include <atomic>

namespace playtree::app {
namespace {

// The core protocol's error names, by code.
constexpr std::array<const char*, 18> kErrorNames{
    "",
    "BadRequest",
    "BadValue",
    "BadWindow",
    "BadPixmap",
    "BadAtom",
    "BadCursor",
    "BadFont",
    "BadMatch",
    "BadDrawable",
    "BadAccess",
    "BadAlloc",
    "BadColor",
    "BadGC",
    "BadIDChoice",
    "BadName",
    "BadLength",
    "BadImplementation",
};

// Written by the handler (which may call nothing that talks to the X server), read by the player.
std::atomic<int> errorsSeen{0};
std::atomic<bool> reported{false};
unsigned char firstError = 0, firstRequest = 0, firstMinor = 0;
unsigned long firstResource = 0;

int onXError(Display*, XErrorEvent* error) {
  // fetch_add returns the old count, so only the first error's details are kept; later ones just
  // raise the count.
  if (errorsSeen.fetch_add(1) == 0) {
    firstError = error->error_code;
    firstRequest = error->request_code;
    firstMinor = error->minor_code;
    firstResource = error->resourceid;
  }
  return 0;  // survived: Xlib goes on
}

using SetHandler = XErrorHandler (*)(XErrorHandler);

SetHandler xSetErrorHandler() {
  // The library SDL loaded, found without loading another.
  for (const char* name : {"libX11.so.6", "libX11.so"})
    if (void* library = dlopen(name, RTLD_NOW | RTLD_NOLOAD))
      if (void* found = dlsym(library, "XSetErrorHandler")) return reinterpret_cast<SetHandler>(found);
  return reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "XSetErrorHandler"));
}

}  // namespace

bool surviveXErrors(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL fills in the info only for a caller that states its SDL version first.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  SetHandler set = xSetErrorHandler();
  if (!set) return false;
  set(onXError);
  return true;
}

void* xErrorHandler() { return reinterpret_cast<void*>(&onXError); }

std::optional<std::string> takeXErrorReport() {
  const int seen = errorsSeen.load();
  // The count is tested first, so asking before any error does not use up the one report.
  if (seen == 0 || reported.exchange(true)) return std::nullopt;
  // Code 3 gives BadWindow; 18 and above lie past the table.
  const std::string name = firstError < kErrorNames.size() ? kErrorNames[firstError] : "an extension's error";
  return "the window system reported an error and the game goes on: X error " + std::to_string(firstError) + " (" +
         name + ") in request " + std::to_string(firstRequest) + "." + std::to_string(firstMinor) + " on resource " +
         std::to_string(firstResource);
}

}  // namespace playtree::app
