/*
 * Plays one level at a time by looking for an active matching, colouring or duck activity and
 * working it with presses, drags and taps. solveLevel opens the scene, hands the driver and one
 * LevelResult to the solver for the activity it finds, and that solver fills in moves, solved and
 * problem. A solver returns at the first obstacle, so problem names what stopped it. Only
 * afterwards are the win events read, and a solved level without exactly one of them gets a
 * problem while solved stays true.
 */
#include "tools/playtest/solver.h"

#include "activities/colouring.h"
#include "activities/duck_manager.h"
#include "activities/filling_handler.h"
#include "activities/matching_controller.h"
#include "activities/matching_item.h"
#include "engine/components/camera.h"
#include "engine/components/collider2d.h"
#include "engine/components/sprite_renderer.h"
#include "navigation/catalogue.h"
#include "tools/playtest/pointer_driver.h"

namespace playtree::tools {
namespace {

using activities::kPartTag;
using activities::kSwatchTag;
using activities::MatchingItem;

// Null when no active T exists. The scan visits every match, so the guard on found is what keeps
// the first one rather than the last.
template <class T>
T* first(Engine& engine) {
  T* found = nullptr;
  engine.forEachActive<T>([&](T& c) {
    if (!found) found = &c;
  });
  return found;
}

// A screen point over one of the object's colliders where a press reaches the object itself.
std::optional<Vec2> reachablePoint(PointerDriver& driver, const Object& o) {
  Camera* cam = driver.engine().mainCamera();
  Vec3 p = o.worldPosition(), s = o.worldScale();
  for (auto& c : o.components()) {
    auto* collider = dynamic_cast<Collider2D*>(c.get());
    if (!collider || !collider->enabled) continue;
    // The offset is in the object's own units, so it is scaled before it is added: position 2,
    // scale 3 and offset 0.5 put the centre at 3.5.
    Vec3 centre{p.x + collider->offset.x * s.x, p.y + collider->offset.y * s.y, p.z};
    Vec2 at = screenPositionOf(cam, o, centre, driver.engine().screenWidth(), driver.engine().screenHeight())
                  .value_or(Vec2{});
    // Another object may cover one collider's centre, so the remaining colliders are still tried
    // before giving up.
    if (driver.reaches(at, o)) return at;
  }
  return std::nullopt;
}

MatchingItem* destinationFor(Engine& engine, std::int32_t id) {
  MatchingItem* found = nullptr;
  engine.forEachActive<MatchingItem>([&](MatchingItem& m) {
    // Connected destinations are passed over, so when several share an id, successive pieces go to
    // successive places.
    if (!found && m.itemType == MatchingItem::ItemType::DESTINATION && !m.connected && m.id == id) found = &m;
  });
  return found;
}

// Inactive records do not count, and a scene with no active record at all gives true.
bool allConnected(Engine& engine) {
  bool all = true;
  engine.forEachActive<MatchingItem>([&](MatchingItem& m) { all &= m.connected; });
  return all;
}

// Each round presses the first unconnected source, asks the controller which piece the press
// really picked, and carries that one to the free destination with the same id. Success needs both
// the records and the controller to agree that the board is complete.
void solveMatching(PointerDriver& driver, activities::MatchingController& controller, LevelResult& result) {
  Engine& engine = driver.engine();
  // The limit ends a board where drops never connect. Rounds that end in the continue below use up
  // an attempt too.
  for (int attempts = 0; attempts < 64 && !allConnected(engine); ++attempts) {
    MatchingItem* piece = nullptr;
    engine.forEachActive<MatchingItem>([&](MatchingItem& m) {
      if (!piece && m.itemType == MatchingItem::ItemType::SOURCE && !m.connected) piece = &m;
    });
    // Records are still unconnected but no source is left to carry; the check after the loop
    // reports it.
    if (!piece) break;
    auto from = reachablePoint(driver, piece->object());
    if (!from) return void(result.problem = "the piece \"" + piece->object().name + "\" cannot be picked up");
    driver.down(*from);
    ++result.moves;
    // The press picks whatever lies on top; carry that piece to its own place.
    Object* picked = controller.currentMatchingItem.get();
    auto* record = picked ? picked->get<MatchingItem>() : nullptr;
    MatchingItem* place = record ? destinationFor(engine, record->id) : nullptr;
    if (!place) {
      // The press is released before leaving this round, so the next one does not start with the
      // pointer still down.
      driver.up(*from);
      if (!record) return void(result.problem = "a press on \"" + piece->object().name + "\" picks nothing");
      continue;
    }
    auto to = driver.screenPoint(place->object());
    if (!to) return void(result.problem = "the place of \"" + picked->name + "\" is not on the screen");
    // The carry takes four steps, the last exactly on the target: from x 100 to x 300 it passes
    // 150, 200, 250 and 300 before the release.
    for (int i = 1; i <= 4; ++i)
      driver.moveTo({from->x + (to->x - from->x) * float(i) / 4, from->y + (to->y - from->y) * float(i) / 4});
    driver.up(*to);
    driver.frames(1);
  }
  driver.frames(2);
  if (!allConnected(engine)) return void(result.problem = "some matching records are not connected");
  if (!controller.matchDone) return void(result.problem = "the board is complete but the controller did not finish");
  result.solved = true;
}

// Taps a swatch and then a part, for each active part in scene order, and compares the part's
// sprite colour with the swatch's value straight after. The first mismatch ends the level.
void solveColouring(PointerDriver& driver, LevelResult& result) {
  Engine& engine = driver.engine();
  std::vector<activities::BrushColor*> swatches;
  engine.forEachActive<activities::BrushColor>([&](activities::BrushColor& b) {
    if (b.object().tag == kSwatchTag) swatches.push_back(&b);
  });
  std::vector<Object*> parts;
  engine.forEachInSceneOrder([&](Object& o) {
    if (o.activeInHierarchy() && o.tag == kPartTag) parts.push_back(&o);
  });
  if (swatches.empty() || parts.empty()) return void(result.problem = "no swatches or no picture parts");
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Swatches are used in rotation: with 3 swatches, parts 0 to 4 take swatches 0, 1, 2, 0, 1.
    activities::BrushColor* swatch = swatches[i % swatches.size()];
    auto swatchAt = reachablePoint(driver, swatch->object());
    auto partAt = reachablePoint(driver, *parts[i]);
    if (!swatchAt) return void(result.problem = "the swatch \"" + swatch->object().name + "\" cannot be tapped");
    if (!partAt) return void(result.problem = "the part \"" + parts[i]->name + "\" cannot be tapped");
    driver.tap(*swatchAt);
    driver.tap(*partAt);
    result.moves += 2;
    auto* sprite = parts[i]->get<SpriteRenderer>();
    if (!sprite || !(sprite->color == swatch->value))
      return void(result.problem = "the part \"" + parts[i]->name + "\" did not take the swatch's colour");
  }
  result.solved = true;
}

// Drags the six parts onto their silhouettes in the order of the table, one move each. The
// manager's flags are read once after the last drag, so a misplaced part is not named in the
// problem.
void solveDuck(PointerDriver& driver, activities::Manager& manager, LevelResult& result) {
  const std::pair<ObjectRef, ObjectRef> pairs[] = {{manager.glava, manager.glavablack},
                                                   {manager.chovka, manager.chovkablack},
                                                   {manager.tqlo, manager.tqloblack},
                                                   {manager.opaska, manager.opaskablack},
                                                   {manager.krak, manager.krakblack},
                                                   {manager.krak2, manager.krak2black}};
  for (auto& [part, silhouette] : pairs) {
    // Both references are dereferenced below, so an unset one has to stop the loop here.
    if (!part || !silhouette) return void(result.problem = "the duck's manager misses a part or a silhouette");
    auto from = reachablePoint(driver, *part.get());
    auto to = driver.screenPoint(*silhouette.get());
    if (!from || !to) return void(result.problem = "the duck part \"" + part->name + "\" cannot be dragged");
    driver.drag(*from, *to);
    ++result.moves;
  }
  bool placed = manager.glavaCorrect && manager.chovkaCorrect && manager.tqloCorrect && manager.opaskaCorrect &&
                manager.krakCorrect && manager.krak2Correct;
  if (!placed) return void(result.problem = "not every duck part was placed");
  result.solved = true;
}

}  // namespace

