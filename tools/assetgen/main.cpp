// playtree-assetgen: builds the game's pictures, shapes and sounds from installed packages.
#include <iostream>
#include <string>
#include <vector>

#include "tools/assetgen/cli.h"

int main(int argc, char** argv) {
  return assetgen::runCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
