// playtree-media: the game in a window (or the browser's canvas), and headless runs that draw.
#include <string>
#include <vector>

#include "app/media_program.h"
#include "app/program.h"

int main(int argc, char** argv) {
  return playtree::app::runProgram(std::vector<std::string>(argv + 1, argv + argc), &playtree::app::runMedia);
}
