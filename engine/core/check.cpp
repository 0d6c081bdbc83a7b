/*
 * Reports a broken invariant with its place on stderr, then aborts, so control never returns to
 * the caller.
 */
#include "engine/core/check.h"

#include <cstdio>
#include <cstdlib>

namespace playtree {

void invariantBroken(const char* condition, const char* what, const char* file, int line) {
  std::fprintf(stderr, "playtree: %s:%d: invariant broken: %s (%s)\n", file, line, what, condition);
  std::abort();
}

}  // namespace playtree
