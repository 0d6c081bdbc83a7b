/*
 * Runs the game frame by frame and owns the change from one scene to the next. frame() samples
 * input, starts waiting components, runs the frame steps, and only then applies destroys and a
 * pending scene load, so objects do not vanish while components are running. Removal has two
 * stages throughout: bury() unlinks a subtree and sets its components aside, and flushGraveyard()
 * purges the component lists, destroys the components and frees the object table entries. Raw
 * input is kept in sampled_, while the game reads the filtered copy in input_.
 */
#include "engine/runtime/engine.h"

#include <algorithm>
#include <cmath>

#include "engine/components/camera.h"
#include "engine/components/portrait_layout.h"
#include "engine/components/repeat_guard.h"
#include "engine/core/check.h"
#include "engine/scene/scene_loader.h"

namespace playtree {

Engine::Engine(const TypeRegistry& types, EngineConfig config, AudioBackend& audio, Trace& trace)
    : World(types,
            trace,
            audio,
            std::move(config.contentRoot),
            config.platform,
            config.seed,
            config.screenWidth,
            config.screenHeight),
      catalog_(contentRoot_) {
  // Room set aside so that ordinary growth does not reallocate; these are not limits.
  live_.reserve(4096);
  framed_.reserve(4096);
  unstarted_.reserve(4096);
  pendingDestroy_.reserve(256);
}

Engine::~Engine() {
  // Components go first, while the physics and the object table they point into still exist.
  std::vector<ObjectRef> all;
  // bury() erases from roots_, so the loop walks a separate list.
  all.swap(roots_);
  for (ObjectRef root : all)
    if (Object* o = root.get()) bury(*o);
  flushGraveyard();
}

// --- scenes -----------------------------------------------------------------------------------

bool Engine::openStartScene(std::string_view request) {
  for (const ContentProblem& problem : catalog_.problems()) log_.error(problem);
  repeatFilter_.reset();
  return openScene(std::string(request));
}

bool Engine::openScene(const std::string& request) {
  auto path = catalog_.resolve(request);
  if (!path) {
    log_.error("scene not found: \"" + request + "\"");
    return false;
  }
  SceneLoader loader(*this);
  std::vector<ObjectRef> staged;
  // The new scene is loaded into staged before the current one is touched, so a load error leaves
  // the running scene in place.
  SceneLoad load = loader.load(catalog_.fileOf(*path), *path, staged);
  if (!load.errors.empty()) {
    log_.error(loadErrorText(load.errors));
    return false;
  }
  for (const ContentProblem& warning : load.warnings) log_.warning("load warning in " + describe(warning));
  // The new scene replaces the current one, but for the objects that survive loads.
  std::vector<ObjectRef> old = roots_;
  roots_.clear();
  // Survivors go back into roots_ ahead of the new scene's roots. An object that survives loads
  // but was already asked to be destroyed is buried with the rest.
  for (ObjectRef ref : old) {
    Object* o = ref.get();
    if (!o) continue;
    if (o->surviveLoads && !o->destroyRequested()) roots_.push_back(ref);
    else bury(*o);
  }
  flushGraveyard();
  // Only parentless objects are roots; the others are reached through their parents.
  for (ObjectRef ref : staged)
    if (Object* o = ref.get(); o && !o->parent()) roots_.push_back(ref);
  // Set before createComponents(), so code that runs while components are created sees the new
  // scene's path.
  scenePath_ = *path;
  trace_.emit("load", {{"scene", request}, {"path", *path}});
  loader.createComponents(staged);
  applyDestroys();  // copies that removed themselves while being created go before drawing
  return true;
}

// Loads a scene only to look at it: roots_ and scenePath_ stay as they are and createComponents()
// is not called. The staged objects are buried right after the visit, so the visitor must not keep
// their refs for later use.
SceneLoad Engine::inspectScene(const std::string& scenePath,
                               const std::function<void(const std::vector<ObjectRef>&)>& visit) {
  SceneLoader loader(*this);
  std::vector<ObjectRef> staged;
  SceneLoad load = loader.load(catalog_.fileOf(scenePath), scenePath, staged);
  if (!load.errors.empty()) return load;
  visit(staged);
  for (ObjectRef ref : staged)
    if (Object* o = ref.get(); o && !o->parent()) bury(*o);
  flushGraveyard();
  return load;
}

void Engine::applyPendingLoad() {
  if (!pendingLoad_) return;
  if (sceneGate_) {
    // A request that does not resolve skips the gate and goes on to openScene(), which logs it;
    // otherwise it would wait here for good.
    auto path = catalog_.resolve(*pendingLoad_);
    if (path && !sceneGate_(*path)) return;  // asked again next frame
  }
  // Cleared before opening, so a load requested while the new scene is being created is kept for a
  // later frame.
  std::string request = std::move(*pendingLoad_);
  pendingLoad_.reset();
  if (!openScene(request)) return;
  if (double window = repeatGuardSeconds(); window > 0)
    repeatFilter_.sceneChanged(time_.elapsed(), window, input_, sampled_);
  else repeatFilter_.reset();
}

// The first guard in live_ on an active object decides. Negative or non-finite seconds count as 0,
// which turns the filter off in applyPendingLoad().
double Engine::repeatGuardSeconds() const {
  for (const Component* c : live_)
    if (const auto* guard = dynamic_cast<const RepeatGuard*>(c); guard && guard->object().activeInHierarchy())
      return std::isfinite(guard->seconds) ? std::max(0.0, double(guard->seconds)) : 0.0;
  return 0;
}

// --- frame ------------------------------------------------------------------------------------

void Engine::frame(float dt, const RawInput& raw) {
  ++frame_;
  trace_.setFrame(frame_);
  time_.advance(dt);
  sampleInput(raw);
  startPending();
  runFrameSteps();
  applyDestroys();
  applyPendingLoad();
}

void Engine::sampleInput(const RawInput& raw) {
  InputState& in = sampled_;
  // These are events of a single frame, so they are cleared first; pointerHeld, the position and
  // the touch state carry over from frame to frame.
  in.pointerDown = in.pointerUp = in.pointerMoved = false;
  in.escapeDown = raw.escape;
  Vec2 before = in.pointer;

  // A negative count means this input does not give one, and the last count stands.
  if (raw.touchCount >= 0) in.touchCount = raw.touchCount;
  if (raw.touchEvent) {
    in.touchPhase = raw.touchPhase;
    in.touchPosition = raw.touchPosition;
    bool ends = raw.touchPhase == TouchPhase::Ended || raw.touchPhase == TouchPhase::Canceled;
    if (raw.touchPhase == TouchPhase::Began && in.touchCount == 0) in.touchCount = 1;
    // The first touch drives the primary pointer, as on phones.
    in.pointer = raw.touchPosition;
    // Mouse and touch share one held flag, so a second press while the pointer is held gives no
    // second pointerDown.
    if (raw.touchPhase == TouchPhase::Began && !in.pointerHeld) in.pointerDown = in.pointerHeld = true;
    if (ends && in.pointerHeld) {
      in.pointerUp = true;
      in.pointerHeld = false;
    }
  } else if (in.touchCount > 0) {
    // An ended touch stays visible for the frame that reported it: Ended in frame 10 with count 1
    // becomes count 0 in frame 11 if no touch event comes.
    if (in.touchPhase == TouchPhase::Ended || in.touchPhase == TouchPhase::Canceled) in.touchCount = 0;
    else in.touchPhase = TouchPhase::Stationary;  // held without a line: stationary
  }
  if (raw.mouseMoved) in.pointer = raw.mousePosition;
  if (raw.mouseDown && !in.pointerHeld) in.pointerDown = in.pointerHeld = true;
  // Tested after the press, so a click that goes down and up within one frame sets both
  // pointerDown and pointerUp and leaves the pointer not held.
  if (raw.mouseUp && in.pointerHeld) {
    in.pointerUp = true;
    in.pointerHeld = false;
  }
  in.pointerMoved = before.x != in.pointer.x || before.y != in.pointer.y;
  input_ = repeatFilter_.filter(in, time_.elapsed());

  // An open overlay takes the pointer: the game sees no presses while it is up.
  for (Overlay* overlay : overlays_) {
    if (!overlay->isOpen()) continue;
    // Only the first open overlay gets the tap, on release. The changes below touch input_ alone,
    // so sampled_ still follows the real pointer for the next frame.
    if (input_.pointerUp) overlay->tap();
    input_.pointerDown = input_.pointerUp = false;
    input_.touchPhase = TouchPhase::Stationary;
    input_.escapeDown = false;
    break;
  }
}

void Engine::startPending() {
  // Indexing, not iterating: a start may attach components, which are appended and start too.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* c = unstarted_[i];
    PLAYTREE_ASSERT(!c->started_, "a component waits to start once, before its first start");
    // Skipped components stay in unstarted_ and are tried again next frame, so one on an inactive
    // object starts once that object becomes active.
    if (!c->object().activeInHierarchy() || c->object().destroyRequested()) continue;
    // Set before onStart(), so the component already counts as started during its own call.
    c->started_ = true;
    c->onStart();
  }
  std::erase_if(unstarted_, [](const Component* c) { return c->started_; });
}

