#pragma once
// A run that draws or sounds: the window (or the browser's canvas), or a headless run with
// --screenshot. The playtree program itself links no window, sound or picture library, so that
// headless runs start fast; it hands such runs to the media program, playtree-media, which has
// them all and runs the same command line. In the browser the one program is the media program.
#include <string>
#include <vector>

#include "session/options.h"

namespace playtree::app {

// Whether the run needs the media program.
inline bool drawsOrSounds(const Options& options) { return !options.headless || !options.screenshotFile.empty(); }

// `args` is the command line after the program's name; `options` what it says, the content
// folder filled in. The exit status (in the playtree program, only when the hand-over fails).
int runWithMedia(const Options& options, const std::vector<std::string>& args);

}  // namespace playtree::app
