// The pack's activities, checked as a solver would read them: pieces and places that pair up by
// id, colouring parts that answer taps on their own pixels, the duck's six pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "tests/content/pack_view.h"

namespace playtree::content::test {
namespace {

// Edges are compared strictly, so boxes that only touch do not overlap: one from 0 to 1 and one
// from 1 to 2 along x are apart.
struct Box {
  double left, bottom, right, top;
  bool overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

// The fallback serves only when the key is absent. An array that is present must reach index i,
// because the const lookup neither checks the range nor adds elements.
double at(const Json& object, const char* key, int i, double otherwise) {
  return object.contains(key) ? (*object.find(key))[static_cast<std::size_t>(i)].get<double>() : otherwise;
}

// A root object's first box collider in world units.
Box worldBox(const Json& object) {
  // The result is dereferenced at once, so callers must pass an object that has a Collider2D.
  // expectPlayableMatching checks both the piece and the place before it calls this.
  const Json& c = *component(object, "Collider2D");
  const double sx = at(object, "scale", 0, 1), sy = at(object, "scale", 1, 1);
  const double x = at(object, "position", 0, 0), y = at(object, "position", 1, 0);
  // Half sizes, since the box is centred on the position: a width of 3 at scale 0.5 gives 0.75 to
  // either side.
  const double w = c["size"][0].get<double>() * sx / 2, h = c["size"][1].get<double>() * sy / 2;
  return {x - w, y - h, x + w, y + h};
}

// Told by the component, not by path or level number, so the duck may sit at any level of a
// category.
bool isDuckLevel(const SceneView& scene) { return !scene.withComponent("Manager").empty(); }

// The pointers aim into what catalogue() hands out and keep its order; they hold only as long as
// that storage does.
std::vector<const CatalogueScene*> levelsOf(int category) {
  std::vector<const CatalogueScene*> out;
  for (const auto& s : catalogue())
    if (s.layer == Layer::Level && s.category == category) out.push_back(&s);
  return out;
}

// Both sides are keyed by the pair's id, so a piece finds its place by looking up the same key.
// The pointers are borrowed from the SceneView, which must outlive this.
struct Matching {
  std::map<int, const Json*> sources, destinations;
};

// Sorts the tagged items into the two sides and reports bad ones as it goes. Failures here are
// EXPECTs, so the caller still gets a result, holding the items that could be sorted in.
Matching matchingOf(const SceneView& scene) {
  Matching m;
  for (const Json* o : scene.withTag("MatchingItem")) {
    const Json* item = component(*o, "MatchingItem");
    EXPECT_NE(item, nullptr) << (*o)["name"];
    // The failure is already reported; skipping keeps the lines below from reading through null.
    if (!item) continue;
    // An item without an itemType counts as a piece, and one without an id as id 0. When an id
    // comes twice on one side, emplace keeps the first and the test fails.
    auto& side = item->value("itemType", "SOURCE") == "DESTINATION" ? m.destinations : m.sources;
    EXPECT_TRUE(side.emplace(item->value("id", 0), o).second) << "id " << item->value("id", 0) << " twice";
  }
  return m;
}

// The checks shared by puzzles and stickers. An ASSERT here ends only this function: the calling
// test goes on with its own checks for the same level.
void expectPlayableMatching(const SceneView& scene, const Matching& m) {
  ASSERT_GE(m.sources.size(), 2u);
  std::set<int> a, b;
  for (auto& [id, _] : m.sources) a.insert(id);
  for (auto& [id, _] : m.destinations) b.insert(id);
  // This does not stop the function, so a piece without a place is met again by
  // destinations.at(id) below, which throws and ends the test.
  EXPECT_EQ(a, b) << "pieces and places do not pair up";
  const auto controllers = scene.withComponent("DragDropMatchingItem");
  const auto variants = scene.withComponent("DragDropMatchingItem1");
  // Exactly one controller of either kind. The next lines rely on it: when the first list is
  // empty, the second must have an element to read.
  ASSERT_EQ(controllers.size() + variants.size(), 1u);
  const Json& controller = controllers.empty() ? *component(*variants[0], "DragDropMatchingItem1")
                                               : *component(*controllers[0], "DragDropMatchingItem");
  EXPECT_EQ(controller.value("youWin", ""), "sounds/win1.wav");
  // The fallback is false, so a controller that leaves the field out fails like one that turns it
  // off.
  EXPECT_TRUE(controller.value("tapToPlace", false)) << "a child who cannot hold a drag places by taps";
  EXPECT_NE(component(*scene.byId(controller.value("audioSource", "")), "AudioPlayer"), nullptr);
  const Json* prize = scene.byId(controller.value("youWinAnimator", ""));
  ASSERT_NE(prize, nullptr);
  const Json* animator = component(*prize, "AnimationController");
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->value("param", ""), "isRunning");
  EXPECT_TRUE(animator->value("popIn", false));

