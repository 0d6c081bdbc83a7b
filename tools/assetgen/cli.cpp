/*
 * Turns an argument list into GeneratorOptions, runs the generator and maps the outcome to an exit
 * status. The parser stops at the first problem and returns its message, and runCli tells the
 * outcomes apart by whether options are set and, if not, whether the error text is empty.
 */
#include "tools/assetgen/cli.h"

#include <exception>
#include <optional>

#include "tools/assetgen/generator.h"

namespace assetgen {

namespace {

constexpr const char* kUsage =
    "usage: playtree-assetgen --out DIR --art ARTDIR [--manifest FILE]\n"
    "  writes pictures, colouring pictures, duck parts, interface shapes, sounds and music\n"
    "  under DIR/assets, and DIR/assets/manifest.json (copied to FILE when given); the pictures\n"
    "  are drawn from the SVG art in ARTDIR, the folder scripts/fetch-art prints\n";

struct ParseResult {
  std::optional<GeneratorOptions> options;
  std::string error;  // empty with options, or for --help
};

ParseResult parse(const std::vector<std::string>& args) {
  GeneratorOptions options;
  bool haveOut = false, haveArt = false;
  // An option takes the next argument whatever it looks like, so "--out --art" makes "--art" the
  // output folder. A repeated option keeps its last value.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Help skips the checks for required options, but an error met earlier in the list comes
    // first: "--bad --help" reports the unknown option.
    if (arg == "--help" || arg == "-h") return {};
    if (arg != "--out" && arg != "--manifest" && arg != "--art") return {{}, "unknown option \"" + arg + "\""};
    if (i + 1 >= args.size() || args[i + 1].empty()) return {{}, arg + " needs a value"};
    const std::string& value = args[++i];
    if (arg == "--out") {
      options.outDir = value;
      haveOut = true;
    } else if (arg == "--manifest") {
      options.manifestCopy = value;
    } else {
      options.artDir = value;
      haveArt = true;
    }
  }
  if (!haveOut) return {{}, "--out DIR is required"};
  if (!haveArt) return {{}, "--art DIR is required"};
  return {options, ""};
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const ParseResult parsed = parse(args);
  if (!parsed.options) {
    if (parsed.error.empty()) {
      out << kUsage;
      return 0;
    }
    err << "playtree-assetgen: " << parsed.error << "\n" << kUsage;
    return 2;
  }
  try {
    generateAssets(*parsed.options);
  } catch (const std::exception& error) {
    err << "playtree-assetgen: " << error.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace assetgen
