#pragma once
// The analytics service's asynchronous dependency check as a small task: it completes once, on
// whichever thread the service completes it, and runs the handlers attached to it there.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace playtree::services {

// What a dependency check found. The game switches collection on whatever it is.
enum class DependencyStatus : std::int32_t { Available, Missing, Failed };

class DependencyTask {
 public:
  using Handler = std::function<void(const DependencyTask&)>;

  // A task that completes when the service calls complete().
  static DependencyTask pending();

  // The handler runs once: on the completing thread, or at once on this thread when the task has
  // completed already.
  void continueWith(Handler handler) const;
  // The first completion counts; any later one is ignored. Safe from any thread.
  void complete(DependencyStatus status) const;
  std::optional<DependencyStatus> result() const;  // none until completed

 private:
  struct State;
  explicit DependencyTask(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

}  // namespace playtree::services
