/*
 * Throws a shower of short-lived sprite objects and moves them until they are spent. play()
 * creates the particles with random direction, pace, size and phase; onFrame() ages them, has
 * launch() place each from its age, then destroys those past their time. Particles of several
 * plays share particles_, so a new burst adds to one still in the air.
 */
#include "engine/components/burst.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/components/sprite_renderer.h"
#include "engine/core/random.h"
#include "engine/runtime/content_warning.h"
#include "engine/runtime/world.h"

namespace playtree {
namespace {

constexpr float kTurn = 6.2831853f;
constexpr float kFadeShare = 0.2f;             // of a particle's life, at its end
constexpr std::int32_t kMostParticles = 1000;  // a bigger count is bad content, not a bigger show

// A bright, light colour of the given hue (0 to 1 round the wheel): the confetti's paper.
Color brightHue(float hue) {
  // Hue 0 gives offsets 5, 3 and 1 the values 1, 0.3 and 0.3, a light red; no channel falls below
  // 0.3. The fmod wraps hues above 1, which play() can pass.
  auto channel = [hue](float offset) {
    const float k = std::fmod(offset + hue * 6, 6.0f);
    return 1 - 0.7f * std::clamp(std::min(k, 4 - k), 0.0f, 1.0f);
  };
  return {channel(5), channel(3), channel(1), 1};
}

}  // namespace

// A random fraction in steps of one ten-thousandth, drawn from the world's own generator.
float Burst::chance() { return static_cast<float>(world().random().range(0, 10000)) / 10000.0f; }

void Burst::play() {
  if (sprites.empty() || count <= 0) return;
  if (count > kMostParticles)
    world().log().warningOnce(problemOf(*this,
                                        "count",
                                        std::to_string(count) + " is more than " + std::to_string(kMostParticles) +
                                            "; " + std::to_string(kMostParticles) + " are played"));
  // Shared by the whole burst: hueSpread says how far round the wheel from here its colours may
  // reach.
  const float firstHue = chance();
  for (std::int32_t i = 0; i < std::min(count, kMostParticles); ++i) {
    const ObjectRef ref = world().createObject("Particle", self());
    auto* sprite = world().addComponent<SpriteRenderer>(ref, "SpriteRenderer");
    if (!sprite) return;
    const AssetPath& picture = sprites[static_cast<std::size_t>(i) % sprites.size()];
    sprite->sprite = Sprite{picture.path, std::nullopt};
    sprite->order = order;
    // Between half and all of `speed`, in any direction; `rise` is then added to the upward part
    // alone.
    const float angle = chance() * kTurn, pace = speed * (0.5f + 0.5f * chance());
    Particle p{ref,
               {std::cos(angle) * pace, std::sin(angle) * pace + rise},
               0,
               size * (0.7f + 0.6f * chance()),
               chance() * kTurn,
               Color{1, 1, 1, 1}};
    if (hueSpread > 0) p.tint = brightHue(firstHue + hueSpread * chance());
    sprite->color = p.tint;
    particles_.push_back(p);
    // Placed at age 0 straight away, so position and scale are set before the next onFrame().
    launch(particles_.size() - 1);
  }
}

// Puts a particle where its age says: a throw under gravity, its width fluttering, fading at the end.
void Burst::launch(std::size_t index) {
  Particle& p = particles_[index];
  Object* o = p.object.get();
  if (!o) return;
  const float t = p.age;
  // Worked out from the age, not added up, so frame length does not bend the path: upward 4 under
  // gravity 10 is at 4 - 5 = -1 after 1 s.
  o->setLocalPosition({p.velocity.x * t, p.velocity.y * t - gravity * t * t / 2, 0});
  const float swing = flutter > 0 ? std::cos(p.phase + t * flutter * kTurn) : 1;
  o->setLocalScale({p.scale * swing, p.scale, 1});
  // With a life of 2 s the fade takes the last 0.4 s: at age 1.8 the alpha is 0.2 / 0.4, half the
  // tint's.
  const float left = seconds - t;
  if (auto* sprite = o->get<SpriteRenderer>())
    sprite->color.a = p.tint.a * std::clamp(left / (seconds * kFadeShare), 0.0f, 1.0f);
}

void Burst::onFrame() {
  if (particles_.empty()) return;
  const float dt = world().time().delta();
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    particles_[i].age += dt;
    launch(i);
  }
  // Also true for a particle whose object is already gone, so its entry does not linger. remove_if
  // asks once for each particle, so the destroy inside is not repeated.
  auto spent = [this](const Particle& p) {
    if (p.age < seconds && p.object) return false;
    world().destroy(p.object);
    return true;
  };
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), spent), particles_.end());
}

TypeInfo Burst::describe() {
  return TypeBuilder<Burst>("Burst")
      .field("sprites", &Burst::sprites)
      .field("count", &Burst::count)
      .field("speed", &Burst::speed)
      .field("rise", &Burst::rise)
      .field("gravity", &Burst::gravity)
      .field("seconds", &Burst::seconds)
      .field("size", &Burst::size)
      .field("flutter", &Burst::flutter)
      .field("hueSpread", &Burst::hueSpread)
      .field("order", &Burst::order)
      .operation("play", &Burst::play)
      .build();
}

}  // namespace playtree
