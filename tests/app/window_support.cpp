/*
 * Gives window tests a display to draw on, runs the playtree program as a child process, and reads
 * back what such a run leaves behind. A test typically takes a path from tempFile, hands it to
 * runPlaytree as an argument, then gives the same path to Picture::load or readTrace. SetUp
 * changes this process's environment and runPlaytree copies that environment into the child, so
 * the SDL settings made here reach spawned windows as well as those opened in-process.
 */
#include "tests/app/window_support.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/app/virtual_display.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace playtree::testing {

void WindowTest::SetUp() {
  const VirtualDisplay& display = VirtualDisplay::shared();
  if (!display.ready()) GTEST_SKIP() << display.problem();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
#ifdef PLAYTREE_WINDOW_IN_SOFTWARE
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
#endif
}

std::ostream& operator<<(std::ostream& out, Rgb c) { return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")"; }

bool near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

::testing::AssertionResult looksLike(Rgb actual, Rgb expected) {
  if (near(actual, expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " where " << expected << " was expected";
}

std::optional<Picture> Picture::load(const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return std::nullopt;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  if (!rgb) return std::nullopt;
  Picture p;
  p.width_ = rgb->w, p.height_ = rgb->h;
  // Pixels are packed at three bytes each with no padding, but a surface row may be longer: a
  // 5-pixel row uses 15 bytes and its pitch can be 16. Hence one copy per row instead of a single
  // block.
  p.rgb_.resize(static_cast<std::size_t>(rgb->w * rgb->h * 3));
  for (int y = 0; y < rgb->h; ++y)
    std::memcpy(&p.rgb_[static_cast<std::size_t>(y * rgb->w * 3)],
                static_cast<std::uint8_t*>(rgb->pixels) + y * rgb->pitch,
                static_cast<std::size_t>(rgb->w * 3));
  SDL_FreeSurface(rgb);
  return p;
}

Rgb Picture::at(int x, int y) const {
  // Outside the picture the result is a colour no stored pixel can have, so hasNear may probe past
  // the edges.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {-1, -1, -1};
  // Flips y, since rows are stored from the top: at height 720, y = 0 reads row 719.
  std::size_t i = static_cast<std::size_t>(((height_ - 1 - y) * width_ + x) * 3);
  return {rgb_[i], rgb_[i + 1], rgb_[i + 2]};
}

bool Picture::hasNear(int x, int y, int halfSize, Rgb colour) const {
  for (int dy = -halfSize; dy <= halfSize; ++dy)
    for (int dx = -halfSize; dx <= halfSize; ++dx)
      if (near(at(x + dx, y + dy), colour)) return true;
  return false;
}

ProgramRun runPlaytree(const std::vector<std::string>& args, const std::map<std::string, std::string>& env) {
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    // Drops inherited variables that env overrides, so the child sees one entry per name.
    if (!env.contains(entry.substr(0, entry.find('=')))) environment.push_back(entry);
  }
  for (auto& [name, value] : env) environment.push_back(name + "=" + value);
  std::vector<std::string> argv{PLAYTREE_EXECUTABLE};
  argv.insert(argv.end(), args.begin(), args.end());
  // The pointers borrow the strings' own buffers, so argv and environment must stay alive and
  // unchanged until the spawn.
  auto pointers = [](std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (auto& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
  };
  std::vector<char*> argp = pointers(argv), envp = pointers(environment);

  std::string errorsFile = tempFile("stderr.txt");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  ProgramRun run;
  // If the spawn fails, status keeps its initial -1.
  if (posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, argp.data(), envp.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A signal death maps as in a shell: signal 11 gives 139.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream in(errorsFile);
  std::stringstream text;
  text << in.rdbuf();
  run.errors = text.str();
  std::filesystem::remove(errorsFile);
  return run;
}

app::Options windowOptions(const std::string& pack, const std::string& scene, int width, int height) {
  app::Options o;
  o.content = std::string(PLAYTREE_FIXTURES) + "/" + pack;
  o.scene = scene;
  o.width = width, o.height = height;
  return o;
}

std::vector<nlohmann::json> readTrace(const std::string& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

std::string tempFile(const std::string& name) {
  // One folder for the process, removed at its end.
  static const TempFolder folder("playtree-window");
  static int counter = 0;
  // The counter keeps repeated names apart, as in 1-labels.png and 2-labels.png. Only the path is
  // made, not the file.
  return (folder.path() / (std::to_string(++counter) + "-" + name)).string();
}

}  // namespace playtree::testing
