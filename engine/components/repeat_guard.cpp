/*
 * Describes the guard's one field, its time window, for reflection.
 */
#include "engine/components/repeat_guard.h"

namespace playtree {

TypeInfo RepeatGuard::describe() {
  return TypeBuilder<RepeatGuard>("RepeatGuard").field("seconds", &RepeatGuard::seconds).build();
}

}  // namespace playtree
