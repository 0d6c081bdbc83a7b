#include "tools/content/picture_names.h"

#include <algorithm>

#include "tools/content/build_context.h"

namespace playtree::content {

namespace {

constexpr const char* kLanguageCodes[] = {"en", "de", "ar", "zh", "fr", "es", "it", "ja", "pt", "ru"};  // by Edition
constexpr int kLabelSize = 96;  // hundredths of a world unit, for a short word

// About how wide the word is drawn, in its text size: Han and kana glyphs are square, the other
// scripts' letters a little over half as wide as tall.
double widthInSizes(const std::string& word) {
  double width = 0;
  for (std::size_t i = 0; i < word.size();) {
    const auto c = static_cast<unsigned char>(word[i]);
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    width += n == 3 ? 1.0 : 0.62;
    i += static_cast<std::size_t>(n);
  }
  return width;
}

}  // namespace

std::string languageCode(const EditionRecipe& edition) { return kLanguageCodes[static_cast<int>(edition.edition)]; }

PictureNames PictureNames::read(const std::filesystem::path& recipes, const std::filesystem::path& assets) {
  PictureNames names;
  if (!std::filesystem::is_regular_file(recipes / "words.json")) return names;
  const Json words = readJsonFile(recipes / "words.json");
  const std::filesystem::path manifest = assets / "voice" / "manifest.json";
  if (!std::filesystem::is_regular_file(manifest))
    throw ContentError(manifest.string() + " is missing: playtree-voices speaks the words of recipes/words.json");
  std::map<std::pair<std::string, std::string>, std::pair<std::string, double>> clips;
  const Json spoken = readJsonFile(manifest);
  for (const Json& clip : spoken.at("clips"))
    clips[{clip.at("picture").get<std::string>(), clip.at("language").get<std::string>()}] = {
        clip.at("file").get<std::string>(), clip.at("seconds").get<double>()};
  for (const Json& row : words.at("words")) {
    const std::string picture = row.at("picture").get<std::string>();
    for (const char* language : kLanguageCodes) {
      if (!row.contains(language))
        throw ContentError("recipes/words.json: \"" + picture + "\" has no word in " + language);
      const auto clip = clips.find({picture, language});
      if (clip == clips.end())
        throw ContentError(manifest.string() + ": no clip says \"" + picture + "\" in " + language +
                           " (rebuild the voices)");
      names.names_[{picture, language}] = {
          row.at(language).get<std::string>(), clip->second.first, clip->second.second};
    }
  }
  return names;
}

const PictureName& PictureNames::of(const std::string& picture, const EditionRecipe& edition) const {
  const auto found = names_.find({picture, languageCode(edition)});
  if (found == names_.end())
    throw ContentError("recipes/words.json has no name for the picture \"" + picture + "\" in " +
                       languageCode(edition));
  return found->second;
}

namespace {

Json spokenName(const PictureName& name, const EditionRecipe& edition) {
  return Json{{"type", "SpokenName"},
              {"word", name.word},
              {"language", languageCode(edition)},
              {"clip", name.clip},
              {"seconds", name.seconds}};
}

}  // namespace

void addWinName(SceneDoc& scene,
                const BuildContext& ctx,
                const EditionRecipe& edition,
                const std::string& picture,
                Point labelAt,
                double labelWidth,
                const Area& pictureArea) {
  if (ctx.names.empty()) return;
  const PictureName& name = ctx.names.of(picture, edition);
  Json label = ctx.templates.make(
      "picture_name",
      {{"position", xyz(labelAt.x, labelAt.y, -3)},
       {"text", name.word},
       {"language", edition.language},
       {"size", std::min(kLabelSize, static_cast<int>(labelWidth * kPixelsPerUnit / widthInSizes(name.word)))}});
  label["components"].push_back(spokenName(name, edition));
  scene.add(std::move(label));
  const Point centre = pictureArea.centre();
  // Placed at the picture's centre, so the area follows the layout of either screen shape.
  Json winName = ctx.templates.make(
      "win_name", {{"tapCentre", xy(0, 0)}, {"tapSize", xy(pictureArea.width(), pictureArea.height())}});
  winName["position"] = xyz(centre.x, centre.y);
  scene.add(std::move(winName));
}

void addPlacedName(Json& sticker, const BuildContext& ctx, const EditionRecipe& edition, const std::string& picture) {
  if (ctx.names.empty()) return;
  sticker["components"].push_back(spokenName(ctx.names.of(picture, edition), edition));
  sticker["components"].push_back(Json{{"type", "PlacedName"}});
}

}  // namespace playtree::content
