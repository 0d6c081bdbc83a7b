#pragma once
#include "session/options.h"

namespace playtree::app {

// The headless runner able to draw: texts and the --screenshot picture, as the media program runs
// it (and the tests, in-process); the exit status.
int runHeadlessDrawing(const Options& options);

}  // namespace playtree::app
