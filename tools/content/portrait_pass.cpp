#include "tools/content/portrait_pass.h"

namespace playtree::content {

namespace {

// What PortraitLayout swaps: an object's key, or a sliced SpriteRenderer's field.
constexpr const char* kLaidOut[] = {"position", "scale", "referenceSize"};

[[noreturn]] void mismatch(const std::string& scene, const Json& object, const std::string& what) {
  throw ContentError("scenes/" + scene + ".json: object \"" + object.value("name", "") +
                     "\": its portrait layout differs in " + what + ", not only in where it stands");
}

Json* slicedSprite(Json& object) {
  if (!object.contains("components")) return nullptr;
  for (Json& c : object["components"])
    if (c.value("type", "") == "SpriteRenderer" && c.value("drawMode", "") == "sliced") return &c;
  return nullptr;
}

void merge(const std::string& scene, Json& landscape, Json portrait) {
  Json layout{{"type", "PortraitLayout"}};
  for (const char* key : kLaidOut) {
    if (landscape.value(key, Json()) != portrait.value(key, Json())) layout[key] = portrait[key];
    portrait.erase(key);
  }
  if (Json* sliced = slicedSprite(landscape); sliced) {
    Json* theirs = slicedSprite(portrait);
    if (theirs && sliced->value("size", Json()) != theirs->value("size", Json()))
      layout["spriteSize"] = (*theirs)["size"];
    if (theirs) theirs->erase("size");
  }
  Json children = portrait.value("children", Json::array());
  portrait.erase("children");
  Json mine = landscape;
  for (const char* key : kLaidOut) mine.erase(key);
  mine.erase("children");
  if (Json* sliced = slicedSprite(mine)) sliced->erase("size");
  if (mine != portrait) mismatch(scene, landscape, "its components or keys");

  const std::size_t own = landscape.contains("children") ? landscape["children"].size() : 0;
  if (own != children.size()) mismatch(scene, landscape, "its children");
  for (std::size_t i = 0; i < own; ++i) merge(scene, landscape["children"][i], std::move(children[i]));
  if (layout.size() == 1) return;
  if (!layout.contains("position")) layout["position"] = landscape.value("position", Json::array({0, 0, 0}));
  landscape["components"].push_back(std::move(layout));
}

}  // namespace

SceneDoc inBothShapes(const BuildContext& ctx, const std::function<SceneDoc(const BuildContext&)>& build) {
  ctx.assets.chooseSizes(AssetManifest::SizeChoices::Record);
  SceneDoc landscape = build(ctx);
  BuildContext upright = ctx;
  upright.portrait = true;
  ctx.assets.chooseSizes(AssetManifest::SizeChoices::Replay);
  const SceneDoc portrait = build(upright);
  ctx.assets.chooseSizes(AssetManifest::SizeChoices::Free);
  Json& objects = landscape.objects();
  const Json& theirs = portrait.objects();
  if (objects.size() != theirs.size())
    throw ContentError("scenes/" + landscape.path() + ".json: its portrait layout has other objects");
  for (std::size_t i = 0; i < objects.size(); ++i) merge(landscape.path(), objects[i], theirs[i]);
  return landscape;
}

}  // namespace playtree::content
