#pragma once
// A picture made smaller by averaging, each new pixel over the old pixels its area covers (in
// premultiplied colour, so clear pixels darken no edge): what a picture drawn smaller than it is
// should look like, which a texture's filter at draw time only approximates.
struct SDL_Surface;

namespace playtree {

// An RGBA32 copy of an RGBA32 picture at width x height, each at most the picture's own; null
// when it cannot be made.
SDL_Surface* scaledDown(const SDL_Surface* picture, int width, int height);

}  // namespace playtree
