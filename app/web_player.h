#pragma once
// The game in a browser page: the window player driven by the browser's frame callback. A quit
// goes back to the main menu, since a page has nothing to close, and a scene whose files the
// page has not fetched yet waits until they are there.
#include "session/options.h"

namespace playtree::app {

// Starts the browser's frame loop and returns at once; the exit status when the start fails.
int runInBrowser(const Options& options);

}  // namespace playtree::app
