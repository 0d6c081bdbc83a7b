#pragma once
// Opens and owns the fonts text is drawn with: one face per script family, looked up by file name
// in a list of font directories, and explicit font files named by content. Fonts open on first
// use and stay cached per pixel size. Each is checked first as validate checks it (font_check.h).
// A font that cannot be had is reported once through the warning callback and yields nullptr;
// the renderer then draws placeholder boxes.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <SDL_ttf.h>

#include "engine/text/script_runs.h"

namespace playtree::text {

enum class Face : std::uint8_t { Sans, Arabic, Hebrew, Chinese, Japanese, Korean };

Face faceFor(Script script);  // Latin, Cyrillic, Greek and Common text use Sans

// Font files may change under a running game (the web page brings the fuller CJK fonts after the
// first screen): after this call every library looks its faces and files up afresh.
void fontFilesChanged();

class FontLibrary {
 public:
  using Warning = std::function<void(std::string)>;

  static std::vector<std::filesystem::path> defaultDirectories();  // Debian's Noto folders

  explicit FontLibrary(std::vector<std::filesystem::path> directories = defaultDirectories(), Warning warning = {});
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  TTF_Font* face(Face face, int pixelSize);
  // A .ttf/.ttc path (its first face), as given or, when relative and absent, inside the directories.
  TTF_Font* file(const std::string& path, int pixelSize);
  void warn(const std::string& message);

 private:
  struct Location {
    std::filesystem::path path;
    long index = 0;
  };
  struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
  };
  using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

  const Location* locateFace(Face face, int pixelSize);
  const Location* locateFile(const std::string& path);
  std::optional<Location> findFace(Face face, int pixelSize);
  std::optional<Location> findFile(const std::string& path);
  TTF_Font* open(const Location& where, int pixelSize, const std::string& what);
  void warnOnce(const std::string& key, const std::string& message);
  void followFileChanges();

  std::vector<std::filesystem::path> directories_;
  Warning warning_;
  bool ttfReady_ = false;
  std::map<Face, std::optional<Location>> faces_;         // empty: looked for, not found
  std::map<std::string, std::optional<Location>> files_;  // same, by the path content gave
  std::map<std::pair<std::string, int>, FontPtr> fonts_;  // by "path#index" and pixel size
  std::map<std::string, std::string> checked_;            // by "path#index": what is wrong, or nothing
  std::set<std::string> warned_;
  unsigned filesSeen_ = 0;  // the fontFilesChanged() count the lookups above were made under
};

}  // namespace playtree::text
