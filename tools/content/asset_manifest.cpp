/*
 * Loads the manifest and the layout files it names into tables keyed by name, then answers lookups
 * by plain name, by name and shown size, or by an "@kind:name" reference. Files are read in read()
 * alone; later lookups search the tables, and a name that is not there ends in a ContentError.
 * Lookups by shown size go through sharpest() and then chosen(), which uses the mutable record and
 * replay state set by chooseSizes(). Record has to come before Replay, and both passes must ask in
 * the same order.
 */
#include "tools/content/asset_manifest.h"

#include "tools/content/layout.h"

namespace playtree::content {

namespace {

constexpr const char* kManifest = "manifest.json";

// The six duck parts the Manager knows, in its field order.
constexpr const char* kDuckParts[] = {"glava", "chovka", "tqlo", "opaska", "krak", "krak2"};

// The result refers into the table, so it lives no longer than the manifest that owns it; `kind`
// only words the error message.
template <class T>
const T& lookup(const std::map<std::string, T>& table, const std::string& name, const char* kind) {
  auto found = table.find(name);
  if (found == table.end()) throw ContentError("the asset manifest has no " + std::string(kind) + " \"" + name + "\"");
  return found->second;
}

// When two entries share a name, the later one replaces the earlier.
std::map<std::string, std::string> namedFiles(const Json& manifest, const char* key, const std::string& where) {
  std::map<std::string, std::string> files;
  for (const Json& entry : arrayMember(manifest, key, where))
    files[textMember(entry, "name", where + " " + key)] = textMember(entry, "file", where + " " + key);
  return files;
}

// Both numbers must be written as integers: [64, 32] passes, while [64.0, 32] or a third element
// is refused.
std::pair<int, int> sizeOf(const Json& entry, const std::string& where) {
  const Json& size = arrayMember(entry, "size", where);
  if (size.size() != 2 || !size[0].is_number_integer() || !size[1].is_number_integer())
    throw ContentError(where + ": \"size\" must be [width, height]");
  return {size[0].get<int>(), size[1].get<int>()};
}

// Keeps the entry's own file and size and ignores its variants, which sizedVariants() collects
// from the same array.
std::map<std::string, PictureAsset> sizedFiles(const Json& manifest, const char* key, const std::string& where) {
  std::map<std::string, PictureAsset> files;
  for (const Json& entry : arrayMember(manifest, key, where)) {
    auto [w, h] = sizeOf(entry, where + " " + key);
    const int border = entry.contains("sliceBorder") ? intMember(entry, "sliceBorder", where + " " + key) : 0;
    files[textMember(entry, "name", where + " " + key)] = {textMember(entry, "file", where + " " + key), w, h, border};
  }
  return files;
}

// An entry's "variants" (each a file and a size, largest first), or the entry itself without them.
std::vector<PictureAsset> variantsOf(const Json& entry, const std::string& where) {
  std::vector<PictureAsset> out;
  if (!entry.contains("variants")) {
    auto [w, h] = sizeOf(entry, where);
    // The border stays 0 here and in the variants below, so a caller that needs it must use the
    // lookup without a size, as addBackdrop() does.
    return {{textMember(entry, "file", where), w, h}};
  }
  for (const Json& v : arrayMember(entry, "variants", where)) {
    auto [w, h] = sizeOf(v, where);
    out.push_back({textMember(v, "file", where), w, h});
  }
  // sharpest() takes front() of this list unchecked, so an empty one must not get through.
  if (out.empty()) throw ContentError(where + ": \"variants\" is empty");
  return out;
}

// Each list stays in manifest order, and sharpest() relies on that order being largest first.
std::map<std::string, std::vector<PictureAsset>> sizedVariants(const Json& manifest,
                                                               const char* key,
                                                               const std::string& where) {
  std::map<std::string, std::vector<PictureAsset>> out;
  for (const Json& entry : arrayMember(manifest, key, where))
    out[textMember(entry, "name", where + " " + key)] = variantsOf(entry, where + " " + key);
  return out;
}

const PictureAsset& sharpest(const std::vector<PictureAsset>& sizes, double width, double height) {
  const PictureAsset* best = &sizes.front();
  for (const PictureAsset& s : sizes)
    if (s.width + 0.5 >= width * kSharpPixelsPerUnit && s.height + 0.5 >= height * kSharpPixelsPerUnit) best = &s;
  return *best;
}

// Keeps the slash so that a file name can be appended directly: "a/b.json" gives "a/", and a path
// without a slash gives an empty string.
std::string folderOf(const std::string& file) {
  auto slash = file.rfind('/');
  return slash == std::string::npos ? "" : file.substr(0, slash + 1);
}

}  // namespace

AssetManifest AssetManifest::read(const std::filesystem::path& assetsDir) {
  AssetManifest m;
  m.root_ = assetsDir;
  const std::string where = (assetsDir / kManifest).string();
  const Json manifest = readJsonFile(assetsDir / kManifest);

  m.pictures_ = sizedFiles(manifest, "pictures", where);
  m.pictureSizes_ = sizedVariants(manifest, "pictures", where);
  for (const Json& entry : arrayMember(manifest, "colouring", where)) {
    const std::string name = textMember(entry, "name", where + " colouring");
    const std::string layoutFile = textMember(entry, "layout", where + " colouring " + name);
    const Json layout = readJsonFile(assetsDir / layoutFile);
    // The page size comes from the layout file, not from the manifest entry.
    auto [w, h] = sizeOf(layout, layoutFile);
    ColouringAsset set{textMember(entry, "outline", where + " colouring " + name), {}, {}, w, h};
    if (entry.contains("outlineSizes")) {
      for (const Json& v : arrayMember(entry, "outlineSizes", where + " colouring " + name)) {
        auto [vw, vh] = sizeOf(v, where + " colouring " + name);
        set.outlineSizes.push_back({textMember(v, "file", where + " colouring " + name), vw, vh});
      }
    }
    // An absent or empty list falls back to the full-size outline, which gives colouringOutline()
    // at least one size to pick from.
    if (set.outlineSizes.empty()) set.outlineSizes.push_back({set.outline, w, h});
    // The order matters: addColouring() derives the drawing order from it and matches parts to
    // their collider boxes by index.
    for (const Json& file : arrayMember(entry, "files", where + " colouring " + name))
      set.parts.push_back(textItem(file, where + " colouring " + name));
    m.colouring_[name] = std::move(set);
  }
  const Json& duck = member(manifest, "duck", where);
  const std::string duckLayoutFile = textMember(duck, "layout", where + " duck");
  const Json duckLayout = readJsonFile(assetsDir / duckLayoutFile);
  // Without this member the default of 1 from the class stands.
  if (duckLayout.contains("resolution")) {
    const Json& resolution = member(duckLayout, "resolution", duckLayoutFile);
    // Anything but a number becomes 0, so the one test below rejects it together with zero and
    // negative values.
    m.duckResolution_ = resolution.is_number() ? resolution.get<double>() : 0;
    if (!(m.duckResolution_ > 0)) throw ContentError(duckLayoutFile + ": \"resolution\" must be a number above zero");
  }
  // Walking the fixed list rather than the layout puts duck_ in the Manager's field order, however
  // the layout sorts its parts; parts with other names are ignored.
  for (const char* part : kDuckParts) {
    const Json* found = nullptr;
    // The search does not stop at a match, so the last of two entries with the same name is used.
    for (const Json& entry : arrayMember(duckLayout, "parts", duckLayoutFile))
      if (textMember(entry, "name", duckLayoutFile) == part) found = &entry;
    if (!found) throw ContentError(duckLayoutFile + ": no duck part \"" + part + "\"");
    const Json& offset = arrayMember(*found, "offset", duckLayoutFile);
    auto [w, h] = sizeOf(*found, duckLayoutFile);
    // File names in the duck layout are relative to that layout's folder; the prefix makes them
    // relative to the assets folder like the other paths.
    const std::string folder = folderOf(duckLayoutFile);
    m.duck_.push_back({part,
                       folder + textMember(*found, "file", duckLayoutFile),
                       folder + textMember(*found, "silhouette", duckLayoutFile),
                       numberItem(offset, 0, duckLayoutFile),
                       numberItem(offset, 1, duckLayoutFile),
                       w,
                       h,
                       intMember(*found, "order", duckLayoutFile)});
  }
  m.ui_ = sizedFiles(manifest, "ui", where);
  m.uiSizes_ = sizedVariants(manifest, "ui", where);
  m.sounds_ = namedFiles(manifest, "sounds", where);
  m.music_ = namedFiles(manifest, "music", where);
  return m;
}

const PictureAsset& AssetManifest::picture(const std::string& name) const { return lookup(pictures_, name, "picture"); }
const ColouringAsset& AssetManifest::colouring(const std::string& name) const {
  return lookup(colouring_, name, "colouring picture");
}
const PictureAsset& AssetManifest::uiShape(const std::string& name) const {
  return lookup(ui_, name, "interface shape");
}
// Unlike the lookup by name alone, this one is recorded or replayed, so calling it once more in
// one pass shifts every later answer of a replay.
const PictureAsset& AssetManifest::picture(const std::string& name, double width, double height) const {
  return chosen(sharpest(lookup(pictureSizes_, name, "picture"), width, height));
}
const PictureAsset& AssetManifest::uiShape(const std::string& name, double width, double height) const {
  return chosen(sharpest(lookup(uiSizes_, name, "interface shape"), width, height));
}
const PictureAsset& AssetManifest::colouringOutline(const std::string& name, double width, double height) const {
  return chosen(sharpest(colouring(name).outlineSizes, width, height));
}

// Record starts an empty list, while Replay keeps the list and goes back to its start, so one
// recording can be replayed more than once.
void AssetManifest::chooseSizes(SizeChoices mode) const {
  if (mode == SizeChoices::Record) sizeChoices_.clear();
  replayed_ = 0;
  sizeMode_ = mode;
}

// The recorded pointers refer to entries in this manifest's own tables, which read() fills and no
// later method changes. If Record stored A and then B, the first ask in Replay returns A and the
// second B, whatever size was asked for, and a third throws.
const PictureAsset& AssetManifest::chosen(const PictureAsset& sharp) const {
  switch (sizeMode_) {
    case SizeChoices::Free:
      return sharp;
    case SizeChoices::Record:
      sizeChoices_.push_back(&sharp);
      return sharp;
    case SizeChoices::Replay:
      // Answers are matched by position, not by name. Asking too often is caught here; asking less
      // often goes unnoticed in this class.
      if (replayed_ >= sizeChoices_.size())
        throw ContentError(sharp.file + ": the portrait layout asks for more pictures than the landscape one");
      return *sizeChoices_[replayed_++];
  }
  return sharp;
}
const std::string& AssetManifest::sound(const std::string& name) const { return lookup(sounds_, name, "sound"); }
const std::string& AssetManifest::music(const std::string& name) const { return lookup(music_, name, "music"); }

// Without a colon both halves stay empty and the last throw reports the reference. A width suffix
// is not split off here: in "@ui:tick@64" the name looked up is "tick@64".
const PictureAsset& AssetManifest::resolveSized(const std::string& reference,
                                                const std::string& where,
                                                double width,
                                                double height) const {
  const auto colon = reference.find(':');
  const std::string kind = colon == std::string::npos ? "" : reference.substr(0, colon);
  const std::string name = colon == std::string::npos ? "" : reference.substr(colon + 1);
  try {
    if (kind == "@picture") return picture(name, width, height);
    if (kind == "@ui") return uiShape(name, width, height);
  } catch (const ContentError& error) {
    // Puts the asker in front of the message, since the lookup knows just the missing name.
    throw ContentError(where + ": " + error.what());
  }
  throw ContentError(where + ": \"" + reference + "\" is no picture reference (@picture:name or @ui:name)");
}

// For "@ui:tick@64" the colon is at 3, so the kind is "ui" and the name "tick@64"; the second @
// then splits that into "tick" and "64".
std::string AssetManifest::resolve(const std::string& reference, const std::string& where) const {
  const auto colon = reference.find(':');
  if (reference.empty() || reference[0] != '@' || colon == std::string::npos)
    throw ContentError(where + ": \"" + reference + "\" is no asset reference (@kind:name)");
  const std::string kind = reference.substr(1, colon - 1), name = reference.substr(colon + 1);
  try {
    // "@ui:tick@64" names the 64-pixel-wide size of the shape, for a template that draws it small.
    const auto at = name.find('@');
    // Sounds and music have no widths, so an @ in their names is looked up as part of the name.
    if (at != std::string::npos && (kind == "picture" || kind == "ui")) {
      const std::string base = name.substr(0, at), width = name.substr(at + 1);
      const auto& sizes =
          lookup(kind == "ui" ? uiSizes_ : pictureSizes_, base, kind == "ui" ? "interface shape" : "picture");
      // Widths are compared as text, so "064" does not find 64. The file is returned without
      // chosen(), which leaves a recording or replay untouched.
      for (const PictureAsset& size : sizes)
        if (std::to_string(size.width) == width) return size.file;
      throw ContentError("the " + kind + " \"" + base + "\" is not made " + width + " pixels wide");
    }
    // No width given means the entry's main file, again outside the record and replay state.
    if (kind == "picture") return picture(name).file;
    if (kind == "ui") return ui(name);
    if (kind == "sound") return sound(name);
    if (kind == "music") return music(name);
  } catch (const ContentError& error) {
    throw ContentError(where + ": " + error.what());
  }
  throw ContentError(where + ": unknown asset kind \"" + kind + "\" in \"" + reference +
                     "\" (picture, ui, sound or music)");
}

}  // namespace playtree::content
