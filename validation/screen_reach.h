#pragma once
// Whether a scene can be played on a screen: every tappable object (control, piece, destination,
// colour swatch, colouring part) lies wholly on the screen, and no two tappable things of different
// purpose overlap, since a tap there would reach only one of them.
#include <span>
#include <string>
#include <vector>

#include "engine/components/collider_screen_rect.h"
#include "engine/runtime/engine.h"

namespace playtree::tools {

struct ScreenShape {
  int width, height;
};
// 4:3 and 16:10 tablets, a portrait window, a 20:9 phone and the 16:9 reference.
std::span<const ScreenShape> checkedScreenShapes();
std::string describe(ScreenShape shape);  // "1024x768"

struct Tappable {
  const Object* object;
  const char* purpose;  // "control", "piece", "destination", "swatch", "colouring part"
  ScreenRect rect;      // the bounds of its enabled colliders, in pixels
};

// The tappable objects of the engine's current scene, active ones only, in scene order.
std::vector<Tappable> tappables(Engine& engine);

// What keeps the current scene from being played on the engine's screen, one text a problem,
// naming the object: "\"Next\" (a control) reaches 40 pixels past the screen's left edge".
std::vector<std::pair<const Object*, std::string>> reachProblems(Engine& engine);

}  // namespace playtree::tools
