// The playtree program's side of a run that draws or sounds: it becomes the media program,
// installed as P/lib/playtree/playtree-media beside P/bin/playtree (and built so in the build
// tree), with the same command line and the content folder this program chose.
#include "app/media_handoff.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/program_folder.h"

namespace playtree::app {

int handToMediaProgram(const Options& options, const std::vector<std::string>& args) {
  const std::filesystem::path media =
      (programFolder() / ".." / "lib" / "playtree" / "playtree-media").lexically_normal();
  std::vector<std::string> line{media.string()};
  line.insert(line.end(), args.begin(), args.end());
  // The media program's own folder is not beside the pack, so it is told where the pack is.
  line.insert(line.end(), {"--content", options.content});
  std::vector<char*> argv;
  for (std::string& arg : line) argv.push_back(arg.data());
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  std::fprintf(
      stderr, "playtree: cannot start the window and sound program \"%s\": %s\n", argv[0], std::strerror(errno));
  return 1;
}

}  // namespace playtree::app