void Engine::runFrameSteps() {
  // Indexing, not iterating: components attached during the loop are appended.
  for (std::size_t i = 0; i < framed_.size(); ++i) {
    Component* c = framed_[i];
    // An object asked to be destroyed still runs this frame: destroys wait for its end.
    if (!c->started_ || !c->object().activeInHierarchy()) continue;
    c->onFrame();
  }
}

void Engine::applyDestroys() {
  if (pendingDestroy_.empty()) return;
  std::vector<ObjectRef> batch;
  batch.swap(pendingDestroy_);
  // An object listed twice, or already buried with its parent, is harmless: it resolves until the
  // flush, and bury() returns at once.
  for (ObjectRef ref : batch)
    if (Object* o = ref.get(); o) bury(*o);
  flushGraveyard();
  // Hands the larger buffer back to pendingDestroy_, so its capacity is reused.
  pendingDestroy_.swap(batch);
  pendingDestroy_.clear();
}

void Engine::bury(Object& object) {
  if (object.buried_) return;
  // Set before the children are visited: each child then sees a buried parent and leaves children_
  // alone while it is being walked. Only the top of the subtree is unlinked, from its parent or
  // from roots_.
  object.buried_ = true;
  for (ObjectRef child : object.children_)
    if (Object* c = child.get()) bury(*c);
  if (Object* parent = object.parent_.get(); parent && !parent->buried_) {
    auto& siblings = parent->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), object.self_), siblings.end());
  } else if (!parent) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), object.self_), roots_.end());
  }
  object.destroyRequested_ = true;
  for (auto& component : object.components_) {
    component->buried_ = true;
    // Moved, not destroyed, because live_, framed_ and unstarted_ still hold raw pointers to these
    // components until the flush.
    graveyard_.push_back(std::move(component));
  }
  object.components_.clear();
  doomed_.push_back(object.self_);
}

