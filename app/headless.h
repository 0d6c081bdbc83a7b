#pragma once
#include <functional>

#include "session/options.h"

namespace playtree::app {

class GameSession;

// Runs without a window or sound device at the fixed frame interval; the exit status. `equip`
// gives the session more before it starts (the text and screenshot drawing of a run with
// --screenshot).
int runHeadless(const Options& options, const std::function<void(GameSession&)>& equip = {});

}  // namespace playtree::app
