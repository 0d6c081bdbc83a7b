/*
 * Decides when a picture's name is said and hands it to the world's one Voice. WinName and
 * PlacedName look each frame for their moment, the first at its Celebration's flag, the second at
 * the MatchingItem on its own object. Each keeps a flag so that its automatic saying happens once,
 * and both speak through SpokenName::say.
 */
#include "activities/spoken_name.h"

#include <cmath>

#include "activities/matching_item.h"
#include "engine/runtime/world.h"

namespace playtree::activities {

void SpokenName::say() {
  // A name lacking its clip or word stops here, before Voice::of could make the voice object.
  if (clip.empty() || word.empty()) return;
  Voice::of(world()).say({object().name, word, language, clip, seconds});
}

TypeInfo SpokenName::describe() {
  return TypeBuilder<SpokenName>("SpokenName")
      .field("word", &SpokenName::word)
      .field("language", &SpokenName::language)
      .field("clip", &SpokenName::clip)
      .field("seconds", &SpokenName::seconds)
      .operation("say", &SpokenName::say)
      .build();
}

void WinName::onCreate() {
  if (Object* shown = label.get()) shown->setActive(false);
}

// A press and its release both inside the finished picture's area.
bool WinName::tappedOnPicture() {
  const InputState& input = world().input();
  auto inside = [&] {
    auto at = world().worldPointUnder(input.pointer, 0);
    // A pointer with no world point under it counts as outside.
    if (!at) return false;
    auto within = [&](Vec2 centre, Vec2 size) {
      // The edges belong to the area: a width of 4 about centre 1 takes x from -1 to 3.
      return std::abs(at->x - centre.x) <= size.x / 2 && std::abs(at->y - centre.y) <= size.y / 2;
    };
    const Vec3 at0 = object().worldPosition();  // the area stands where its object stands
    return tapSize.x > 0 && tapSize.y > 0 && within({at0.x + tapCentre.x, at0.y + tapCentre.y}, tapSize);
  };
  // Kept in a member because press and release usually fall in different frames; handling the
  // press first lets a tap within one frame count too.
  if (input.pointerDown) pressedInside_ = inside();
  if (!input.pointerUp) return false;
  const bool tapped = pressedInside_ && inside();
  pressedInside_ = false;
  return tapped;
}

void WinName::onFrame() {
  const Celebration* won = celebration.component();
  if (!won || !won->celebrated) return;
  SpokenName* spoken = name.component();
  if (!shown_) {
    shown_ = true;
    if (Object* shown = label.get()) shown->setActive(true);
    if (spoken) spoken->say();
    // Leaving here keeps a release in the winning frame from saying the name a second time.
    return;
  }
  if (spoken && tappedOnPicture()) spoken->say();
}

TypeInfo WinName::describe() {
  return TypeBuilder<WinName>("WinName")
      .field("celebration", &WinName::celebration, "Celebration")
      .field("name", &WinName::name, "SpokenName")
      .field("label", &WinName::label)
      .field("tapCentre", &WinName::tapCentre)
      .field("tapSize", &WinName::tapSize)
      .build();
}

void PlacedName::onFrame() {
  if (said_) return;
  const MatchingItem* item = object().get<MatchingItem>();
  if (!item || !item->connected) return;
  // Set before the name is looked up, so an object without a SpokenName is not searched again
  // every frame.
  said_ = true;
  if (auto* spoken = object().get<SpokenName>()) spoken->say();
}

TypeInfo PlacedName::describe() { return TypeBuilder<PlacedName>("PlacedName").build(); }

}  // namespace playtree::activities
