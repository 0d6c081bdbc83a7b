#pragma once
#include "engine/reflect/type_registry.h"

namespace playtree {
// Camera, SpriteRenderer, Text, Collider2D, AudioPlayer, AnimationController, Control, PointerEvents.
void registerEngineTypes(TypeRegistry& registry);
}  // namespace playtree