  // Holds the boxes of the pieces already visited. Each new piece is compared with those before
  // it, so every pair of pieces is checked once.
  std::vector<Box> starts;
  for (auto& [id, piece] : m.sources) {
    const Json* place = m.destinations.at(id);
    EXPECT_NE(component(*piece, "Collider2D"), nullptr);
    EXPECT_NE(component(*place, "Collider2D"), nullptr);
    const Json& item = *component(*piece, "MatchingItem");
    EXPECT_EQ(item.value("dragAudioClip", ""), "sounds/pick.wav");
    EXPECT_EQ(item.value("dropAudioClip", ""), "sounds/drop.wav");
    // A puzzle's places show the picture through one faint guide under them; a sticker's shadow is its own.
    const Json* under = component(*place, "SpriteRenderer") ? place : scene.byId("guide");
    ASSERT_NE(under, nullptr) << "place " << id << " shows nothing";
    // The piece must be drawn above what lies under it. A missing order reads as 0 on both sides,
    // and equal orders fail.
    EXPECT_GT(component(*piece, "SpriteRenderer")->value("order", 0),
              component(*under, "SpriteRenderer")->value("order", 0));
    const Json* follow = component(*piece, "FollowTarget");
    ASSERT_NE(follow, nullptr);
    // The key is spelled "traget" in the scene data, so it must be read that way. Its first entry
    // is the id of the object the piece rests on.
    const Json* home = scene.byId(follow->at("traget").at(0));
    ASSERT_NE(home, nullptr);
    // The whole arrays are compared, so the depth has to agree as well as x and y.
    EXPECT_EQ((*home)["position"], (*piece)["position"]) << "piece " << id << " does not start on its resting place";
    const Box box = worldBox(*piece);
    // The sides fit a 16:9 view at the camera size of 5: 5 * 16 / 9 is about 8.89. The upper limit
    // is lower than 5 to leave a strip for the corner controls.
    EXPECT_GE(box.left, -8.89);
    EXPECT_LE(box.right, 8.89);
    EXPECT_GE(box.bottom, -5.0);
    EXPECT_LE(box.top, 3.4) << "piece " << id << " reaches under the corner controls";
    for (const Box& other : starts) EXPECT_FALSE(box.overlaps(other)) << "piece " << id << " starts on another";
    // Only the piece's own place is compared here, since starting there would leave nothing to
    // solve.
    EXPECT_FALSE(box.overlaps(worldBox(*place))) << "piece " << id << " starts on its place";
    starts.push_back(box);
  }
}

TEST(PackActivities, PicturePuzzlesPairUpAndGrowAlongTheirChains) {
  for (int category : {1, 3}) {
    for (const CatalogueScene* level : levelsOf(category)) {
      SCOPED_TRACE(std::string(level->path));
      const SceneView scene(level->path);
      // A duck level is driven by its Manager, not by a matching controller, and has its own test
      // below.
      if (category == 3 && isDuckLevel(scene)) continue;
      const Matching m = matchingOf(scene);
      expectPlayableMatching(scene, m);
      if (level->level == 1) {
        EXPECT_EQ(m.sources.size(), 2u);
      }
      for (auto& [id, piece] : m.sources) {
        const Json& sprite = component(*piece, "SpriteRenderer")->at("sprite");
        EXPECT_TRUE(sprite.contains("rect")) << "a piece shows a part of its picture";
        // The two sprites have different shapes: a piece's is an object with a path and a rect,
        // the guide's is the plain path of the whole picture. The paths must agree, so the pieces
        // are cut from the picture the guide shows.
        EXPECT_EQ(sprite["path"], component(*scene.byId("guide"), "SpriteRenderer")->at("sprite"));
        // Looks for a Text among the place's direct children. The number is the pair's id in the
        // edition's own writing, so plain digits are not enough where writtenNumber gives others.
        bool labelled = false;
        for (const Json& child : m.destinations.at(id)->value("children", Json::array()))
          if (const Json* text = component(child, "Text"))
            labelled = text->value("text", "") == writtenNumber(level->edition, id);
        EXPECT_TRUE(labelled) << "place " << id << " shows no number";
      }
    }
  }
}

// A gentle ramp in every puzzle family of every edition: the first five levels have 2 to 4 pieces,
// none has more than 12, a level adds at most 3 to the most any level before it had, and the last
// levels are the longest.
TEST(PackActivities, PuzzlesRiseGentlyFromTwoPiecesToAtMostTwelve) {
  // The inner map is sorted by level number. The climb below and the look at the last level both
  // depend on that order.
  std::map<std::string, std::map<int, std::size_t>> families;  // pieces by level, by edition and menu
  for (int category : {1, 3})
    for (const CatalogueScene* level : levelsOf(category)) {
      const SceneView scene(level->path);
      if (isDuckLevel(scene)) continue;
      const std::string path(level->path);
      // The folder names the family: "It/Menu3/Level/ItPuzzle09" gives "It/Menu3/Level".
      const std::string family = path.substr(0, path.rfind('/'));
      families[family][level->level] = matchingOf(scene).sources.size();
    }
  EXPECT_EQ(families.size(), 20u);  // Menu1 and Menu3 of ten editions
  std::map<std::size_t, int> counts;
  for (const auto& [family, pieces] : families) {
    SCOPED_TRACE(family);
    // Zero means that no level has been seen yet, so the family's first level is exempt from the
    // jump check.
    std::size_t most = 0;
    for (const auto& [level, n] : pieces) {
      if (level <= 5) {
        EXPECT_GE(n, 2u) << "level " << level;
        EXPECT_LE(n, 4u) << "level " << level;
      }
      EXPECT_LE(n, 12u) << "level " << level;
      if (most > 0) {
        // Measured against the highest count so far, not the level before: after levels with 4 and
        // then 3 pieces, the next may have 7.
        EXPECT_LE(n, most + 3) << "level " << level << " jumps";
      }
      most = std::max(most, n);
      ++counts[n];
    }
    // The highest level number comes last in the map. The map is never empty, because a family is
    // only created together with its first count.
    EXPECT_GE(pieces.rbegin()->second, 8u);
  }
  // Printed for the reader and not checked. Each entry is a piece count and the number of levels
  // that have it, so " 2:20" means twenty levels of two pieces.
  std::string spread;
  for (const auto& [n, levels] : counts) spread += " " + std::to_string(n) + ":" + std::to_string(levels);
  std::cout << "levels by pieces:" << spread << "\n";
}

TEST(PackActivities, StickerLevelsPairUpAndKeepTheirCollidersWhereTheVariantNeedsIt) {
  int variants = 0;
  for (const CatalogueScene* level : levelsOf(2)) {
    SCOPED_TRACE(std::string(level->path));
    const SceneView scene(level->path);
    const Matching m = matchingOf(scene);
    expectPlayableMatching(scene, m);
    if (level->level == 1) {
      EXPECT_EQ(m.sources.size(), 3u);
    }
    EXPECT_LE(m.sources.size(), 8u);
    // The shared checks demand one controller of the two kinds, so finding the variant settles
    // which one the level uses.
    const bool keepsCollider = !scene.withComponent("DragDropMatchingItem1").empty();
    variants += keepsCollider ? 1 : 0;
    for (auto& [id, sticker] : m.sources) {
      const Json* shadow = m.destinations.at(id);
      const Json& shade = component(*shadow, "SpriteRenderer")->at("color");
      // The shadow is the sticker's own sprite tinted black at an opacity of 0.35, so its outline
      // fits the piece exactly.
      EXPECT_EQ(shade, Json::parse("[0, 0, 0, 0.35]"));
      EXPECT_EQ(component(*shadow, "SpriteRenderer")->at("sprite"),
                component(*sticker, "SpriteRenderer")->at("sprite"));
      // The point query reports the lowest z first: with the sticker's collider kept under the
      // pointer, its shadow must lie in front of it to be found.
      if (keepsCollider) {
        // Strictly less: a shadow at the same z as its sticker fails, as there would be no fixed
        // winner.
        EXPECT_LT(at(*shadow, "position", 2, 0), at(*sticker, "position", 2, 0));
      }
    }
  }
  // Without this, the depth check above could pass by never having run.
  EXPECT_GT(variants, 0);
}

// The colouring parts answer a tap on each of the part's interior points, which the asset
// generator lists, with that part alone.
TEST(PackActivities, ColouringPicturesAnswerTapsOnEachPartWithThatPart) {
  for (const CatalogueScene* level : levelsOf(4)) {
    SCOPED_TRACE(std::string(level->path));
    const SceneView scene(level->path);
    const auto parts = scene.withTag("ImagePart");
    ASSERT_GE(parts.size(), 4u);  // a page has 4 to 12 parts
    const Json* outline = scene.byId("outline");
    ASSERT_NE(outline, nullptr);
    // The outline is drawn over the parts, so a collider on it could take the taps meant for them.
    EXPECT_EQ(component(*outline, "Collider2D"), nullptr);
    const std::string firstSprite = component(*parts[0], "SpriteRenderer")->value("sprite", "");
    const std::string folder = firstSprite.substr(0, firstSprite.rfind('/'));
    // The layout is looked up beside the first part's sprite. If the file cannot be opened,
    // parsing the empty stream throws and the test fails.
    std::ifstream in(packDir() / "assets" / folder / "parts.json");
    const Json layout = Json::parse(in);
    const double w = layout["size"][0], h = layout["size"][1];
    // Parts and layout entries are matched by index, so the scene must list its parts in the order
    // of parts.json. Equal lengths also keep the lookups by k in range.
    ASSERT_EQ(layout["parts"].size(), parts.size());
    for (std::size_t k = 0; k < parts.size(); ++k) {
      const Json& part = *parts[k];
      // With one common position, points and collider offsets can be compared relative to that
      // centre, without adding the position anywhere below.
      EXPECT_EQ(part["position"], (*parts[0])["position"]) << "the parts share one centre";
      EXPECT_EQ(component(part, "SpriteRenderer")->at("color"), Json::parse("[1, 1, 1, 1]"));
      EXPECT_GT(component(*outline, "SpriteRenderer")->value("order", 0),
                component(part, "SpriteRenderer")->value("order", 0));
      for (const Json& point : layout["parts"][k]["points"]) {
        // Turns a pixel into units from the picture's centre, at 100 pixels to the unit. The 0.5
        // aims at the pixel's middle: in a picture 200 wide, pixel 149 gives (149.5 - 100) / 100 =
        // 0.495. The y axis is not flipped, so the points' y must grow in the same direction as
        // the colliders'.
        const double x = (point[0].get<double>() + 0.5 - w / 2) / 100, y = (point[1].get<double>() + 0.5 - h / 2) / 100;
        std::vector<std::size_t> hits;
        for (std::size_t j = 0; j < parts.size(); ++j)
          for (const Json* c : components(*parts[j], "Collider2D")) {
            const double ox = c->at("offset")[0], oy = c->at("offset")[1], hw = c->at("size")[0].get<double>() / 2,
                         hh = c->at("size")[1].get<double>() / 2;
            // Edges count as hits, so a point lying on an edge shared by two parts is reported for
            // both and fails.
            if (x >= ox - hw && x <= ox + hw && y >= oy - hh && y <= oy + hh) {
              hits.push_back(j);
              // A part may be built from several boxes. Stopping at the first hit lists the part
              // once, even where its own boxes overlap.
              break;
            }
          }
        // An empty list means a gap in the colliders, a second entry means a neighbour reaching
        // over. Both fail.
        EXPECT_EQ(hits, std::vector<std::size_t>{k}) << "part " << k + 1 << " point " << point;
      }
    }
  }
}

TEST(PackActivities, ColouringPicturesHaveAPaletteAndABrush) {
  for (const CatalogueScene* level : levelsOf(4)) {
    SCOPED_TRACE(std::string(level->path));
    const SceneView scene(level->path);
    const auto swatches = scene.withTag("BrushColor");
    ASSERT_GE(swatches.size(), 8u);
    for (const Json* s : swatches) {
      ASSERT_NE(component(*s, "BrushColor"), nullptr);
      // What the swatch shows is what it hands to the brush; the two fields are stored apart and
      // could drift.
      EXPECT_EQ(component(*s, "BrushColor")->at("value"), component(*s, "SpriteRenderer")->at("color"));
      EXPECT_NE(component(*s, "Collider2D"), nullptr);
    }
    const auto handlers = scene.withComponent("FillingHandler");
    ASSERT_EQ(handlers.size(), 1u);
    const Json* brush = scene.byId(component(*handlers[0], "FillingHandler")->value("brush", ""));
    ASSERT_NE(brush, nullptr);
    ASSERT_NE(component(*brush, "Brush"), nullptr);
    // The brush must not be hit by a tap aimed at a part or swatch under it.
    EXPECT_EQ(component(*brush, "Collider2D"), nullptr);
    // Nearer to the camera, which stands at z -10, than anything at z 0. A brush without a
    // position reads as 0 and fails.
    EXPECT_EQ(at(*brush, "position", 2, 0), -5);
    // The first child must be the tip, because it is read by index. It starts in the brush's
    // current colour, so the picture and the state agree before the first pick.
    const Json& tip = brush->at("children").at(0);
    EXPECT_EQ(tip.value("name", ""), "Tip");
    EXPECT_EQ(component(tip, "SpriteRenderer")->at("color"), component(*brush, "Brush")->at("currentColor"));
  }
}

// Every action a child can take is answered by a sound: each row names a component and the field
// holding the sound it plays for that action (only on components whose `only` field, when set,
// has that value). Each must name a sound file of the pack, in every scene that has the component.
TEST(PackActivities, EveryActionOfEveryBundledSceneHasASound) {
  // `only` and `onlyValue` go together: with `only` null the row covers every component of its
  // type, and with it set `onlyValue` must be set too, since it is compared with a string.
  struct SoundField {
    const char* type;
    const char* field;
    const char* action;
    const char* only = nullptr;
    const char* onlyValue = nullptr;
  };
  const SoundField fields[] = {
      {"Control", "clickSound", "a tap on a control"},
      {"Button", "clickReleaseSFx", "a tap on a sprite button"},
      {"MatchingItem", "dragAudioClip", "a piece picked up", "itemType", "SOURCE"},
      {"MatchingItem", "dropAudioClip", "a piece put in its place", "itemType", "SOURCE"},
      {"MatchingItem", "missAudioClip", "a piece let go elsewhere", "itemType", "SOURCE"},
      {"FillingHandler", "pickAudioClip", "a colour picked"},
      {"FillingHandler", "fillAudioClip", "a part painted"},
      {"Manager", "pickAudioClip", "a duck part picked up"},
      {"Manager", "incorrect", "a duck part let go elsewhere"},
      {"Celebration", "winSound", "a finished level"},
  };
  std::map<std::string, int> found;
  for (const auto& s : catalogue()) {
    const SceneView scene(s.path);
    for (const SoundField& f : fields) {
      for (const Json* object : scene.withComponent(f.type)) {
        for (const Json* c : components(*object, f.type)) {
          // The field has to be written out to match: a missing one reads as "" and the component
          // is passed over.
          if (f.only && c->value(f.only, "") != f.onlyValue) continue;
          // Counted before the clip is checked, so the totals tell how often a row applied and not
          // how often it passed.
          ++found[std::string(f.type) + "." + f.field];
          const std::string clip = c->value(f.field, "");
          EXPECT_TRUE(!clip.empty() && std::filesystem::is_regular_file(packDir() / "assets" / clip))
              << s.path << ": " << object->value("name", "") << ": " << f.action << " plays \"" << clip << "\"";
        }
      }
    }
    // "correct" is a list and not a single name, so it does not fit the table. Here it only has to
    // be non-empty.
    for (const Json* manager : scene.withComponent("Manager"))
      EXPECT_FALSE(component(*manager, "Manager")->value("correct", Json::array()).empty()) << s.path;
  }
  // A row that never applied gets a zero entry from the lookup and fails, which catches a misspelt
  // type or field in the table.
  for (const SoundField& f : fields)
    EXPECT_GT(found[std::string(f.type) + "." + f.field], 0) << f.type << "." << f.field;
}

// Each name is used in four ways: as a Manager field, with "black" added as the silhouette's
// field, in the silhouette's file name, and capitalised in the drag and drop operations. A new
// entry needs all of them.
constexpr const char* kDuckParts[] = {"glava", "chovka", "tqlo", "opaska", "krak", "krak2"};

TEST(PackActivities, EachEditionHasOneDuckWithItsSixPairs) {
  std::map<Edition, int> ducks;
  for (const CatalogueScene* level : levelsOf(3)) {
    const SceneView scene(level->path);
    if (!isDuckLevel(scene)) continue;
    SCOPED_TRACE(std::string(level->path));
    ++ducks[level->edition];
    const Json& manager = *component(*scene.withComponent("Manager")[0], "Manager");
    const std::string managerId = scene.withComponent("Manager")[0]->value("id", "");
    EXPECT_EQ(manager.at("correct").size(), 3u);
    EXPECT_EQ(manager.value("incorrect", ""), "sounds/miss.wav");
    EXPECT_NE(component(*scene.byId(manager.value("source", "")), "AudioPlayer"), nullptr);
    std::map<std::string, bool> inScreenSpace;
    // Screen-space flags by object id. An id that is not in the scene reads as false below and
    // fails.
    for (const SceneObject& o : scene.objects()) inScreenSpace[o.object->value("id", "")] = o.screenSpace;
    for (std::string part : kDuckParts) {
      const Json* piece = scene.byId(manager.value(part, ""));
      const Json* silhouette = scene.byId(manager.value(part + "black", ""));
      ASSERT_NE(piece, nullptr) << part;
      ASSERT_NE(silhouette, nullptr) << part;
      EXPECT_TRUE(inScreenSpace[manager.value(part, "")]);
      EXPECT_TRUE(inScreenSpace[manager.value(part + "black", "")]);
      EXPECT_EQ(component(*silhouette, "SpriteRenderer")->value("sprite", ""), "duck/" + part + "_black.png");
      EXPECT_NE(component(*piece, "Collider2D"), nullptr);
      std::string stem = part;
      // Operation names carry the part with a capital: "krak2" becomes "DragKrak2" and
      // "DropKrak2".
      stem[0] = static_cast<char>(std::toupper(stem[0]));
      const Json* events = component(*piece, "PointerEvents");
      ASSERT_NE(events, nullptr);
      // The whole list is compared, so a second binding or an extra field fails as well as a wrong
      // name.
      EXPECT_EQ(events->at("onDrag"),
                Json::parse(R"([{"object": ")" + managerId + R"(", "component": "Manager", "operation": "Drag)" + stem +
                            "\"}]"));
      EXPECT_EQ(events->at("onEndDrag"),
                Json::parse(R"([{"object": ")" + managerId + R"(", "component": "Manager", "operation": "Drop)" + stem +
                            "\"}]"));
      const double dx = at(*piece, "position", 0, 0) - at(*silhouette, "position", 0, 0);
      const double dy = at(*piece, "position", 1, 0) - at(*silhouette, "position", 1, 0);
      // Squares are compared, which saves the root: an offset of 30 and 40 gives 2500 and just
      // passes.
      EXPECT_GE(dx * dx + dy * dy, 50.0 * 50.0) << part << " starts on its silhouette";
      for (int axis : {0, 1}) {
        EXPECT_GE(at(*piece, "position", axis, 0), 0);
        // Duck parts live in screen space, so the limits are 1280 by 720 and not the world units
        // used for puzzle pieces.
        EXPECT_LE(at(*piece, "position", axis, 0), axis == 0 ? 1280 : 720);
      }
    }
  }
  // The size catches an edition without a duck, which has no entry at all; the loop after it
  // catches an edition with two.
  EXPECT_EQ(ducks.size(), 10u);
  for (auto& [edition, count] : ducks) EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace playtree::content::test
