#pragma once
// Starts SDL's video for a game that takes no typed text and asks no desktop service for anything.

namespace playtree::app {

// SDL_InitSubSystem(SDL_INIT_VIDEO), without what the game does not use: 0 on success. The first
// call changes the environment for a moment, so it is made while no other thread runs.
int startVideo();

// Threads for software OpenGL to draw a display of that many pixels on: one a full-HD screen's
// worth, and none beyond the program's own (0) up to one.
int softwareRasterThreads(long displayPixels);

}  // namespace playtree::app
