// The generated assets as their manifest lists them: pictures, colouring pictures, the duck, the
// interface shapes, sounds and music, each found by name. Paths are relative to assets/.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/content/json_file.h"

namespace playtree::content {

struct PictureAsset {
  std::string file;
  int width = 0, height = 0;
  int sliceBorder = 0;  // an interface frame's corners, in pixels from each edge; 0 when it is no frame
};

struct ColouringAsset {
  std::string outline;
  std::vector<PictureAsset> outlineSizes;  // the outline alone, largest first (thumbnails)
  std::vector<std::string> parts;          // part images, in drawing order (largest first)
  int width = 0, height = 0;               // every part image and the outline share this size
};

struct DuckPartAsset {
  std::string name;  // the Manager's field stem: glava, chovka, tqlo, opaska, krak, krak2
  std::string file, silhouette;
  double offsetX = 0, offsetY = 0;  // centre relative to the assembled duck's centre, pixels, y up
  int width = 0, height = 0;
  int order = 0;  // drawing order within the duck
};

class AssetManifest {
 public:
  // Reads <assetsDir>/manifest.json and the layout files it names.
  static AssetManifest read(const std::filesystem::path& assetsDir);

  const std::filesystem::path& root() const { return root_; }
  const PictureAsset& picture(const std::string& name) const;  // its largest size
  // The smallest size of a picture (or interface shape, or colouring outline) that is not drawn
  // larger than it is when it shows `width` x `height` world units on a 1920x1080 screen; the
  // largest when all are.
  const PictureAsset& picture(const std::string& name, double width, double height) const;
  const PictureAsset& uiShape(const std::string& name, double width, double height) const;
  const PictureAsset& colouringOutline(const std::string& name, double width, double height) const;
  const ColouringAsset& colouring(const std::string& name) const;
  const std::vector<DuckPartAsset>& duckParts() const { return duck_; }
  // The duck parts' picture pixels per layout pixel (their offsets are in layout pixels).
  double duckResolution() const { return duckResolution_; }
  const std::string& ui(const std::string& name) const { return uiShape(name).file; }
  const PictureAsset& uiShape(const std::string& name) const;
  const std::string& sound(const std::string& name) const;
  const std::string& music(const std::string& name) const;

  // "@picture:<name>" or "@ui:<name>" to the size of it that is sharp at width x height world
  // units (see picture); `where` names the asker.
  const PictureAsset& resolveSized(const std::string& reference,
                                   const std::string& where,
                                   double width,
                                   double height) const;

  // "@<kind>:<name>" (kind: picture, ui, sound, music) to an asset path; `where` names the asker.
  // A picture or interface shape may name one of its sizes by its width: "@ui:tick@64".
  std::string resolve(const std::string& reference, const std::string& where) const;

  // A scene's portrait pass draws each picture from the file its landscape pass chose, ask by
  // ask, so the two shapes name the same files and differ only where things stand and how large.
  enum class SizeChoices { Free, Record, Replay };
  void chooseSizes(SizeChoices mode) const;

 private:
  const PictureAsset& chosen(const PictureAsset& sharp) const;
  mutable SizeChoices sizeMode_ = SizeChoices::Free;
  mutable std::vector<const PictureAsset*> sizeChoices_;
  mutable std::size_t replayed_ = 0;

  std::filesystem::path root_;
  std::map<std::string, PictureAsset> pictures_;
  std::map<std::string, std::vector<PictureAsset>> pictureSizes_, uiSizes_;
  std::map<std::string, ColouringAsset> colouring_;
  std::vector<DuckPartAsset> duck_;
  double duckResolution_ = 1;
  std::map<std::string, PictureAsset> ui_;
  std::map<std::string, std::string> sounds_, music_;
};

}  // namespace playtree::content
