/*
 * Finds font files for faces and paths and hands out opened fonts by pixel size. face() and file()
 * both drop what file changes have made stale, then locate the font through a cached lookup, then
 * call open(), which checks the file and keeps the opened font for the next request. Failures come
 * back as nullptr with a warning, through the callback if one was given and the SDL log otherwise.
 * Callers borrow the returned fonts: the library closes them itself, when files change or when it
 * is destroyed.
 */
#include "engine/text/font_library.h"

#include <SDL_log.h>

#include "engine/text/font_check.h"

#include <array>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/core/enum_table.h"

namespace playtree::text {
namespace {

struct FaceSource {
  Face face;
  std::string_view label;                 // for messages
  std::array<std::string_view, 2> files;  // first one found wins
  std::string_view family;                // the face to pick inside a collection; empty: the first
  std::string_view package;               // the Debian package that ships the files
};

// One row per Face, in enum order.
constexpr FaceSource kFaceSources[] = {
    {Face::Sans, "Latin, Cyrillic and Greek", {"NotoSans-Regular.ttf"}, "", "fonts-noto-core"},
    {Face::Arabic, "Arabic", {"NotoSansArabic-Regular.ttf", "NotoNaskhArabic-Regular.ttf"}, "", "fonts-noto-core"},
    {Face::Hebrew, "Hebrew", {"NotoSansHebrew-Regular.ttf"}, "", "fonts-noto-core"},
    {Face::Chinese, "Chinese", {"NotoSansCJK-Regular.ttc"}, "Noto Sans CJK SC", "fonts-noto-cjk"},
    {Face::Japanese, "Japanese", {"NotoSansCJK-Regular.ttc"}, "Noto Sans CJK JP", "fonts-noto-cjk"},
    {Face::Korean, "Korean", {"NotoSansCJK-Regular.ttc"}, "Noto Sans CJK KR", "fonts-noto-cjk"},
};
// findFace takes a row by the enumerator's value without searching, so a row out of place would
// load another script's font; this stops the build instead.
static_assert(rowsInEnumOrder<&FaceSource::face>(kFaceSources, Face::Korean));

// Several scripts may share a face: Kana and Japanese both use the Japanese one, while Han alone
// uses the Chinese one.
struct ScriptFace {
  Script script;
  Face face;
};

// One row per Script, in enum order.
constexpr ScriptFace kScriptFaces[] = {
    {Script::Common, Face::Sans},
    {Script::Latin, Face::Sans},
    {Script::Cyrillic, Face::Sans},
    {Script::Greek, Face::Sans},
    {Script::Arabic, Face::Arabic},
    {Script::Hebrew, Face::Hebrew},
    {Script::Han, Face::Chinese},
    {Script::Kana, Face::Japanese},
    {Script::Japanese, Face::Japanese},
    {Script::Hangul, Face::Korean},
};
static_assert(rowsInEnumOrder<&ScriptFace::script>(kScriptFaces, Script::Hangul));

bool isFile(const std::filesystem::path& path) {
  std::error_code error;
  // The overload with an error code turns a missing or unreadable directory into false instead of
  // an exception.
  return std::filesystem::is_regular_file(path, error);
}

std::string joined(const std::vector<std::filesystem::path>& paths) {
  std::string out;
  for (const auto& p : paths) out += (out.empty() ? "" : ", ") + p.string();
  return out.empty() ? "(no font directories)" : out;
}

// Which face of a collection carries the family; probing opens each face once.
std::optional<long> faceIndexOf(const std::filesystem::path& path, std::string_view family, int pixelSize) {
  if (family.empty()) return 0;
  // The number of faces is known only once one is open, so the loop has no bound of its own: it
  // ends at a match, at the last face or at a face that fails to open. A family carried by the
  // third face gives 2.
  for (long index = 0;; ++index) {
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), pixelSize, index);
    if (!font) return std::nullopt;
    const char* name = TTF_FontFaceFamilyName(font);
    // Compared before the font is closed, because the name belongs to the font.
    const bool match = name && family == name;
    const long faces = TTF_FontFaces(font);
    TTF_CloseFont(font);
    if (match) return index;
    if (index + 1 >= faces) return std::nullopt;
  }
}

std::string missingFaceMessage(const FaceSource& source, const std::vector<std::filesystem::path>& directories) {
  std::string wanted;
  for (std::string_view name : source.files) {
    // A row with a single file leaves its second name empty. Arabic has two, which read
    // "NotoSansArabic-Regular.ttf or NotoNaskhArabic-Regular.ttf".
    if (!name.empty()) wanted += (wanted.empty() ? "" : " or ") + std::string(name);
  }
  if (!source.family.empty()) wanted += " with the face \"" + std::string(source.family) + "\"";
  return "no font for " + std::string(source.label) + " text: " + wanted + " not found in " + joined(directories) +
         " (Debian package " + std::string(source.package) + ")";
}

}  // namespace

Face faceFor(Script script) { return kScriptFaces[static_cast<std::size_t>(script)].face; }

