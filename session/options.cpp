/*
 * Turns the command-line arguments into an Options value. parseOptions() walks them from left to
 * right, handles the plain flags itself and looks up the rest in the table from valued(), whose
 * setters check a value and store it. The first problem ends the parse with its message, and an
 * option given twice keeps the later value.
 */
#include "session/options.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

#include "engine/core/number_text.h"

namespace playtree::app {
namespace {

// The largest side SDL creates a window or a picture with.
constexpr int kMaxSide = 16384;

// The npos test has to come first: npos + 1 wraps to 0, and the height would be read from the
// whole text. On failure w and h may already be overwritten, which does no harm because
// parseOptions() then drops the whole Options.
bool parseSize(const std::string& text, int& w, int& h) {
  auto x = text.find('x');
  return x != std::string::npos && readNumber(text.substr(0, x), w) && readNumber(text.substr(x + 1), h) && w > 0 &&
         h > 0 && w <= kMaxSide && h <= kMaxSide;
}

using Setter = std::function<std::string(Options&, const std::string&)>;

// An option whose value is kept as given.
Setter asGiven(std::string Options::*field) {
  // The member pointer is captured by value because the setter outlives this call. Nothing is
  // checked, so an empty value is accepted and, for the file options, counts as not given.
  return [field](Options& o, const std::string& v) {
    o.*field = v;
    return std::string();
  };
}

// Options that take a value; the setter answers what is wrong with it, or nothing.
const std::map<std::string, Setter>& valued() {
  // Built once, so the iterators that parseOptions() takes from separate valued() calls belong to
  // the same map and can be compared.
  static const std::map<std::string, Setter> table{
      {"--frames",
       [](Options& o, const std::string& v) {
         long n = 0;
         if (!readNumber(v, n) || n < 0) return std::string("--frames wants a whole number of frames");
         o.frames = n;
         return std::string();
       }},
      {"--dt",
       [](Options& o, const std::string& v) {
         char* end = nullptr;
         double d = std::strtod(v.c_str(), &end);
         // strtod stops at the first character it cannot use, so "0.5s" leaves *end non-zero.
         // Empty text leaves it at the terminator and needs its own test. The range is a negated
         // condition so that "nan", which fails both comparisons, is refused too.
         if (v.empty() || *end || !(d > 0 && d <= 1)) return std::string("--dt wants seconds above 0, at most 1");
         o.dt = static_cast<float>(d);
         o.dtGiven = true;
         return std::string();
       }},
      {"--input", asGiven(&Options::inputFile)},
      {"--trace", asGiven(&Options::traceFile)},
      {"--dump", asGiven(&Options::dumpFile)},
      {"--screenshot", asGiven(&Options::screenshotFile)},
      {"--content", asGiven(&Options::content)},
      {"--profile",
       [](Options& o, const std::string& v) {
         // chooseProfileFolder() reads an empty profile as no --profile at all, so an empty value
         // is refused here.
         if (v.empty()) return std::string("--profile wants a folder");
         o.profile = v;
         return std::string();
       }},
      {"--languages",
       [](Options& o, const std::string& v) {
         // A repeated --languages replaces the earlier list rather than adding to it.
         o.languages.clear();
         std::size_t start = 0;
         while (start <= v.size()) {
           // With no comma left, find() gives npos and the clamp ends the last piece at the end of
           // the text. For "de-DE,en" the pieces are 0 to 5 and 6 to 8; start then becomes 9, past
           // the size of 8, and the loop ends. Empty pieces are skipped, so a lone comma yields no
           // tags and is refused below.
           const std::size_t comma = std::min(v.find(',', start), v.size());
           if (comma > start) o.languages.push_back(v.substr(start, comma - start));
           start = comma + 1;
         }
         if (o.languages.empty()) return std::string("--languages wants language tags, such as de-DE,en");
         return std::string();
       }},
      {"--scene", asGiven(&Options::scene)},
      {"--size",
       [](Options& o, const std::string& v) {
         return parseSize(v, o.width, o.height)
                    ? std::string()
                    : std::string("--size wants WxH, such as 1280x720, each from 1 to 16384");
       }},
      {"--platform",
       [](Options& o, const std::string& v) {
         auto p = platformFromName(v);
         if (!p) return std::string("--platform wants android, ios, windows, windows-editor, linux or macos");
         o.platform = *p;
         return std::string();
       }},
      {"--seed",
       [](Options& o, const std::string& v) {
         return readNumber(v, o.seed) ? std::string() : std::string("--seed wants a whole number");
       }},
      {"--adverts",
       [](Options& o, const std::string& v) {
         // Keep these names in step with advertModeNamed(): the GameSession constructor asserts
         // that it knows the stored one.
         if (v != "ready" && v != "slow" && v != "none") return std::string("--adverts wants ready, slow or none");
         o.adverts = v;
         return std::string();
       }},
  };
  return table;
}

}  // namespace

Platform hostPlatform() {
#if defined(_WIN32)
  return Platform::Windows;
#elif defined(__APPLE__)
  return Platform::MacOS;
#else
  return Platform::Linux;
#endif
}

// The defaults quoted here are plain text, so change them together with those in Options.
const char* usage() {
  return "usage: playtree [validate] [options]\n"
         "  --content DIR        content pack (default: the bundled pack)\n"
         "  --scene NAME         start scene, a scene path or bare name (default: MainMenu)\n"
         "  --size WxH           screen size in pixels (default: 1280x720)\n"
         "  --platform NAME      android, ios, windows, windows-editor, linux or macos\n"
         "  --seed N             seed of the random generator (default: 1)\n"
         "  --fullscreen         open the window full-screen\n"
         "  --profile DIR        keep progress and settings in DIR (default: the user's\n"
         "                       preference folder; headless: none, nothing is kept)\n"
         "  --languages LIST     the system's preferred languages, best first (de-DE,en), for\n"
         "                       the game's own texts when no language was chosen (default:\n"
         "                       the system's in the window; headless: none, English)\n"
         "  --adverts WHEN       local adverts ready at once, after two seconds or never:\n"
         "                       ready, slow or none (default)\n"
         "  --headless           run without a window or sound device\n"
         "  --frames N           stop after N frames (headless default: until the game quits,\n"
         "                       or the frame after the last input event)\n"
         "  --dt SECONDS         fixed frame interval (headless default: 1/60; in the window\n"
         "                       the real interval unless given)\n"
         "  --input FILE         scripted input events\n"
         "  --trace FILE         what the game did, one JSON object a line ('-' for stdout)\n"
         "  --dump FILE          the final scene as JSON\n"
         "  --screenshot FILE    the last frame as PNG\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  // Set before the loop so that --platform can still override it.
  o.platform = hostPlatform();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // "validate" is a command only as the first argument; later on, unless it is an option's
    // value, it is an unknown option.
    if (i == 0 && a == "validate") o.validate = true;
    else if (a == "--headless") o.headless = true;
    else if (a == "--fullscreen") o.fullscreen = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (auto found = valued().find(a); found != valued().end()) {
      if (i + 1 >= args.size()) {
        error = a + " wants a value";
        return std::nullopt;
      }
      // ++i consumes the value, so the loop does not read it as an option, even when it begins
      // with dashes.
      if (std::string problem = found->second(o, args[++i]); !problem.empty()) {
        error = problem;
        return std::nullopt;
      }
    } else {
      error = "unknown option \"" + a + "\"";
      return std::nullopt;
    }
  }
  // --help does not stop the parse, so a bad option after it still gives an error.
  return o;
}

}  // namespace playtree::app
