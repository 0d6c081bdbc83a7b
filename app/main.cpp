// playtree: the game, headless for tests and tools, or in a window through the media program.
#include <string>
#include <vector>

#include "app/media_handoff.h"
#include "app/program.h"

int main(int argc, char** argv) {
  return playtree::app::runProgram(std::vector<std::string>(argv + 1, argv + argc), &playtree::app::handToMediaProgram);
}
