#pragma once
// Which pictures have been drawn at exactly the same size for some frames running: a picture
// worth making again at its drawn size (a flattened page, a drawn-size copy) is made so only once
// its size holds, never in the middle of an animation, whose every change of size must show.
#include <SDL_rect.h>

#include <cstdint>
#include <unordered_map>

namespace playtree {

class StillSizes {
 public:
  static constexpr int kFrames = 6;  // a tenth of a second at 60 frames a second

  // Notes that this frame draws the picture's source at exactly w x h (more than once is once);
  // true when it has been drawn so for kFrames frames running, this one included.
  bool drawn(std::uint64_t picture, const SDL_Rect& source, float w, float h);
  // Ends the frame: what it did not draw starts again from nothing.
  void endFrame();

 private:
  struct Sighting {
    std::uint64_t picture;
    int x, y, sw, sh;  // the source rectangle
    float w, h;        // exactly as drawn
    friend bool operator==(const Sighting&, const Sighting&) = default;
  };
  struct Hash {
    std::size_t operator()(const Sighting& s) const;
  };
  std::unordered_map<Sighting, int, Hash> before_, now_;  // frames running, by sighting
};

}  // namespace playtree
