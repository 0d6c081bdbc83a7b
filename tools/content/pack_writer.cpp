#include "tools/content/pack_writer.h"

#include "tools/content/game_texts_file.h"

#include <fstream>
#include <system_error>

namespace playtree::content {

namespace {

namespace fs = std::filesystem;

// Compares whole path components, so /a/bc is not within /a/b, while a folder is within itself.
// weakly_canonical also accepts a path that does not exist yet, as on a first build.
bool within(const fs::path& inner, const fs::path& outer) {
  const fs::path a = fs::weakly_canonical(inner), b = fs::weakly_canonical(outer);
  auto [end, _] = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
  return end == b.end();
}

// Both directions count: an input inside the folder would be deleted with it, and a folder inside
// an input would write into its own source.
void checkSeparate(const fs::path& folder, const fs::path& input, const char* what) {
  if (within(input, folder) || within(folder, input))
    throw ContentError("the output folder " + folder.string() + " would overwrite the " + what + " in " +
                       input.string());
}

// A folder that does not exist is no error for remove_all, so a first build passes.
void emptied(const fs::path& folder) {
  std::error_code error;
  fs::remove_all(folder, error);
  if (!error) fs::create_directories(folder, error);
  if (error) throw ContentError(folder.string() + ": cannot be emptied (" + error.message() + ")");
}

void writeText(const fs::path& file, const std::string& text) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary);
  out << text;
  // Flushing here brings out a late write failure, such as a full disk, which the stream's
  // destructor would swallow.
  if (error || !out.flush()) throw ContentError(file.string() + ": cannot be written");
}

}  // namespace

// One root object a line: short files that still read (and diff) object by object.
std::string sceneText(const SceneDoc& scene) {
  const Json doc = scene.toJson();
  std::string text = "{\"objects\": [\n";
  const Json& objects = doc["objects"];
  // JSON allows no comma after the last object, so that line ends with a bare newline.
  for (std::size_t i = 0; i < objects.size(); ++i)
    text += "  " + objects[i].dump() + (i + 1 < objects.size() ? ",\n" : "\n");
  return text + "]}\n";
}

void writePack(const fs::path& out,
               const std::vector<SceneDoc>& scenes,
               const fs::path& assetsDir,
               const fs::path& sourcesDir) {
  const fs::path scenesOut = out / "scenes", assetsOut = out / "assets";
  for (const fs::path& folder : {scenesOut, assetsOut}) {
    checkSeparate(folder, assetsDir, "generated assets");
    checkSeparate(folder, sourcesDir, "content sources");
  }
  emptied(scenesOut);
  for (const SceneDoc& scene : scenes) writeText(scenesOut / (scene.path() + ".json"), sceneText(scene));
  writeText(out / "game_texts.json", gameTextsText());
  emptied(assetsOut);
  std::error_code error;
  fs::copy(assetsDir, assetsOut, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
  if (error)
    throw ContentError("cannot copy " + assetsDir.string() + " to " + assetsOut.string() + ": " + error.message());
}

}  // namespace playtree::content
