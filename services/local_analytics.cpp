/*
 * Numbers the checks in start order and holds each worker until releasedCount_ passes its number.
 * The frame loop's poll works out how many checks began in earlier frames, releases and joins
 * those, then reports the switch-ons their handlers made.
 */
#include "services/local_analytics.h"

#include <string>
#include <system_error>

#include "engine/core/trace_line.h"
#include "engine/runtime/world.h"

namespace playtree::services {
namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

}  // namespace

LocalAnalytics::LocalAnalytics(World& world, DependencyStatus checkFinds) : world_(world), checkFinds_(checkFinds) {}

// Destroying a joinable std::thread ends the program, and a waiting worker uses these members, so
// all are released and joined first.
LocalAnalytics::~LocalAnalytics() { releaseThrough(startedCount_); }

DependencyTask LocalAnalytics::checkAndFixDependenciesAsync() {
  if (world_.tracing()) world_.trace("analytics", {{"action", "check"}});
  DependencyTask task = DependencyTask::pending();
  const std::size_t index = startedCount_;
  if (!kThreads) {
    open_.push_back({std::thread(), task, world_.frameNumber()});
    ++startedCount_;
    return task;
  }
  try {
    std::thread worker([this, index, task] {
      {
        std::unique_lock lock(mutex_);
        // The predicate also covers a release that came before this thread began to wait.
        released_.wait(lock, [&] { return releasedCount_ > index; });
      }
      task.complete(checkFinds_);
    });
    open_.push_back({std::move(worker), task, world_.frameNumber()});
    ++startedCount_;
  } catch (const std::system_error& e) {
    // No thread to run it on: the check has failed, which still lets collection be switched on.
    world_.log().warning(std::string("analytics: the dependency check could not start: ") + e.what());
    task.complete(DependencyStatus::Failed);
  }
  return task;
}

void LocalAnalytics::setCollectionEnabled(bool enabled) {
  enabled_.store(enabled);
  if (enabled) unreportedSwitchOns_.fetch_add(1);
}

void LocalAnalytics::poll() {
  // Starts from the checks already joined: with 5 started and 2 open that is 3, and one open check
  // from an earlier frame makes it 4.
  std::size_t due = startedCount_ - open_.size();
  for (const Check& check : open_) {
    // open_ is in start order, so the checks behind this one are no older.
    if (check.startedInFrame >= world_.frameNumber()) break;
    ++due;
  }
  releaseThrough(due);
  for (int n = unreportedSwitchOns_.exchange(0); n > 0; --n)
    if (world_.tracing()) world_.trace("analytics", {{"action", "enabled"}});
}

void LocalAnalytics::releaseThrough(std::size_t count) {
  {
    std::lock_guard lock(mutex_);
    if (count <= releasedCount_) return;
    releasedCount_ = count;
  }
  released_.notify_all();
  while (startedCount_ - open_.size() < count) {
    Check check = std::move(open_.front());
    // Taken off the queue before completing: on the inline path a handler runs here and may start
    // another check, which changes open_.
    open_.pop_front();
    if (check.worker.joinable()) check.worker.join();
    else check.task.complete(checkFinds_);
  }
}

}  // namespace playtree::services
