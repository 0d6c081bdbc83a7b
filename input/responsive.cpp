/*
 * Works out an object's position and scale from the current screen size and a camera. Creation
 * settles the camera first; SetPositionAndScale then runs there or on every frame, as
 * responsiveMode says, and hands over to the positioning step and one of two scaling steps.
 * Results overwrite the old transform instead of adding to it, so repeated runs do not drift.
 */
#include "input/responsive.h"

#include "engine/components/portrait_layout.h"
#include "engine/runtime/content_warning.h"
#include "engine/runtime/world.h"

namespace playtree::input {

void Responsive::onCreate() {
  // A reference to an object without a camera counts as unset.
  if (!cam.component()) cam = world().mainCamera() ? world().mainCamera()->self() : ObjectRef{};
  // Comes after the camera lookup, so a component switched on later in UPDATE mode already has
  // whatever camera was found.
  if (!isEnabled) return;
  if (!cam.component())
    world().log().error(
        problemOf(*this, "cam", "no camera (set one or add a main camera); the object is left as it is"));
  else if (responsiveMode == ResponsiveMode::AWAKE) SetPositionAndScale();
}

// Both settings are read afresh each frame. Enabling an AWAKE component after creation places
// nothing until SetPositionAndScale is called.
void Responsive::onFrame() {
  if (isEnabled && responsiveMode == ResponsiveMode::UPDATE) SetPositionAndScale();
}

void Responsive::SetPositionAndScale() {
  if (!cam.component()) return;  // said once at creation
  if (doTranslate) PercentagePositioning();
  if (!doScale) return;
  switch (scaleType) {
    case ScaleType::PERCENTAGE:
      PercentageScaling();
      break;
    case ScaleType::ASPECT_RATIO:
      AspectRatioScaling();
      break;
  }
}

// The world point under a screen point, at the camera's own depth.
Vec3 Responsive::convert(float x, float y) const {
  return worldPointUnder(cam.component(), {x, y}, 0).value_or(Vec3{});
}

void Responsive::PercentagePositioning() {
  // Checked again because describe also offers this step as an operation of its own, which
  // bypasses the check in SetPositionAndScale.
  if (!cam.component()) return;
  float w = static_cast<float>(world().screenWidth()), h = static_cast<float>(world().screenHeight());
  World::SafeArea safe = keepToSafeArea ? world().safeArea() : World::SafeArea{};
  const bool portrait = portraitScreen(world().screenWidth(), world().screenHeight());
  // Each axis falls back on its own, and 0 counts as set. With insets of 100 left and 50 right on
  // a width of 1000, a fraction of 0.5 gives 100 + 0.5 * 850 = 525.
  const float x = portrait && portraitXposfrac >= 0 ? portraitXposfrac : xposfrac;
  const float y = portrait && portraitYposfrac >= 0 ? portraitYposfrac : yposfrac;
  // Screen positions count from the lower left.
  Vec3 p = convert(safe.left + x * (w - safe.left - safe.right), safe.bottom + y * (h - safe.top - safe.bottom));
  object().setWorldPosition({p.x, p.y, object().worldPosition().z});
}

// Scales by the world point of the screen's upper-right corner itself, so an off-centre camera
// adds its x and y.
void Responsive::PercentageScaling() {
  if (!cam.component()) return;
  Vec3 c = convert(static_cast<float>(world().screenWidth()), static_cast<float>(world().screenHeight()));
  object().setLocalScale({c.x * xscalefrac, c.y * yscalefrac, object().localScale().z});
}

// Sets z as well, unlike PercentageScaling: an aspect of 1.5 with aspectfrac 2 gives 3 on all
// three axes.
void Responsive::AspectRatioScaling() {
  if (!cam.component()) return;
  float k = cam.component()->aspect() * aspectfrac;
  object().setLocalScale({k, k, k});
}

// Operations run directly ignore isEnabled, and the three single steps ignore doTranslate and
// doScale too.
TypeInfo Responsive::describe() {
  return TypeBuilder<Responsive>("Responsive")
      .field("scaleType", &Responsive::scaleType, {"PERCENTAGE", "ASPECT_RATIO"})
      .field("responsiveMode", &Responsive::responsiveMode, {"AWAKE", "UPDATE"})
      .field("xposfrac", &Responsive::xposfrac)
      .field("yposfrac", &Responsive::yposfrac)
      .field("portraitXposfrac", &Responsive::portraitXposfrac)
      .field("portraitYposfrac", &Responsive::portraitYposfrac)
      .field("xscalefrac", &Responsive::xscalefrac)
      .field("yscalefrac", &Responsive::yscalefrac)
      .field("aspectfrac", &Responsive::aspectfrac)
      .field("doScale", &Responsive::doScale)
      .field("doTranslate", &Responsive::doTranslate)
      .field("isEnabled", &Responsive::isEnabled)
      .field("keepToSafeArea", &Responsive::keepToSafeArea)
      .field("cam", &Responsive::cam, "Camera")
      .operation("SetPositionAndScale", &Responsive::SetPositionAndScale)
      .operation("PercentagePositioning", &Responsive::PercentagePositioning)
      .operation("PercentageScaling", &Responsive::PercentageScaling)
      .operation("AspectRatioScaling", &Responsive::AspectRatioScaling)
      .build();
}

}  // namespace playtree::input
