#pragma once
// A burst of particles (confetti, stars) from its object, as tweened sprites: play() makes
// `count` child objects with a SpriteRenderer each, flung out in every direction at about
// `speed`, pulled down by `gravity`, fluttering (their width swings as a turning paper's does)
// and fading out over the last fifth of `seconds`; then they are destroyed. Being plain sprites,
// they are drawn by the one renderer wherever the scene is drawn. Units are the object's own:
// world units, or pixels on a screen-space layer. Nothing happens until play() is called.
#include <vector>

#include "engine/objects/component.h"
#include "engine/reflect/type_info.h"

namespace playtree {

class Burst : public Component {
 public:
  std::vector<AssetPath> sprites;  // the particles' pictures, taken in turn
  std::int32_t count = 0;          // at most 1,000 are played
  float speed = 8;                 // units a second at launch, each particle between half and all of it
  float rise = 0;                  // units a second added upwards at launch, so more of it flies up first
  float gravity = 9;               // units a second squared, downwards
  float seconds = 2.5f;            // a particle's life
  float size = 1;                  // a particle's scale, each between 0.7 and 1.3 times it
  float flutter = 2;               // width swings a second; 0: none
  float hueSpread = 1;             // tints over that share of the colour wheel, from a random hue; 0: white
  std::int32_t order = 0;          // the particles' sprite order

  void play();
  void onFrame() override;
  std::size_t live() const { return particles_.size(); }
  static TypeInfo describe();

 private:
  struct Particle {
    ObjectRef object;
    Vec2 velocity;
    float age = 0, scale = 1, phase = 0;
    Color tint;
  };
  void launch(std::size_t index);
  float chance();  // 0 up to 1, from the world's seeded generator
  std::vector<Particle> particles_;
};

}  // namespace playtree
