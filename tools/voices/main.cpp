// playtree-voices: speaks every picture's name in the ten languages into the pack's clips.
//   playtree-voices --words content/recipes/words.json --out DIR --cache DIR
#include <exception>
#include <iostream>
#include <string>

#include "tools/voices/voice_clips.h"

int main(int argc, char** argv) {
  voices::ClipOptions options;
  // Options come as name and value pairs. Stopping at i + 1 < argc keeps argv[i + 1] in range, so
  // a last name without a value is left to the count check below.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--words") options.words = argv[i + 1];
    else if (arg == "--out") options.outDir = argv[i + 1];
    else if (arg == "--cache") options.cacheDir = argv[i + 1];
    else {
      std::cerr << "playtree-voices: unknown option \"" << arg << "\"\n";
      return 2;
    }
  }
  // Seven is the program name plus three pairs. A repeated option leaves another path empty, so it
  // ends here too.
  if (argc != 7 || options.words.empty() || options.outDir.empty() || options.cacheDir.empty()) {
    std::cerr << "usage: playtree-voices --words FILE --out DIR --cache DIR\n";
    return 2;
  }
  try {
    const auto manifest = voices::writeClips(options);
    std::cout << "playtree-voices: " << manifest["clips"].size() << " clips\n";
  } catch (const std::exception& error) {
    std::cerr << "playtree-voices: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
