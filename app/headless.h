#pragma once
#include "app/options.h"

namespace playtree::app {
// Runs without a window or sound device at the fixed frame interval; the exit status.
int runHeadless(const Options& options);
}  // namespace playtree::app
