#pragma once
// The playtree program's media run: it becomes the media program, with the same command line.
#include <string>
#include <vector>

#include "session/options.h"

namespace playtree::app {

// Returns only when the media program cannot be started: the exit status.
int handToMediaProgram(const Options& options, const std::vector<std::string>& args);

}  // namespace playtree::app
