#pragma once
// X errors survived. Xlib's own handler ends the process on any X error, and SDL's X11 code can
// raise one inside its own calls (a window unmapped or minimised under a window manager
// mid-call); a child's game should not end for that. On X11 the window player installs a handler
// that notes the error and returns; the player logs the first one once. Xlib is reached through
// the library SDL already loaded, so the media program links no X11 of its own.
#include <optional>
#include <string>

struct SDL_Window;

namespace playtree::app {

// Installs the handler when the window is on X11; whether it did.
bool surviveXErrors(SDL_Window* window);

// The handler as Xlib calls it, `int (*)(Display*, XErrorEvent*)`, for tests.
void* xErrorHandler();

// The first X error since the start, described, the first time it is asked for; none after, and
// none before any error.
std::optional<std::string> takeXErrorReport();

}  // namespace playtree::app