std::vector<std::filesystem::path> FontLibrary::defaultDirectories() {
  return {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto"};
}

FontLibrary::FontLibrary(std::vector<std::filesystem::path> directories, Warning warning)
    : directories_(std::move(directories)), warning_(std::move(warning)) {
  // A failed start does not throw: the library still exists, and face() and file() return nullptr
  // from then on.
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) warn(std::string("text: SDL_ttf failed to start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed while SDL_ttf still runs, and the members' own destruction would come
  // only after TTF_Quit.
  fonts_.clear();
  if (ttfReady_) TTF_Quit();
}

void FontLibrary::warn(const std::string& message) {
  if (warning_) {
    warning_(message);
  } else {
    // The message goes in as an argument, so a percent sign in a file name is not taken as a
    // format.
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", message.c_str());
  }
}

void FontLibrary::warnOnce(const std::string& key, const std::string& message) {
  // insert reports whether the key is new, so later messages under the same key are dropped,
  // whatever they say.
  if (warned_.insert(key).second) warn(message);
}

namespace {
// A count shared by every FontLibrary, not a flag: each compares it with its own filesSeen_, so
// one library catching up does not hide the change from another.
unsigned fontFilesChanges = 0;
}  // namespace

void fontFilesChanged() { ++fontFilesChanges; }

// The fonts open are closed: a changed file is read afresh (the game is single-threaded, so no
// text is being drawn meanwhile).
void FontLibrary::followFileChanges() {
  if (filesSeen_ == fontFilesChanges) return;
  filesSeen_ = fontFilesChanges;
  // Fonts handed out earlier are dangling after this, so a caller must not keep one across a file
  // change. Clearing the lookups as well lets a font that was missing before be found.
  fonts_.clear();
  faces_.clear();
  files_.clear();
}

TTF_Font* FontLibrary::face(Face face, int pixelSize) {
  if (!ttfReady_ || pixelSize < 1) return nullptr;
  // Must come before the lookup, since it empties the maps that the Location pointer points into.
  followFileChanges();
  const Location* where = locateFace(face, pixelSize);
  return where ? open(*where, pixelSize, where->path.string()) : nullptr;
}

TTF_Font* FontLibrary::file(const std::string& path, int pixelSize) {
  if (!ttfReady_ || pixelSize < 1) return nullptr;
  followFileChanges();
  const Location* where = locateFile(path);
  return where ? open(*where, pixelSize, path) : nullptr;
}

// Looked up once per face or file: the result, found or not, is kept, so a missing font is
// reported once however often it is asked for.
const FontLibrary::Location* FontLibrary::locateFace(Face face, int pixelSize) {
  auto known = faces_.find(face);
  // The pixel size serves only to open faces while probing a collection; the place found is then
  // reused for other sizes.
  if (known == faces_.end()) known = faces_.emplace(face, findFace(face, pixelSize)).first;
  return known->second ? &*known->second : nullptr;
}

std::optional<FontLibrary::Location> FontLibrary::findFace(Face face, int pixelSize) {
  const FaceSource& source = kFaceSources[static_cast<std::size_t>(face)];
  // Names are the outer loop, so the preferred file in the last directory still beats the second
  // choice in the first one. A collection without the wanted family does not end the search.
  for (std::string_view name : source.files) {
    for (const auto& directory : directories_) {
      const std::filesystem::path candidate = directory / name;
      if (name.empty() || !isFile(candidate)) continue;
      if (auto index = faceIndexOf(candidate, source.family, pixelSize)) return Location{candidate, *index};
    }
  }
  warn(missingFaceMessage(source, directories_));
  return std::nullopt;
}

const FontLibrary::Location* FontLibrary::locateFile(const std::string& path) {
  auto known = files_.find(path);
  if (known == files_.end()) known = files_.emplace(path, findFile(path)).first;
  return known->second ? &*known->second : nullptr;
}

std::optional<FontLibrary::Location> FontLibrary::findFile(const std::string& path) {
  const std::filesystem::path given(path);
  // The path is tried as given first, a relative one therefore against the working directory, and
  // only then in the font directories. Face 0 is used in each case.
  if (isFile(given)) return Location{given, 0};
  std::string looked;
  if (given.is_relative()) {
    for (const auto& directory : directories_) {
      if (isFile(directory / given)) return Location{directory / given, 0};
    }
    looked = " (nor in " + joined(directories_) + ")";
  }
  warn("font file not found: \"" + path + "\"" + looked + "; its text is drawn as boxes");
  return std::nullopt;
}

TTF_Font* FontLibrary::open(const Location& where, int pixelSize, const std::string& what) {
  const std::string source = where.path.string() + "#" + std::to_string(where.index);
  // The key joins path, face index and size, so 16 and 24 pixels are two fonts that share one
  // check. The slot starts out null and stays so on failure, which makes a repeated request return
  // nullptr without another attempt.
  auto [slot, fresh] = fonts_.try_emplace({source, pixelSize});
  if (fresh) {
    // Checked as validate checks it, once a face: a font it refuses is named and not opened.
    auto [checked, first] = checked_.try_emplace(source);
    if (first) checked->second = fontFileProblem(where.path, where.index);
    if (!checked->second.empty())
      warnOnce("open:" + source,
               "cannot open font \"" + what + "\": " + checked->second + "; its text is drawn as boxes");
    else slot->second.reset(TTF_OpenFontIndex(where.path.c_str(), pixelSize, where.index));
    // Reached when the check found nothing but SDL_ttf still refused. The warning key leaves out
    // the size, so a face failing at several sizes is reported once.
    if (checked->second.empty() && !slot->second)
      warnOnce("open:" + source, "cannot open font \"" + what + "\": " + TTF_GetError());
  }
  return slot->second.get();
}

}  // namespace playtree::text
