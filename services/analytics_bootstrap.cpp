#include "services/analytics_bootstrap.h"

#include "engine/runtime/world.h"
#include "services/analytics_service.h"

namespace playtree::services {

void AnalyticsBootstrap::onStart() {
  AnalyticsService* analytics = world().service<AnalyticsService>();
  if (!analytics) return;
  // The handler runs on the task's thread: it reaches only the service, which outlives its
  // threads, and never this component or anything else of the game.
  analytics->checkAndFixDependenciesAsync().continueWith(
      [analytics](const DependencyTask&) { analytics->setCollectionEnabled(true); });
}

void AnalyticsBootstrap::onFrame() {
  if (AnalyticsService* analytics = world().service<AnalyticsService>()) analytics->poll();
}

TypeInfo AnalyticsBootstrap::describe() { return TypeBuilder<AnalyticsBootstrap>("AnalyticsBootstrap").build(); }

}  // namespace playtree::services
