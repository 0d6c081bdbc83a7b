// The reward of a finished level, the same in every activity: the prize flying in to `prizeAt`
// (where nothing of the finished picture lies), rays that grow and glow behind the picture, a
// burst of confetti and stars from it, and the Celebration that plays them with the level's cheer
// and fades the objects tagged "FadesAtWin". Cheers follow the level's number, so consecutive
// levels never sound alike; a category's last level (the scene's reward says which) has the
// finale instead: the trophy for the prize, the fanfare, a bigger burst, and the back control
// pulsing as the way back to the category. `activity` names the level's kind in the trace:
// "puzzle", "sticker", "colouring" or "duck".
#pragma once

#include <string>

#include "tools/content/build_context.h"
#include "tools/content/scene_doc.h"

namespace playtree::content {

// The level's win: its cheer, the prize at `prizeAt` flying in from beyond the screen's edge on
// `flySide` (-1 the left, 1 the right: the side its tray or strip has in landscape, so that both
// screen shapes' layouts differ only in where things stand), the rays and burst round `picture`.
void addCelebration(SceneDoc& scene,
                    const BuildContext& ctx,
                    const std::string& activity,
                    Point prizeAt,
                    double prizeSize,
                    const Area& picture,
                    double flySide);

// The side of the screen, -1 or 1, that a landscape x lies on.
inline double sideOf(double x) { return x < 0 ? -1 : 1; }

}  // namespace playtree::content
