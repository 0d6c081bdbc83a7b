#pragma once
// How the lines of a text sit within the widest one, and the text at its object: one enumeration
// for the Text component (scene files name it) and for the text renderer.
#include <cstdint>

namespace playtree::text {

enum class Alignment : std::int32_t { Left, Center, Right };

}  // namespace playtree::text
