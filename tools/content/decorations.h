// What every scene carries, and the controls and labels several kinds share. The reference
// screen is 1280 x 720 with a camera of half-height 5: world x from -8.89 to 8.89, y from -5 to 5.
#pragma once

#include <string>

#include "tools/content/build_context.h"
#include "tools/content/scene_doc.h"

namespace playtree::content {

inline constexpr double kHalfWidth = 5.0 * 1280 / 720;
inline constexpr double kHalfHeight = 5.0;

// A height in the band along the top (titles, the level number): as far below the design's top
// edge in portrait as in landscape.
double underTop(const BuildContext& ctx, double y);

// A screen fraction (Responsive's xposfrac, yposfrac) for portrait: as far from the same edge of
// the screen in world units as in landscape, so what sits by an edge or in a corner stays there.
double portraitXFraction(double xfrac);
double portraitYFraction(double yfrac);

// The camera first (with the audio player the activities play through), then the music object,
// which survives scene loads so the music runs on wherever the game started.
void addCameraAndMusic(SceneDoc& scene, const BuildContext& ctx, const Json& background);

// The top corner where the edition's reading starts (back sits there) or ends (next, home): the
// left and the right one, or the other way round for an edition that reads from the right.
enum class Corner { TopStart, TopEnd };

// A control in a screen corner, kept there on any screen shape, bound to `route`; its object is
// named after its id, capitalised ("back": "Back"). An arrow icon points the way the edition reads.
void addCornerControl(SceneDoc& scene,
                      const BuildContext& ctx,
                      const EditionRecipe& edition,
                      const std::string& id,
                      const std::string& icon,
                      const ControlRoute& route,
                      Corner corner);

// Makes the control of type `component` ("Control" or "Button") on `object` a grown-up gate: it
// acts only when held `seconds`, with a ring that fills around it and a "hold" hint.
void addHoldGate(Json& object, const BuildContext& ctx, const std::string& component, double seconds);

// The scene's Escape key (and the phone's back key): calls `binding` (object, component, operation).
void addEscapeKey(SceneDoc& scene, const BuildContext& ctx, const Json& binding);

// The scene's back control in the top corner where reading starts; Escape (and the phone's back key) taps it.
void addBackControl(SceneDoc& scene, const BuildContext& ctx, const EditionRecipe& edition, const ControlRoute& route);

struct LabelStyle {
  double size = 60;  // hundredths of a world unit
  Json colour = Json::array({0.15, 0.2, 0.3, 1});
  std::string language;
};
void addLabel(SceneDoc& scene,
              const BuildContext& ctx,
              const std::string& id,
              const std::string& text,
              Point at,
              const LabelStyle& style);

// A sprite backdrop (an interface shape) of a given world size.
void addBackdrop(SceneDoc& scene,
                 const BuildContext& ctx,
                 const std::string& id,
                 const std::string& shape,
                 const Area& area,
                 const Json& colour);

}  // namespace playtree::content
