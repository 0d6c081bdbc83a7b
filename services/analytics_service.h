#pragma once
// The analytics service, as an interface the platform (or a local stand-in) provides to the
// engine. Its dependency check completes on a thread of its own; collection can be switched from
// any thread.
#include "services/dependency_task.h"

namespace playtree::services {

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual DependencyTask checkAndFixDependenciesAsync() = 0;
  virtual void setCollectionEnabled(bool enabled) = 0;  // thread-safe
  // The frame loop's turn, once a frame: the service hands over to the game's thread what its
  // own threads did since (the game never touches the trace from another thread).
  virtual void poll() = 0;
};

}  // namespace playtree::services
