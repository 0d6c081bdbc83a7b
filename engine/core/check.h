#pragma once
// Our own invariants, checked in debug and sanitizer builds: a broken one stops the program and
// names itself. Bad content or input is never asserted: it gets a load error or a log entry, and
// the game goes on. Release builds compile the condition away unevaluated.
#if !defined(NDEBUG) || defined(PLAYTREE_ASSERTS)
#define PLAYTREE_ASSERT(condition, what) \
  ((condition) ? void(0) : ::playtree::invariantBroken(#condition, what, __FILE__, __LINE__))
#else
#define PLAYTREE_ASSERT(condition, what) ((void)sizeof(condition))
#endif

namespace playtree {

[[noreturn]] void invariantBroken(const char* condition, const char* what, const char* file, int line);

}  // namespace playtree