LevelResult solveLevel(PointerDriver& driver, const std::string& scenePath) {
  // The values go in by position: scene, activity, solved, problem, moves, win. Changing the field
  // order in LevelResult means changing this line.
  LevelResult result{scenePath, "none", false, {}, 0, {}};
  if (!driver.open(scenePath)) {
    result.problem = "the scene cannot be opened";
    return result;
  }
  Engine& engine = driver.engine();
  // The order decides which solver runs when a scene holds more than one activity: matching comes
  // before colouring, and colouring before the duck.
  if (auto* controller = first<activities::MatchingController>(engine)) {
    result.activity = "matching";
    solveMatching(driver, *controller, result);
  } else if (first<activities::FillingHandler>(engine)) {
    result.activity = "colouring";
    solveColouring(driver, result);
  } else if (auto* manager = first<activities::Manager>(engine)) {
    result.activity = "duck";
    solveDuck(driver, *manager, result);
  } else {
    result.problem = "the level has no activity";
  }
  driver.frames(2);
  const std::vector<std::string> wins = driver.takeWins();
  // With two wins on a solved level, win stays empty and the problem says 2 times. An unsolved
  // level keeps the problem its solver gave.
  if (wins.size() == 1) result.win = wins.front();
  else if (result.solved)
    result.problem = "the finished level was celebrated " + std::to_string(wins.size()) + " times";
  return result;
}

// One driver serves every level in turn, and a level that fails still leaves its result in the
// list.
std::vector<LevelResult> solveAllLevels(const TypeRegistry& types, const std::filesystem::path& pack) {
  PointerDriver driver(types, pack);
  std::vector<LevelResult> results;
  for (const auto& scene : navigation::catalogue())
    if (scene.layer == navigation::Layer::Level) results.push_back(solveLevel(driver, std::string(scene.path)));
  return results;
}

}  // namespace playtree::tools
