// The pictures' names in each edition's language (recipes/words.json) with the clips that say
// them (assets/voice/manifest.json, from playtree-voices), and the scene parts that show and say
// them: a large label and its WinName for a level won, a SpokenName and PlacedName on a sticker.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "tools/content/json_file.h"
#include "tools/content/layout.h"
#include "tools/content/recipes.h"
#include "tools/content/scene_doc.h"

namespace playtree::content {

struct BuildContext;

struct PictureName {
  std::string word;  // as shown
  std::string clip;  // asset path of the clip that says it
  double seconds = 0;
};

class PictureNames {
 public:
  // Without a word table, no level shows or says a name.
  static PictureNames read(const std::filesystem::path& recipes, const std::filesystem::path& assets);
  // The name in the edition's language; throws naming the picture when the table lacks it.
  const PictureName& of(const std::string& picture, const EditionRecipe& edition) const;
  bool empty() const { return names_.empty(); }

 private:
  std::map<std::pair<std::string, std::string>, PictureName> names_;  // by picture and language
};

// The code the word table and the trace give the edition's language.
std::string languageCode(const EditionRecipe& edition);

// The name shown large at `labelAt` (at most `labelWidth` wide) once the level's Celebration has
// celebrated, and said; a tap on the finished picture (`pictureArea`, world units) says it again.
void addWinName(SceneDoc& scene,
                const BuildContext& ctx,
                const EditionRecipe& edition,
                const std::string& picture,
                Point labelAt,
                double labelWidth,
                const Area& pictureArea);

// A sticker's name, said as it is placed: components to add to the sticker.
void addPlacedName(Json& sticker, const BuildContext& ctx, const EditionRecipe& edition, const std::string& picture);

}  // namespace playtree::content
