/*
 * Gives each distinct text one integer id for the life of the process, through a single table
 * guarded by a mutex; the id is the text's index in `texts`.
 */
#include "engine/core/names.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace playtree {
namespace {

struct Interner {
  std::mutex mutex;
  std::deque<std::string> texts{""};  // a deque keeps references stable as it grows
  std::unordered_map<std::string_view, std::uint32_t> ids{{texts.front(), 0}};
};

Interner& interner() {
  static Interner instance;
  return instance;
}

}  // namespace

Name::Name(std::string_view text) {
  Interner& in = interner();
  std::lock_guard lock(in.mutex);
  auto found = in.ids.find(text);
  if (found != in.ids.end()) {
    id_ = found->second;
    return;
  }
  in.texts.emplace_back(text);
  id_ = static_cast<std::uint32_t>(in.texts.size() - 1);
  // The key must view the stored copy, since the caller's text may not outlive this call.
  in.ids.emplace(in.texts.back(), id_);
}

const std::string& Name::text() const {
  Interner& in = interner();
  std::lock_guard lock(in.mutex);
  // The reference is used after the lock is released, which relies on stored texts never being
  // changed or erased.
  return in.texts[id_];
}

}  // namespace playtree
