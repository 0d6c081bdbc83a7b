#pragma once
// The runtime: the current scene's objects, the frame loop and the services components use.
//
// Frame order: 1) sample input; 2) onStart for components not yet started; 3) onFrame for every
// component of active objects, in creation order; 4) apply requested destroys; 5) apply a pending
// scene load (the last request of the frame wins). Drawing is the caller's step 6.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/core/random.h"
#include "engine/core/trace.h"
#include "engine/input/input_state.h"
#include "engine/input/repeat_guard.h"
#include "engine/objects/object.h"
#include "engine/objects/object_table.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/overlay.h"
#include "engine/runtime/platform.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_catalog.h"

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

class Engine {
 public:
  Engine(const TypeRegistry& types, EngineConfig config, AudioBackend& audio, Trace& trace);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Scenes. The start scene opens at once; later requests wait for the end of the frame.
  bool openStartScene(std::string_view request);  // false (error logged) when it cannot be opened
  void requestLoad(std::string_view request);
  // A player whose scene files arrive later (the web edition fetches them) answers here whether a
  // scene can be read yet; until it can, its load stays pending and is asked again each frame.
  using SceneGate = std::function<bool(const std::string& scenePath)>;
  void setSceneGate(SceneGate gate) { sceneGate_ = std::move(gate); }
  const std::string& scenePath() const { return scenePath_; }
  const SceneCatalog& catalog() const { return catalog_; }
  // Reads a scene file without opening it: the visitor sees its objects with every field set and
  // no creation step run; then they are gone. The load error, or an empty text.
  std::string inspectScene(const std::string& scenePath, const std::function<void(const std::vector<ObjectRef>&)>& visit);

  // One frame, steps 1 to 5.
  void frame(float dt, const RawInput& raw);
  long frameNumber() const { return frame_; }

  // Objects.
  ObjectRef createObject(std::string name, ObjectRef parent = {});
  void destroy(ObjectRef object);  // applied at the end of the frame, with its descendants
  void keepAcrossLoads(ObjectRef object);
  Component* addComponent(ObjectRef object, const TypeInfo& type);  // created at once
  template <class T>
  T* addComponent(ObjectRef object, std::string_view typeName) {
    const TypeInfo* type = types_.find(typeName);
    return type ? dynamic_cast<T*>(addComponent(object, *type)) : nullptr;
  }
  const std::vector<ObjectRef>& roots() const { return roots_; }
  // Active objects with the tag, in scene order.
  std::vector<ObjectRef> findWithTag(std::string_view tag) const;
  template <class T, class F>
  void forEachActive(F&& visit) const {
    for (Component* c : live_)
      if (auto* typed = dynamic_cast<T*>(c); typed && c->object().activeInHierarchy()) visit(*typed);
  }
  template <class F>
  void forEachInSceneOrder(F&& visit) const {
    for (const ObjectRef& root : roots_) visitTree(root, visit);
  }
  Camera* mainCamera() const;
  // The position of an object on the screen in pixels (its own, for a screen-space object).
  std::optional<Vec2> screenPointOf(const Object& object) const;
  // The world point under a screen position through the main camera, on the plane at z; none
  // without a main camera.
  std::optional<Vec3> worldPointUnder(Vec2 screen, float z) const;

  // Messages: calls the named operation on every component of the target that has it.
  int send(ObjectRef target, Name name, ObjectRef arg, bool receiverRequired);
  void invoke(const Binding& binding, ObjectRef arg = {});

  // Services.
  const InputState& input() const { return input_; }
  const FrameTime& time() const { return time_; }
  Physics& physics() { return physics_; }
  ObjectRef pointerHit(Vec2 screen);  // screen-space colliders first, then the world's
  Log& log() { return log_; }
  Trace& trace() { return trace_; }
  Random& random() { return random_; }
  AudioBackend& audio() { return audio_; }
  // The file of an asset; empty, with a warning, for a path that leads outside the content root.
  std::string assetFile(std::string_view assetPath) const;
  Platform platform() const { return config_.platform; }
  void quit();
  bool quitRequested() const { return quit_; }
  void cancelQuit();  // for a player that goes on after a quit (a web page has nothing to close)
  int screenWidth() const { return config_.screenWidth; }
  int screenHeight() const { return config_.screenHeight; }
  void setScreenSize(int width, int height);
  const TypeRegistry& types() const { return types_; }
  void addOverlay(Overlay& overlay) { overlays_.push_back(&overlay); }
  void removeOverlay(Overlay& overlay);
  const std::vector<Overlay*>& overlays() const { return overlays_; }
  std::uint64_t creationIndex(const Object& object) const;  // scene order tie-breaker

  // Game services (advert providers and the like) that components reach by type.
  template <class T>
  void provide(T& service) {
    services_[std::type_index(typeid(T))] = &service;
  }
  template <class T>
  T* service() const {
    auto found = services_.find(std::type_index(typeid(T)));
    return found == services_.end() ? nullptr : static_cast<T*>(found->second);
  }
  // State that all components of a type share within this engine (the one music object, say):
  // made on first use and gone with the engine, so engines in one process never see each other's.
  template <class T>
  T& shared() {
    std::shared_ptr<void>& slot = shared_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  friend class SceneLoader;
  friend class detail::SceneObjectReader;
  template <class F>
  static void visitTree(const ObjectRef& ref, F& visit) {
    Object* o = ref.get();
    if (!o) return;
    visit(*o);
    for (const ObjectRef& child : o->children()) visitTree(child, visit);
  }
  ObjectRef adopt(std::unique_ptr<Object> object, ObjectRef parent);
  void attach(Object& object, std::unique_ptr<Component> component, const TypeInfo& type);
  void create(Component& component);
  void sampleInput(const RawInput& raw);
  void startPending();
  void runFrameSteps();
  void applyDestroys();
  void applyPendingLoad();
  bool openScene(const std::string& request);
  void bury(Object& object);  // detaches it and its descendants and queues them for removal
  void flushGraveyard();

  const TypeRegistry& types_;
  EngineConfig config_;
  AudioBackend& audio_;
  Trace& trace_;
  mutable Log log_;  // const lookups may still name what they refuse
  Random random_;
  SceneCatalog catalog_;
  ObjectTable table_;
  Physics physics_;
  FrameTime time_;
  InputState sampled_;  // the devices' state; input_ is what the scene sees of it
  InputState input_;
  RepeatGuard repeatGuard_;
  std::vector<ObjectRef> roots_;
  std::vector<Component*> live_;       // creation order
  std::vector<Component*> framed_;     // those of live_ with a frame step, in the same order
  std::vector<Component*> unstarted_;  // created, not yet started, in creation order
  std::vector<ObjectRef> pendingDestroy_;
  std::vector<std::unique_ptr<Component>> graveyard_;
  std::vector<ObjectRef> doomed_;
  std::optional<std::string> pendingLoad_;
  SceneGate sceneGate_;
  std::vector<Overlay*> overlays_;
  std::unordered_map<std::type_index, void*> services_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> shared_;
  std::vector<std::uint64_t> creationIndex_;  // by object slot
  std::uint64_t nextCreation_ = 0;
  std::string scenePath_;
  long frame_ = 0;
  bool quit_ = false;
  bool liveDirty_ = false;
};

}  // namespace playtree
