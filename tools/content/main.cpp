// playtree-content: builds the content pack from the recipes, templates and generated assets.
#include <iostream>
#include <string>
#include <vector>

#include "tools/content/cli.h"

int main(int argc, char** argv) {
  return playtree::content::runCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
