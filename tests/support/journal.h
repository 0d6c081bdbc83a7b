#pragma once
// What the test-only components write down as they are called, in order, for the test to read
// back: one list for the whole test program, which a test clears before the run it reads.
#include <string>
#include <vector>

namespace playtree::testing {

inline std::vector<std::string>& journal() {
  static std::vector<std::string> entries;
  return entries;
}

}  // namespace playtree::testing
