// playtree: the game in a window, or headless for tests and tools.
#include <cstdio>
#include <string>
#include <vector>

#include "app/bundled_pack.h"
#include "app/headless.h"
#include "app/media_run.h"
#include "app/validate.h"
#include "session/options.h"

int main(int argc, char** argv) {
  using namespace playtree::app;
  std::vector<std::string> args(argv + 1, argv + argc);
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
  if (options->content.empty()) options->content = bundledPack();
  if (options->validate) return runValidate(*options);
  if (drawsOrSounds(*options)) return runWithMedia(*options, args);
  return runHeadless(*options);
}