void Engine::flushGraveyard() {
  if (doomed_.empty()) return;
  auto buried = [](const Component* c) { return c->buried_; };
  // The lists must be purged before graveyard_ is cleared, since the test reads buried_ from the
  // components themselves.
  std::erase_if(live_, buried);
  std::erase_if(framed_, buried);
  std::erase_if(unstarted_, buried);
  graveyard_.clear();  // destructors run while their objects still resolve
  for (ObjectRef ref : doomed_) table_.remove(ref);
  doomed_.clear();
}

void Engine::cancelQuit() { quit_ = false; }

void Engine::setScreenSize(int width, int height) {
  // At least one pixel each way: 0 x 0 becomes 1 x 1. The size is stored before physics and the
  // layouts are told, so they can work from the new one.
  screenWidth_ = std::max(1, width);
  screenHeight_ = std::max(1, height);
  physics_.screenResized();
  // A turn re-lays the scene before its next frame, so nothing glides from where it stood.
  forEachInSceneOrder([](Object& o) {
    if (auto* layout = o.get<PortraitLayout>()) layout->followShape();
  });
}

void Engine::setSafeArea(SafeArea area) {
  // Each inset is held to half its side, so opposite insets cannot overlap: on a width of 800, 500
  // becomes 400, while -10 and NaN become 0.
  auto inset = [](float v, int side) { return std::isfinite(v) ? std::clamp(v, 0.0f, side / 2.0f) : 0.0f; };
  safeArea_ = {inset(area.left, screenWidth_),
               inset(area.top, screenHeight_),
               inset(area.right, screenWidth_),
               inset(area.bottom, screenHeight_)};
}

}  // namespace playtree
