// playtree: the game in a window, or headless for tests and tools.
#include <cstdio>
#include <string>
#include <vector>

#include "app/headless.h"
#include "app/options.h"
#include "app/validate.h"
#include "app/window_player.h"

#ifndef PLAYTREE_CONTENT_DIR
#error "PLAYTREE_CONTENT_DIR names the bundled content pack"
#endif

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
  if (options->content.empty()) options->content = PLAYTREE_CONTENT_DIR;
  if (options->validate) return runValidate(*options);
  return options->headless ? runHeadless(*options) : runWindow(*options);
}
