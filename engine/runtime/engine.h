#pragma once
// The runtime behind the World components see: scene loading, the catalogue, the frame loop,
// the trace's sinks and the services' table. Players, tools and tests drive it from here.
//
// Frame order: 1) sample input; 2) onStart for components not yet started; 3) onFrame for every
// component of active objects, in creation order; 4) apply requested destroys; 5) apply a pending
// scene load (the last request of the frame wins). Drawing is the caller's step 6.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/content_problem.h"
#include "engine/core/trace.h"
#include "engine/input/repeat_filter.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/overlay.h"
#include "engine/runtime/platform.h"
#include "engine/runtime/world.h"
#include "engine/scene/scene_catalog.h"
#include "engine/scene/scene_loader.h"

namespace playtree {

class Camera;
namespace detail {
class SceneObjectReader;
}

struct EngineConfig {
  std::filesystem::path contentRoot;
  Platform platform = Platform::Linux;
  std::uint32_t seed = 1;
  int screenWidth = 1280, screenHeight = 720;
};

class Engine final : public World {
 public:
  Engine(const TypeRegistry& types, EngineConfig config, AudioBackend& audio, Trace& trace);
  ~Engine();

  // Scenes. The start scene opens at once; later requests (World::requestLoad) wait for the end
  // of the frame.
  bool openStartScene(std::string_view request);  // false (error logged) when it cannot be opened
  // A player whose scene files arrive later (the web edition fetches them) answers here whether a
  // scene can be read yet; until it can, its load stays pending and is asked again each frame.
  using SceneGate = std::function<bool(const std::string& scenePath)>;
  void setSceneGate(SceneGate gate) { sceneGate_ = std::move(gate); }
  const SceneCatalog& catalog() const { return catalog_; }
  // Reads a scene file without opening it: the visitor sees its objects with every field set and
  // no creation step run (unless it has errors); then they are gone.
  SceneLoad inspectScene(const std::string& scenePath, const std::function<void(const std::vector<ObjectRef>&)>& visit);

  // One frame, steps 1 to 5.
  void frame(float dt, const RawInput& raw);

  Trace& trace() { return trace_; }
  bool quitRequested() const { return quit_; }
  void cancelQuit();  // for a player that goes on after a quit (a web page has nothing to close)
  void setScreenSize(int width, int height);
  void setSafeArea(SafeArea area);  // each inset within [0, half the screen's side]
  // A scene load that waits for its files (setSceneGate) is given up: the current scene goes on.
  void dropPendingLoad() { pendingLoad_.reset(); }
  const TypeRegistry& types() const { return types_; }
  const std::vector<Overlay*>& overlays() const { return overlays_; }

 private:
  friend class SceneLoader;
  friend class detail::SceneObjectReader;
  void sampleInput(const RawInput& raw);
  void startPending();
  void runFrameSteps();
  void applyDestroys();
  void applyPendingLoad();
  bool openScene(const std::string& request);
  double repeatGuardSeconds() const;  // the open scene's RepeatGuard window, or 0 without one
  void bury(Object& object);          // detaches it and its descendants and queues them for removal
  void flushGraveyard();

  SceneCatalog catalog_;
  InputState sampled_;  // the devices' state; input_ is what the scene sees of it
  RepeatFilter repeatFilter_;
  std::vector<std::unique_ptr<Component>> graveyard_;
  std::vector<ObjectRef> doomed_;
  SceneGate sceneGate_;
};

}  // namespace playtree
