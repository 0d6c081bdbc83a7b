#pragma once
// What every playtree program does with its command line: the options, --help, validate and the
// headless runs. A run that draws or sounds (the window, the browser's canvas, a headless run
// with --screenshot) goes to the program's own media run: the playtree program links no window,
// sound or picture library, so that headless runs start fast, and hands such runs to the media
// program, playtree-media, which has them all and runs the same command line. In the browser the
// one program is the media program.
#include <string>
#include <vector>

#include "session/options.h"

namespace playtree::app {

// `args` is the command line after the program's name; `options` what it says, the content
// folder filled in. Returns the exit status.
using MediaRun = int (*)(const Options& options, const std::vector<std::string>& args);

// The program's whole run; the exit status.
int runProgram(const std::vector<std::string>& args, MediaRun media);

}  // namespace playtree::app
