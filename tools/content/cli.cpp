/*
 * Collects the three required options into a map, then runs the build and turns the outcome into
 * an exit status. A wrong command line returns before buildPack is called, so nothing is written
 * for it.
 */
#include "tools/content/cli.h"

#include <exception>
#include <map>

#include "tools/content/builder.h"
#include "tools/content/json_file.h"

namespace playtree::content {

namespace {

constexpr const char* kUsage =
    "usage: playtree-content --assets ASSETDIR --sources CONTENTDIR --out PACKDIR\n"
    "  writes PACKDIR/scenes/<scene path>.json for every scene of the catalogue, from the recipes\n"
    "  and templates in CONTENTDIR, and copies the generated assets of ASSETDIR (the asset\n"
    "  generator's --out folder, or its assets/ folder) to PACKDIR/assets\n";

}  // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::map<std::string, std::string> values;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      out << kUsage;
      return 0;
    }
    if (arg != "--assets" && arg != "--sources" && arg != "--out") {
      err << "playtree-content: unknown option \"" << arg << "\"\n" << kUsage;
      return 2;
    }
    // The bounds test must come first, since the second half reads args[i + 1].
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      err << "playtree-content: " << arg << " needs a value\n" << kUsage;
      return 2;
    }
    // Takes the next argument whatever it looks like and steps the loop past it; a repeated option
    // keeps its last value.
    values[arg] = args[++i];
  }
  for (const char* required : {"--assets", "--sources", "--out"})
    if (!values.count(required)) {
      err << "playtree-content: " << required << " is required\n" << kUsage;
      return 2;
    }
  try {
    // The values follow the field order of BuildOptions; all three are paths, so a swap would
    // still compile.
    const std::size_t count = buildPack({values["--assets"], values["--sources"], values["--out"]});
    out << "playtree-content: wrote " << count << " scenes to " << values["--out"] << "\n";
  } catch (const std::exception& error) {
    err << "playtree-content: " << error.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace playtree::content
