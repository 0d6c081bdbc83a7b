/*
 * Turns the command line into an exit status: 2 for bad options, 0 for help, else that of the run
 * chosen.
 */
#include "app/program.h"

#include <cstdio>

#include "app/bundled_pack.h"
#include "app/headless.h"
#include "app/validate.h"

namespace playtree::app {
namespace {

bool drawsOrSounds(const Options& options) { return !options.headless || !options.screenshotFile.empty(); }

}  // namespace

int runProgram(const std::vector<std::string>& args, MediaRun media) {
  std::string error;
  auto options = parseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "playtree: %s\n%s", error.c_str(), usage());
    return 2;
  }
  if (options->help) {
    std::fputs(usage(), stdout);
    return 0;
  }
  // Filled in before the runs below, since the hand-over passes this folder on.
  if (options->content.empty()) options->content = bundledPack();
  if (options->validate) return runValidate(*options);
  // A headless run with a screenshot file goes this way too.
  if (drawsOrSounds(*options)) return media(*options, args);
  return runHeadless(*options);
}

}  // namespace playtree::app
