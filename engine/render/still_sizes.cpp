/*
 * Counts frames running for each sighting with two maps: drawn() reads last frame's count and
 * writes this frame's, and endFrame() turns this frame's map into the old one.
 */
#include "engine/render/still_sizes.h"

#include <functional>
#include <utility>

namespace playtree {

std::size_t StillSizes::Hash::operator()(const Sighting& s) const {
  std::size_t h = std::hash<std::uint64_t>()(s.picture);
  for (int v : {s.x, s.y, s.sw, s.sh}) h = h * 1000003u ^ std::hash<int>()(v);
  return (h * 31u ^ std::hash<float>()(s.w)) * 31u ^ std::hash<float>()(s.h);
}

bool StillSizes::drawn(std::uint64_t picture, const SDL_Rect& source, float w, float h) {
  const Sighting s{picture, source.x, source.y, source.w, source.h, w, h};
  auto before = before_.find(s);
  // Counted from before_, not now_, so repeats within one frame agree: 5 before gives 6 every
  // time.
  const int frames = now_[s] = before == before_.end() ? 1 : before->second + 1;
  return frames >= kFrames;
}

void StillSizes::endFrame() {
  before_ = std::move(now_);
  now_.clear();
}

}  // namespace playtree
