// The command line of playtree-assetgen.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace assetgen {

// Parses the arguments (without the program name) and runs the generator. Returns the exit
// status: 0 on success, 2 for a wrong command line, 1 when generating fails; messages go to `err`.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace assetgen
