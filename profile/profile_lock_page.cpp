#include <emscripten.h>

#include "profile/profile_lock.h"

// In the page every tab keeps its own copy of the profile folder in memory, and the browser's
// storage holds the one all tabs share. The page's store (web/page/profile-store.js) holds the
// lock while, inside one IndexedDB readwrite transaction, it has put the stored files into the
// folder and lets the game save; what the saves changed goes back in the same transaction, so a
// tab's read, merge and write never interleave with another's. Asked at any other moment, the
// lock is not held and the page is asked to take it soon: the save waits for that, unwarned.
// Without the page's store (the Node tests) nothing is shared and the lock is always held.
EM_JS(int, playtree_profile_held, (), {
  const store = Module.playtree && Module.playtree.profile;
  return !store || store.held() ? 1 : 0;
});

namespace playtree::profile {

ProfileLock::ProfileLock(const std::filesystem::path&, std::chrono::milliseconds)
    : held_(playtree_profile_held() != 0) {}

ProfileLock::~ProfileLock() = default;

}  // namespace playtree::profile
