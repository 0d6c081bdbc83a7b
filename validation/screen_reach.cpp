#include "validation/screen_reach.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/components/camera.h"
#include "engine/components/collider2d.h"
#include "engine/components/control.h"

namespace playtree::tools {
namespace {

constexpr std::array<ScreenShape, 6> kShapes{
    {{1024, 768}, {1280, 800}, {720, 1280}, {768, 1024}, {2400, 1080}, {1280, 720}}};

constexpr float kSlack = 0.5f;  // pixels of rounding a rectangle may stray by

const Name kColouringPartTag{"ImagePart"};  // the colouring activity's, which this library does not link

const Component* componentNamed(const Object& o, std::string_view type) {
  for (const auto& c : o.components())
    if (c->type().name == type) return c.get();
  return nullptr;
}

std::int32_t enumField(const Component& c, const char* name) {
  const FieldInfo* f = c.type().field(name);
  return f && f->kind == FieldKind::Enum ? *static_cast<std::int32_t*>(f->address(const_cast<Component&>(c))) : -1;
}

// What a tap or a drag on the object is for; null when it is for nothing.
const char* purposeOf(const Object& o) {
  if (const auto* control = o.get<Control>(); control && !control->onClick.empty()) return "control";
  if (componentNamed(o, "Button")) return "control";
  if (componentNamed(o, "PointerEvents")) return "piece";
  if (const Component* item = componentNamed(o, "MatchingItem"))
    return enumField(*item, "itemType") == 1 ? "destination" : "piece";
  if (componentNamed(o, "BrushColor")) return "swatch";
  if (o.tag == kColouringPartTag) return "colouring part";
  return nullptr;
}

// The object's enabled colliders as one rectangle on the screen; false when it has none.
bool boundsOf(Engine& engine, const Object& o, ScreenRect& out) {
  const auto rect = colliderScreenRect(engine.mainCamera(), o, engine.screenWidth(), engine.screenHeight(), true);
  if (rect) out = *rect;
  return rect.has_value();
}

std::string pixels(float amount) { return std::to_string(std::lround(amount)) + " pixels"; }

std::string named(const Tappable& t) { return "\"" + t.object->name + "\" (a " + t.purpose + ")"; }

bool overlap(const ScreenRect& a, const ScreenRect& b) {
  return std::min(a.right, b.right) - std::max(a.left, b.left) > kSlack &&
         std::min(a.top, b.top) - std::max(a.bottom, b.bottom) > kSlack;
}

// Pieces may sit side by side in a tray and the parts of a picture touch; controls are each their
// own purpose, since a tap in the overlap of two reaches only one of them.
bool samePurpose(const Tappable& a, const Tappable& b) {
  return std::string_view(a.purpose) == b.purpose && std::string_view(a.purpose) != "control";
}

}  // namespace

std::span<const ScreenShape> checkedScreenShapes() { return kShapes; }

std::string describe(ScreenShape shape) { return std::to_string(shape.width) + "x" + std::to_string(shape.height); }

std::vector<Tappable> tappables(Engine& engine) {
  std::vector<Tappable> out;
  engine.forEachInSceneOrder([&](Object& o) {
    if (!o.activeInHierarchy()) return;
    const char* purpose = purposeOf(o);
    ScreenRect rect;
    if (purpose && boundsOf(engine, o, rect)) out.push_back({&o, purpose, rect});
  });
  return out;
}

std::vector<std::pair<const Object*, std::string>> reachProblems(Engine& engine) {
  std::vector<std::pair<const Object*, std::string>> problems;
  const auto found = tappables(engine);
  const float w = static_cast<float>(engine.screenWidth()), h = static_cast<float>(engine.screenHeight());
  for (const Tappable& t : found) {
    const std::pair<float, const char*> past[] = {
        {-t.rect.left, "left"}, {-t.rect.bottom, "bottom"}, {t.rect.right - w, "right"}, {t.rect.top - h, "top"}};
    for (auto [amount, edge] : past)
      if (amount > kSlack)
        problems.push_back(
            {t.object, named(t) + " reaches " + pixels(amount) + " past the screen's " + edge + " edge"});
  }
  for (std::size_t i = 0; i < found.size(); ++i)
    for (std::size_t j = i + 1; j < found.size(); ++j)
      if (!samePurpose(found[i], found[j]) && overlap(found[i].rect, found[j].rect))
        problems.push_back({found[i].object, named(found[i]) + " overlaps " + named(found[j])});
  return problems;
}

}  // namespace playtree::tools
