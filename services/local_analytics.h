#pragma once
// The analytics service the game ships: nothing goes over a network; it records whether
// collection is on. Each dependency check runs on a thread of its own and completes there, with
// the result this service was made to report, when the frame loop next gives the service its turn
// (so it always completes a frame later, and headless runs stay repeatable). Where there are no
// threads (a browser page built without them) a check waits in the queue instead and completes on
// the game's thread at that same turn. The `analytics`
// trace events (`check`, `enabled`) are written on the game's thread only: a switch made on a
// check's thread is recorded in an atomic and reported at the next turn. Made for one world;
// destroy it before that world. Its destructor completes and joins every check still open.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>

#include "services/analytics_service.h"

namespace playtree {
class World;
}

namespace playtree::services {

class LocalAnalytics : public AnalyticsService {
 public:
  explicit LocalAnalytics(World& world, DependencyStatus checkFinds = DependencyStatus::Available);
  ~LocalAnalytics() override;
  LocalAnalytics(const LocalAnalytics&) = delete;
  LocalAnalytics& operator=(const LocalAnalytics&) = delete;

  DependencyTask checkAndFixDependenciesAsync() override;
  void setCollectionEnabled(bool enabled) override;
  void poll() override;
  bool collectionEnabled() const { return enabled_.load(); }

 private:
  struct Check {
    std::thread worker;  // none on the inline path
    DependencyTask task;
    long startedInFrame;
  };
  void releaseThrough(std::size_t count);  // lets the first `count` checks complete, and joins them

  World& world_;
  const DependencyStatus checkFinds_;
  std::atomic<bool> enabled_{false};
  std::atomic<int> unreportedSwitchOns_{0};

  std::mutex mutex_;
  std::condition_variable released_;
  std::size_t releasedCount_ = 0;  // checks, in start order, allowed to complete; under mutex_
  std::size_t startedCount_ = 0;
  std::deque<Check> open_;  // started, not yet joined; the game's thread only
};

}  // namespace playtree::services
