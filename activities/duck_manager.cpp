/*
 * Moves the duck's parts and decides where each drop ends. kParts ties a part to its fields, its
 * flag and its operation names, so onStart(), drag(), drop() and describe() are written once for
 * all six. drag() runs repeatedly while a part moves, with lifted_ telling the first call from the
 * later ones. drop() ends the lift, then snaps the part or returns it to its start. A snap sets
 * the part's flag, and allPlaced() reads the flags to decide on the celebration.
 */
#include "activities/duck_manager.h"

#include <array>
#include <string>

#include "activities/activity_support.h"
#include "engine/components/portrait_layout.h"
#include "engine/core/enum_table.h"
#include "engine/core/random.h"
#include "engine/objects/screen_fit.h"
#include "engine/runtime/world.h"

namespace playtree::activities {
namespace {

constexpr float kSnapDistance = 50;  // layer pixels; a drop at exactly this distance misses

// What each part's fields and operations are called, and where its state lives.
struct PartRow {
  Manager::Part part;
  const char* partField;
  const char* silhouetteField;
  const char* startField;
  const char* flagField;
  const char* dragOperation;
  const char* dropOperation;
  // Pointers to members rather than to objects: the table is one constant for every Manager, and
  // this->*row.object picks the field of the one at hand.
  ObjectRef Manager::*object;
  ObjectRef Manager::*silhouette;
  Vec2 Manager::*start;
  bool Manager::*placed;
};

using P = Manager::Part;
using M = Manager;
constexpr std::array<PartRow, 6> kParts{{
    {P::Head,
     "glava",
     "glavablack",
     "glavaInitialPos",
     "glavaCorrect",
     "DragGlava",
     "DropGlava",
     &M::glava,
     &M::glavablack,
     &M::glavaInitialPos,
     &M::glavaCorrect},  // head
    {P::Beak,
     "chovka",
     "chovkablack",
     "chovkaInitialPos",
     "chovkaCorrect",
     "DragChovka",
     "DropChovka",
     &M::chovka,
     &M::chovkablack,
     &M::chovkaInitialPos,
     &M::chovkaCorrect},  // beak
    {P::Body,
     "tqlo",
     "tqloblack",
     "tqloInitialPos",
     "tqloCorrect",
     "DragTqlo",
     "DropTqlo",
     &M::tqlo,
     &M::tqloblack,
     &M::tqloInitialPos,
     &M::tqloCorrect},  // body
    {P::Tail,
     "opaska",
     "opaskablack",
     "opaskaInitialPos",
     "opaskaCorrect",
     "DragOpaska",
     "DropOpaska",
     &M::opaska,
     &M::opaskablack,
     &M::opaskaInitialPos,
     &M::opaskaCorrect},  // tail
    {P::FirstLeg,
     "krak",
     "krakblack",
     "krakInitialPos",
     "krakCorrect",
     "DragKrak",
     "DropKrak",
     &M::krak,
     &M::krakblack,
     &M::krakInitialPos,
     &M::krakCorrect},  // first leg
    {P::SecondLeg,
     "krak2",
     "krak2black",
     "krak2InitialPos",
     "krak2Correct",
     "DragKrak2",
     "DropKrak2",
     &M::krak2,
     &M::krak2black,
     &M::krak2InitialPos,
     &M::krak2Correct},  // second leg
}};

static_assert(rowsInEnumOrder<&PartRow::part>(kParts, Manager::Part::SecondLeg),
              "a part's row must sit at its Part's index");

// Relies on the order asserted above: Part::Tail has the value 3 and so reads the fourth row.
const PartRow& rowOf(Manager::Part part) { return kParts[static_cast<std::size_t>(part)]; }

}  // namespace

void Manager::onStart() {
  for (const PartRow& row : kParts) {
    if (Object* part = (this->*row.object).get()) {
      // The start is read from the scene's placement before any drag moves the part, and replaces
      // whatever the field held.
      Vec3 p = part->worldPosition();
      this->*row.start = {p.x, p.y};
    } else {
      warnIncomplete(*this,
                     std::string(row.partField) + " is not set; " + row.dragOperation + " and " + row.dropOperation +
                         " do nothing");
    }
    if (!(this->*row.silhouette))
      warnIncomplete(*this, std::string(row.silhouetteField) + " is not set; " + row.dropOperation + " does nothing");
  }
  if (!source.component()) warnIncomplete(*this, "source has no audio player; the duck is silent");
  if (correct.empty()) warnIncomplete(*this, "correct holds no clip; successful drops are silent");
}

bool Manager::allPlaced() const {
  for (const PartRow& row : kParts)
    if (!(this->*row.placed)) return false;
  return true;
}

void Manager::drag(Part which) {
  Object* part = (this->*rowOf(which).object).get();
  if (!part) return;
  // True on the first event of a drag only; later events for the same part skip the lift and the
  // sound and just move it.
  if (lifted_ != which) {
    // A part whose drop never came is put down first, because all six share the one lift_.
    putDown();
    lifted_ = which;
    lift_.lift(*part, dragOrder, dragScale);
    if (!pickAudioClip.empty()) playClip(source, pickAudioClip);
  }
  // On a fitted layer the pointer is taken into the layer's reference pixels, and so is the snap
  // distance, whatever the screen's size.
  Vec2 pointer = screenFitOf(*part, world().screenWidth(), world().screenHeight()).toLayer(world().input().pointer);
  part->setWorldPosition({pointer.x, pointer.y, 0});
}

void Manager::putDown() {
  if (!lifted_) return;
  if (Object* part = (this->*rowOf(*lifted_).object).get()) lift_.putDown(*part, dragOrder, dragScale);
  // Cleared even when the object is gone, so the next drag starts afresh.
  lifted_.reset();
}

void Manager::drop(Part which) {
  // Comes before the returns and the distance test, so the lift ends whichever way the drop goes.
  if (lifted_ == which) putDown();
  const PartRow& row = rowOf(which);
  Object* part = (this->*row.object).get();
  Object* silhouette = (this->*row.silhouette).get();
  if (!part || !silhouette) return;
  // With both at the same depth, a part 30 across and 40 up from its silhouette is exactly 50 away
  // and misses; 30 and 39 make about 49.2 and snap.
  if (distance(part->worldPosition(), silhouette->worldPosition()) < kSnapDistance) {
    part->setWorldPosition(silhouette->worldPosition());
    // The layout is told too, so the part keeps to its silhouette's place when the screen's shape
    // changes.
    if (auto* layout = part->get<PortraitLayout>()) layout->adopt(silhouette->self());
    // No clip to choose from is a silent success, not a draw from an empty range.
    if (!correct.empty()) {
      // The draw has to leave its upper bound out, since size() is one past the last index: with
      // three clips the pick must be 0, 1 or 2.
      int pick = world().random().range(0, static_cast<int>(correct.size()));
      playClip(source, correct[static_cast<std::size_t>(pick)]);
    }
    // Set before allPlaced() is asked, so the sixth part counts itself. Drops after that may call
    // celebrate() again, which ignores them.
    this->*row.placed = true;
    if (Celebration* shared = celebration.component(); shared && allPlaced()) shared->celebrate();
  } else {
    // Where the layout puts it on the screen's shape now, which a turn may have changed.
    Vec2 start = this->*row.start;
    // The laid position is set as a local one, while the recorded start was read in world space
    // and goes back through the world setter.
    if (auto* layout = part->get<PortraitLayout>()) part->setLocalPosition(layout->laidPosition());
    else part->setWorldPosition({start.x, start.y, 0});
    playClip(source, incorrect);
  }
}

TypeInfo Manager::describe() {
  TypeBuilder<Manager> builder("Manager");
  for (const PartRow& row : kParts) builder.field(row.partField, row.object);
  for (const PartRow& row : kParts) builder.field(row.silhouetteField, row.silhouette);
  for (const PartRow& row : kParts) builder.field(row.startField, row.start);
  builder.field("source", &Manager::source, "AudioPlayer")
      .field("correct", &Manager::correct)
      .field("incorrect", &Manager::incorrect);
  for (const PartRow& row : kParts) builder.field(row.flagField, row.placed);
  builder.field("LevelManager", &Manager::LevelManager).field("DUCK", &Manager::DUCK);
  builder.field("celebration", &Manager::celebration, "Celebration")
      .field("pickAudioClip", &Manager::pickAudioClip)
      .field("dragOrder", &Manager::dragOrder)
      .field("dragScale", &Manager::dragScale);
  for (const PartRow& row : kParts) {
    // The lambdas capture this copy by value, so each operation stays bound to its own part:
    // DragOpaska calls drag(Part::Tail).
    Part part = row.part;
    builder.operation(row.dragOperation, std::function<void(Manager&)>([part](Manager& m) { m.drag(part); }));
    builder.operation(row.dropOperation, std::function<void(Manager&)>([part](Manager& m) { m.drop(part); }));
  }
  return builder.build();
}

}  // namespace playtree::activities
