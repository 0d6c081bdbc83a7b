/*
 * Fills a registry with the engine's own component types, each class supplying its description
 * through describe().
 */
#include "engine/register_engine_types.h"

#include "engine/components/animation_controller.h"
#include "engine/components/audio_player.h"
#include "engine/components/burst.h"
#include "engine/components/camera.h"
#include "engine/components/collider2d.h"
#include "engine/components/control.h"
#include "engine/components/escape_key.h"
#include "engine/components/portrait_layout.h"
#include "engine/components/repeat_guard.h"
#include "engine/components/sprite_renderer.h"
#include "engine/components/text.h"

namespace playtree {

// Call it once per registry, since a second call would add Camera's name again and trip the
// assertion in add(). It has to run before bindings to these types are resolved, or find() returns
// null for them.
void registerEngineTypes(TypeRegistry& registry) {
  registry.add(Camera::describe());
  registry.add(SpriteRenderer::describe());
  registry.add(Text::describe());
  registry.add(Collider2D::describe());
  registry.add(AudioPlayer::describe());
  registry.add(AnimationController::describe());
  registry.add(Control::describe());
  registry.add(PointerEvents::describe());
  registry.add(EscapeKey::describe());
  registry.add(RepeatGuard::describe());
  registry.add(Burst::describe());
  registry.add(PortraitLayout::describe());
}

}  // namespace playtree
