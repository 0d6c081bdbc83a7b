// Every generated scene is laid out twice, for the landscape design and for the portrait one, by
// the same code (BuildContext::portrait); what differs is written into the landscape scene as
// PortraitLayout components, so one file serves both shapes and landscape stays as it was.
#pragma once

#include <functional>

#include "tools/content/build_context.h"
#include "tools/content/scene_doc.h"

namespace playtree::content {

// The portrait design: 10 world units wide and 16.4 high, so a 720x1280 phone shows it at the
// landscape design's 72 pixels a unit and a 768x1024 tablet at 62.
inline constexpr double kPortraitHalfWidth = 5.0;
inline constexpr double kPortraitHalfHeight = 8.2;

// Builds the scene with `build` in both shapes and gives the landscape one the portrait
// positions, scales, sliced sizes and layer reference sizes. Anything else that differs between
// the two is a ContentError naming the scene, object and key: a layout that changed more than
// where things stand.
SceneDoc inBothShapes(const BuildContext& ctx, const std::function<SceneDoc(const BuildContext&)>& build);

}  // namespace playtree::content
