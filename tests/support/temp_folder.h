#pragma once
// A fresh folder for a test to write in, removed with all it holds when it goes. Header-only, so
// every test program (the tools' and the fuzz entries' too) can use it without linking the harness.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

namespace playtree::testing {

class TempFolder {
 public:
  // "<stem>-<process id>-<count>" under `parent`: tests running in parallel never share one.
  explicit TempFolder(const std::string& stem,
                      const std::filesystem::path& parent = std::filesystem::temp_directory_path())
      : path_(parent / (stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(next()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  static int next() {
    static std::atomic<int> counter{0};
    return counter++;
  }
  std::filesystem::path path_;
};

}  // namespace playtree::testing
