#pragma once
// The full-screen card the local advert services put over the game: a rounded panel in a
// friendly colour with a big close cross. While it is open the engine gives it the pointer, so
// the game sees no presses; the player's next tap closes it.
#include "engine/core/math.h"
#include "engine/runtime/overlay.h"

namespace playtree::services {

class AdvertCard : public Overlay {
 public:
  explicit AdvertCard(Color panel) : panel_(panel) {}
  void open() { open_ = true; }
  bool isOpen() const override { return open_; }
  void tap() override { open_ = false; }
  void draw(OverlayCanvas& canvas, int width, int height) override;

 private:
  Color panel_;
  bool open_ = false;
};

}  // namespace playtree::services
