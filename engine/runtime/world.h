#pragma once
// The world as components see it: the scene's objects, messages, input, time, sound, pointer
// queries, the log, the screen, scenes to ask for (scene_requests.h), and services by type. The
// engine is the one world there is (it derives from this class); its loading, tracing, catalogue
// and frame loop stay behind it, in engine.h, which no component includes.
//
// The calls are plain member calls, not virtual, and the state they read is the world's own. They
// are defined by concern: world.cpp (the world itself, services, the content, the log and trace),
// world_objects.cpp, world_messages.cpp and world_pointer.cpp (pointer queries).
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/names.h"
#include "engine/core/random.h"
#include "engine/input/input_state.h"
#include "engine/objects/object.h"
#include "engine/objects/object_table.h"
#include "engine/physics/physics.h"
#include "engine/runtime/scene_requests.h"
#include "engine/runtime/time.h"

namespace playtree {

class AudioBackend;
class Camera;
class Engine;
class Overlay;
class SceneLoader;
class Trace;
class TypeRegistry;
struct Binding;
struct TraceField;
struct TypeInfo;
enum class Platform;
namespace detail {
class SceneObjectReader;
}

class World : public SceneRequests {
 public:
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Objects.
  ObjectRef createObject(std::string name, ObjectRef parent = {});
  void destroy(ObjectRef object);  // applied at the end of the frame, with its descendants
  void keepAcrossLoads(ObjectRef object);
  Component* addComponent(ObjectRef object, const TypeInfo& type);  // created at once
  template <class T>
  T* addComponent(ObjectRef object, std::string_view typeName) {
    const TypeInfo* type = findType(typeName);
    return type ? dynamic_cast<T*>(addComponent(object, *type)) : nullptr;
  }
  const TypeInfo* findType(std::string_view typeName) const;  // a registered component type
  const std::vector<ObjectRef>& roots() const { return roots_; }
  // Active objects with the tag, in scene order.
  std::vector<ObjectRef> findWithTag(Name tag) const;
  template <class T, class F>
  void forEachActive(F&& visit) const {
    for (Component* c : live_)
      if (auto* typed = dynamic_cast<T*>(c); typed && c->object().activeInHierarchy()) visit(*typed);
  }
  template <class F>
  void forEachInSceneOrder(F&& visit) const {
    for (const ObjectRef& root : roots_) visitTree(root, visit);
  }
  std::uint64_t creationIndex(const Object& object) const {  // scene order tie-breaker
    return object.self().slot() < creationIndex_.size() ? creationIndex_[object.self().slot()] : 0;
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

  // Input, time and chance.
  const InputState& input() const { return input_; }
  const FrameTime& time() const { return time_; }
  long frameNumber() const { return frame_; }
  Random& random() { return random_; }

  // Pointer queries. pointQuery: the collider under a point (world units, or pixels with
  // screenSpace); pointerHit: under a screen position, screen-space colliders first, then the
  // world's through the main camera.
  ObjectRef pointQuery(Vec2 point, bool screenSpace = false) { return physics_.pointQuery(point, screenSpace); }
  ObjectRef pointerHit(Vec2 screen);
  Physics& physics() { return physics_; }  // where colliders register

  // Sound, the log and the trace. A trace line's fields are in engine/core/trace_line.h; build
  // one only while tracing() says lines are written.
  AudioBackend& audio() { return audio_; }
  Log& log() const { return log_; }
  bool tracing() const;
  void trace(std::string_view event, std::initializer_list<TraceField> fields);

  // The screen, the platform and the content.
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  // What a notch or rounded corners cover at each edge, in pixels (the page passes the browser's
  // safe-area insets); layout that asks keeps clear of it.
  struct SafeArea {
    float left = 0, top = 0, right = 0, bottom = 0;
  };
  const SafeArea& safeArea() const { return safeArea_; }
  Platform platform() const { return platform_; }
  // The file of an asset; empty, with a warning, for a path that leads outside the content root.
  std::string assetFile(std::string_view assetPath) const;
  void addOverlay(Overlay& overlay) { overlays_.push_back(&overlay); }
  void removeOverlay(Overlay& overlay);

  // Scenes: requestLoad and scenePath (SceneRequests), and the end of the game.
  void quit();

  // Game services (advert providers and the like) that components reach by type.
  template <class T>
  void provide(T& service) {
    serviceSlot(std::type_index(typeid(T))) = &service;
  }
  template <class T>
  T* service() const {
    return static_cast<T*>(findService(std::type_index(typeid(T))));
  }
  // State that all components of a type share within this world (the one music object, say):
  // made on first use and gone with the engine, so engines in one process never see each other's.
  template <class T>
  T& shared() {
    std::shared_ptr<void>& slot = sharedSlot(std::type_index(typeid(T)));
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  // Only the engine is a world; the state below is the engine's to run, and the scene loader's to
  // fill.
  friend class Engine;
  friend class SceneLoader;
  friend class detail::SceneObjectReader;
  World(const TypeRegistry& types,
        Trace& trace,
        AudioBackend& audio,
        std::filesystem::path contentRoot,
        Platform platform,
        std::uint32_t seed,
        int width,
        int height);
  ~World() = default;

  const TypeRegistry& types_;
  Trace& trace_;
  AudioBackend& audio_;
  mutable Log log_;  // const lookups may still name what they refuse
  Platform platform_;
  int screenWidth_, screenHeight_;
  SafeArea safeArea_;
  ObjectTable table_;
  Physics physics_;
  FrameTime time_;
  InputState input_;  // what the scene sees of the devices
  std::vector<ObjectRef> roots_;
  std::vector<Component*> live_;       // creation order
  std::vector<Component*> framed_;     // those of live_ with a frame step, in the same order
  std::vector<Component*> unstarted_;  // created, not yet started, in creation order
  std::vector<ObjectRef> pendingDestroy_;
  std::vector<Overlay*> overlays_;
  std::vector<std::uint64_t> creationIndex_;  // by object slot
  std::uint64_t nextCreation_ = 0;
  std::filesystem::path contentRoot_;
  Random random_;
  std::unordered_map<std::type_index, void*> services_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> shared_;
  long frame_ = 0;
  bool quit_ = false;

  template <class F>
  static void visitTree(const ObjectRef& ref, F& visit) {
    Object* o = ref.get();
    if (!o) return;
    visit(*o);
    for (const ObjectRef& child : o->children()) visitTree(child, visit);
  }
  void*& serviceSlot(std::type_index type) { return services_[type]; }
  void* findService(std::type_index type) const;
  std::shared_ptr<void>& sharedSlot(std::type_index type) { return shared_[type]; }
  // How objects and components come into the world (world_objects.cpp).
  ObjectRef adopt(std::unique_ptr<Object> object, ObjectRef parent);
  void attach(Object& object, std::unique_ptr<Component> component, const TypeInfo& type);
  void load(Component& component);
  void create(Component& component);  // loaded first, if it was not
};

}  // namespace playtree
