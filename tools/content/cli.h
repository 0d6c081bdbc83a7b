// The command line of playtree-content.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace playtree::content {

// Parses the arguments (without the program name) and builds the pack. Returns the exit status:
// 0 on success, 2 for a wrong command line, 1 when the inputs are wrong; messages go to `err`.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace playtree::content
