#pragma once
// What a finished level shows: its prize clear of the finished picture and the picture's frames,
// backings and number badges faded out. For the pack tests that play levels to their end.
#include <string>
#include <vector>

#include "tools/playtest/pointer_driver.h"

namespace playtree::testing {

// Plays on from a level just finished through the prize's whole pop-in and pulse; names every
// picture object (a piece on its place, a painted part, a duck part) the prize's drawn rectangle
// overlapped, and what should have faded but still shows. None: the picture is in full view.
std::vector<std::string> finishedViewProblems(tools::PointerDriver& driver);

}  // namespace playtree::testing
