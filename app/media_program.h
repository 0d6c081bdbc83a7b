#pragma once
// The media program's media run: the window, the browser's canvas, or a headless run that draws.
#include <string>
#include <vector>

#include "session/options.h"

namespace playtree::app {

// The exit status.
int runMedia(const Options& options, const std::vector<std::string>& args);

}  // namespace playtree::app
