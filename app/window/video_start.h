#pragma once
// Starts SDL's video for a game that takes no typed text and asks no desktop service for anything.

namespace playtree::app {

// SDL_InitSubSystem(SDL_INIT_VIDEO), without what the game does not use: 0 on success. The first
// call changes the environment for a moment, so it is made while no other thread runs.
int startVideo();

}  // namespace playtree::app
