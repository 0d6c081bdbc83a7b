/*
 * Measures the finished picture's objects once, then runs the driver's engine on and compares the
 * prize's drawn rectangle with those stored areas at intervals. Tags meant to fade are looked up
 * last, once the frames have run, so the caller's driver is left 90 frames further on.
 */
#include "tests/pack/finished_view.h"

#include <utility>

#include "activities/celebration.h"
#include "activities/matching_item.h"
#include "engine/components/sprite_renderer.h"
#include "tests/support/drawn_area.h"

namespace playtree::testing {
namespace {

constexpr int kFramesShown = 90;  // the prize's pop-in, a pulse and the fade, at 60 frames a second
constexpr int kFramesApart = 5;

// Duck parts are known only by a parent named "Duck" and a sprite of their own; inactive objects
// never count.
bool isPictureObject(const Object& o, Name partTag) {
  const auto* item = o.get<activities::MatchingItem>();
  const bool piece = item && item->itemType == activities::MatchingItem::ItemType::SOURCE;
  const Object* parent = o.parent().get();
  const bool duckPart = parent && parent->name == "Duck" && o.get<SpriteRenderer>();
  return o.activeInHierarchy() && (piece || o.tag == partTag || duckPart);
}

}  // namespace

std::vector<std::string> finishedViewProblems(tools::PointerDriver& driver) {
  Engine& engine = driver.engine();
  const Name partTag("ImagePart");
  std::vector<std::string> problems;
  std::vector<std::pair<std::string, DrawnArea>> picture;
  const Object* prize = nullptr;
  engine.forEachInSceneOrder([&](Object& o) {
    if (o.name == "Prize") prize = &o;
    if (!isPictureObject(o, partTag)) return;
    // Copied before any frame runs, so later comparisons use where the picture stood at the
    // finish.
    if (const auto area = drawnArea(engine, o)) picture.emplace_back(o.name, *area);
    else problems.push_back(o.name + ": its picture cannot be read");
  });
  if (picture.empty()) problems.push_back("no picture objects");
  // Without a prize nothing can be compared, so this replaces the problems gathered so far.
  if (!prize) return {"no prize"};
  // Eighteen samples, each taken after its step: 5, 10, up to 90 frames on.
  for (int frame = 0; frame < kFramesShown; frame += kFramesApart) {
    driver.frames(kFramesApart);
    const auto drawn = drawnArea(engine, *prize);
    if (!drawn) return {"the prize's picture cannot be read"};
    for (const auto& [name, area] : picture)
      if (drawn->overlaps(area))
        problems.push_back("the prize covers " + name + " " + std::to_string(frame) + " frames on");
  }
  engine.forEachActive<activities::Celebration>([&](activities::Celebration& c) {
    if (!c.fadeTag.empty() && !engine.findWithTag(c.fadeTag).empty())
      problems.push_back(c.fadeTag.text() + " still shows");
  });
  return problems;
}

}  // namespace playtree::testing
