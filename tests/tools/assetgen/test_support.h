// Helpers shared by the asset generator tests: the sounds it writes, synthetic pictures, PNG
// reading, temporary folders.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tools/assetgen/image.h"

namespace assetgen::test {

inline constexpr Rgba kRed{220, 30, 30, 255};
inline constexpr Rgba kGreen{30, 180, 60, 255};
inline constexpr Rgba kBlue{40, 70, 210, 255};
inline constexpr Rgba kYellow{250, 220, 40, 255};
inline constexpr Rgba kPurple{140, 50, 160, 255};

// The activities' sound effects the generator writes, in the order it writes them.
inline const std::vector<std::string> kActivitySounds{"pick",
                                                      "drop",
                                                      "miss",
                                                      "fill",
                                                      "click",
                                                      "win1",
                                                      "win2",
                                                      "win3",
                                                      "finale",
                                                      "correct1",
                                                      "correct2",
                                                      "correct3",
                                                      "swatch",
                                                      "retry"};

// A 100 x 100 picture on a transparent background with five flat regions: red on the left
// (x 5..49), green top right and blue bottom right (x 50..94, split at y 50), a yellow disc in the
// red (centre 27, 70, radius 12) and a purple box in the green (x 60..85, y 15..35). It also holds
// things the segmentation must dissolve: a one-pixel seam of an in-between colour at x 50 and a
// white 3 x 3 speck at (15..17, 15..17).
Image fiveRegionPicture();

// What fiveRegionPicture has at a pixel before the seam and speck were added; a transparent colour
// outside.
Rgba fiveRegionColourAt(int x, int y);

// Reads an RGBA PNG; throws on failure.
Image readPng(const std::filesystem::path& path);

// A fresh folder under the system's temporary folder, removed again on destruction.
using TempDir = playtree::testing::TempFolder;

}  // namespace assetgen::test
