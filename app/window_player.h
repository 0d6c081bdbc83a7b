#pragma once
#include "app/options.h"

namespace playtree::app {
// Opens a window on the content and plays it with the mouse or a finger; the exit status.
int runWindow(const Options& options);
}  // namespace playtree::app
