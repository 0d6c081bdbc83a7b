// Analytics start-up: the dependency check starts before the scene's first frame, completes on a
// thread of its own, and collection is switched on whatever the check found; the trace is written
// on the game's thread only.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "services/local_analytics.h"
#include "tests/services/served.h"

namespace playtree::testing {
namespace {

using services::DependencyStatus;
using services::DependencyTask;

std::vector<std::pair<long, std::string>> analyticsEvents(const Harness& h) {
  std::vector<std::pair<long, std::string>> out;
  for (const auto& e : h.events("analytics")) out.emplace_back(e["frame"].get<long>(), e["action"].get<std::string>());
  return out;
}

using Timeline = std::vector<std::pair<long, std::string>>;

TEST(Analytics, CollectionIsSwitchedOnAFrameAfterTheCheckWhateverTheCheckFound) {
  for (DependencyStatus finds : {DependencyStatus::Available, DependencyStatus::Missing, DependencyStatus::Failed}) {
    Served s(services::AdvertMode::Slow, kAdvertPack, finds);
    ASSERT_TRUE(s.h.open("Analytics"));
    s.h.frame();
    EXPECT_FALSE(s.services.analytics().collectionEnabled());
    s.h.frames(3);
    EXPECT_EQ(analyticsEvents(s.h), (Timeline{{1, "check"}, {2, "enabled"}})) << static_cast<int>(finds);
    EXPECT_TRUE(s.services.analytics().collectionEnabled());
  }
}

TEST(Analytics, EverySceneWithTheComponentChecksAndSwitchesOnAgain) {
  Served s(services::AdvertMode::Slow);
  ASSERT_TRUE(s.h.open("Analytics"));
  s.h.frames(2);
  s.h.engine().requestLoad("Analytics");
  s.h.frames(3);
  EXPECT_EQ(analyticsEvents(s.h), (Timeline{{1, "check"}, {2, "enabled"}, {4, "check"}, {5, "enabled"}}));
}

TEST(Analytics, TheCheckCompletesOnAnotherThreadWithWhatItFound) {
  Harness h(kAdvertPack);
  services::LocalAnalytics analytics(h.engine(), DependencyStatus::Missing);
  h.frame();
  DependencyTask task = analytics.checkAndFixDependenciesAsync();
  std::atomic<bool> called{false};
  std::thread::id ranOn;
  task.continueWith([&](const DependencyTask& done) {
    ranOn = std::this_thread::get_id();
    EXPECT_EQ(done.result(), DependencyStatus::Missing);
    called = true;
  });
  analytics.poll();  // the frame that started the check
  EXPECT_FALSE(task.result());
  h.frame();
  analytics.poll();
  ASSERT_TRUE(called);
  EXPECT_NE(ranOn, std::this_thread::get_id());
  EXPECT_EQ(task.result(), DependencyStatus::Missing);
}

TEST(Analytics, AHandlerAttachedAfterCompletionRunsAtOnceAndOnlyOnce) {
  DependencyTask task = DependencyTask::pending();
  task.complete(DependencyStatus::Failed);
  task.complete(DependencyStatus::Available);
  int calls = 0;
  task.continueWith([&](const DependencyTask& done) {
    ++calls;
    EXPECT_EQ(done.result(), DependencyStatus::Failed);
  });
  EXPECT_EQ(calls, 1);
}

TEST(Analytics, AServiceGoneWithChecksStillOpenCompletesAndJoinsThem) {
  Harness h(kAdvertPack);
  std::atomic<int> completed{0};
  {
    services::LocalAnalytics analytics(h.engine());
    h.frame();
    for (int i = 0; i < 3; ++i)
      analytics.checkAndFixDependenciesAsync().continueWith([&](const DependencyTask&) { ++completed; });
  }
  EXPECT_EQ(completed, 3);
  // Only the checks' starts were traced: the switches made on the way out are not reported.
  EXPECT_EQ(analyticsEvents(h), (Timeline{{1, "check"}, {1, "check"}, {1, "check"}}));
}

}  // namespace
}  // namespace playtree::testing
