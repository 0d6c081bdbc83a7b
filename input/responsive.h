#pragma once
// Screen-relative layout: places its object at a fraction of the screen and scales it from the
// screen's corner or from the camera's aspect ratio, once at creation (AWAKE) or every frame
// (UPDATE). The portrait fractions, when set (0 or more), place it on a screen taller than wide.
#include <cstdint>

#include "engine/components/camera.h"
#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree::input {

class Responsive : public Component {
 public:
  enum class ScaleType : std::int32_t { PERCENTAGE, ASPECT_RATIO };
  enum class ResponsiveMode : std::int32_t { AWAKE, UPDATE };

  ScaleType scaleType = ScaleType::ASPECT_RATIO;
  ResponsiveMode responsiveMode = ResponsiveMode::AWAKE;
  float xposfrac = 0.5f;
  float yposfrac = 0.5f;
  float portraitXposfrac = -1;  // below 0: xposfrac on every shape
  float portraitYposfrac = -1;
  float xscalefrac = 0.1f;
  float yscalefrac = 0.1f;
  float aspectfrac = 1.0f;
  bool doScale = true;
  bool doTranslate = true;
  bool isEnabled = true;
  bool keepToSafeArea = false;  // the fractions are of the screen within its safe area
  ComponentRef<Camera> cam;

  void onCreate() override;
  void onFrame() override;

  void SetPositionAndScale();
  void PercentagePositioning();
  void PercentageScaling();
  void AspectRatioScaling();

  static TypeInfo describe();

 private:
  Vec3 convert(float x, float y) const;
};

}  // namespace playtree::input
