/*
 * Copies of a task share one mutex-guarded State, so completing the copy a worker holds completes
 * the caller's copy too. A handler is either queued before the result is set or called directly
 * afterwards.
 */
#include "services/dependency_task.h"

#include <mutex>
#include <utility>
#include <vector>

namespace playtree::services {

struct DependencyTask::State {
  std::mutex mutex;
  std::optional<DependencyStatus> result;
  std::vector<Handler> handlers;
};

DependencyTask DependencyTask::pending() { return DependencyTask(std::make_shared<State>()); }

void DependencyTask::continueWith(Handler handler) const {
  {
    std::lock_guard lock(state_->mutex);
    if (!state_->result) {
      state_->handlers.push_back(std::move(handler));
      return;
    }
  }
  handler(*this);
}

void DependencyTask::complete(DependencyStatus status) const {
  std::vector<Handler> handlers;
  {
    std::lock_guard lock(state_->mutex);
    if (state_->result) return;
    state_->result = status;
    // Emptied under the same lock that sets the result, so no handler can slip into the list after
    // it was taken.
    handlers.swap(state_->handlers);
  }
  // Outside the lock: a handler may look at the task.
  for (Handler& handler : handlers) handler(*this);
}

std::optional<DependencyStatus> DependencyTask::result() const {
  std::lock_guard lock(state_->mutex);
  return state_->result;
}

}  // namespace playtree::services
