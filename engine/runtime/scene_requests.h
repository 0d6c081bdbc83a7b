#pragma once
// Scenes a component asks for: a request waits for the end of the frame, where the engine opens
// it (the last request of a frame wins), and the path of the scene that is open.
#include <optional>
#include <string>
#include <string_view>

namespace playtree {

class SceneRequests {
 public:
  void requestLoad(std::string_view request) { pendingLoad_ = std::string(request); }
  const std::string& scenePath() const { return scenePath_; }

 protected:
  SceneRequests() = default;
  ~SceneRequests() = default;

  std::optional<std::string> pendingLoad_;
  std::string scenePath_;
};

}  // namespace playtree
