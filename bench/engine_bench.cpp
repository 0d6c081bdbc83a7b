// Engine benchmarks: opening a 1,000-object scene, one steady-state frame of it (with a count of
// heap allocations), a point query among its 1,000 colliders, a message dispatch by name, and
// moving 500 colliders on one object against 500 objects.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <vector>

#include "engine/register_engine_types.h"
#include "engine/runtime/engine.h"

namespace {

std::atomic<long> gAllocations{0};

}  // namespace

// Counts every heap allocation; the steady frame must make none.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace playtree {
namespace {

// 1,000 objects on a 40 x 25 grid, each with a sprite, a collider and three components.
std::filesystem::path writeBigScene() {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("playtree-bench-" + std::to_string(::getpid()));
  fs::create_directories(root / "scenes");
  std::ofstream out(root / "scenes/Big.json");
  out << R"({"objects": [{"id": "cam", "name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "size": 5}, {"type": "AudioPlayer"}]})";
  for (int i = 0; i < 1000; ++i) {
    float x = -8.5f + 0.43f * static_cast<float>(i % 40), y = -4.5f + 0.37f * static_cast<float>(i / 40);
    out << R"(, {"id": "o)" << i << R"(", "name": "Item)" << i << R"(", "tag": "MatchingItem", "position": [)" << x
        << ", " << y << R"(, 0], "components": [{"type": "SpriteRenderer", "sprite": "pictures/p.png", "order": 1},
           {"type": "Collider2D", "size": [0.4, 0.3]},
           {"type": "AnimationController", "param": "isRunning", "pulse": 0.1},
           {"type": "Control", "onClick": [{"object": "cam", "component": "AudioPlayer", "operation": "play"}]},
           {"type": "PointerEvents", "onDrag": [{"object": "cam", "component": "AudioPlayer", "operation": "stop"}]}]})";
  }
  out << "]}";
  return root;
}

struct Fixture {
  Fixture() : root(writeBigScene()) { registerEngineTypes(types); }
  ~Fixture() { std::filesystem::remove_all(root); }
  std::filesystem::path root;
  TypeRegistry types;
  Trace trace;
  SilentAudio audio;
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_OpenScene1000(benchmark::State& state) {
  Fixture& f = fixture();
  Engine engine(f.types, EngineConfig{f.root, Platform::Linux, 1, 1280, 720}, f.audio, f.trace);
  for (auto _ : state) {
    bool opened = engine.openStartScene("Big");
    benchmark::DoNotOptimize(opened);
  }
}
BENCHMARK(BM_OpenScene1000)->Unit(benchmark::kMillisecond);

void BM_SteadyFrame1000(benchmark::State& state) {
  Fixture& f = fixture();
  Engine engine(f.types, EngineConfig{f.root, Platform::Linux, 1, 1280, 720}, f.audio, f.trace);
  engine.openStartScene("Big");
  for (int i = 0; i < 10; ++i) engine.frame(1.0f / 60, RawInput{});
  long before = gAllocations.load();
  long frames = 0;
  for (auto _ : state) {
    engine.frame(1.0f / 60, RawInput{});
    ++frames;
  }
  state.counters["allocations_per_frame"] =
      benchmark::Counter(static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames));
}
BENCHMARK(BM_SteadyFrame1000)->Unit(benchmark::kMicrosecond);

void BM_PointQuery1000(benchmark::State& state) {
  Fixture& f = fixture();
  Engine engine(f.types, EngineConfig{f.root, Platform::Linux, 1, 1280, 720}, f.audio, f.trace);
  engine.openStartScene("Big");
  float x = -8.5f;
  for (auto _ : state) {
    x = x > 8.5f ? -8.5f : x + 0.013f;
    benchmark::DoNotOptimize(engine.physics().pointQuery({x, 0.2f}));
  }
}
BENCHMARK(BM_PointQuery1000)->Unit(benchmark::kNanosecond);

void BM_MessageDispatch(benchmark::State& state) {
  Fixture& f = fixture();
  Engine engine(f.types, EngineConfig{f.root, Platform::Linux, 1, 1280, 720}, f.audio, f.trace);
  engine.openStartScene("Big");
  ObjectRef target = engine.roots()[1];
  Name name("onDrag");  // a field, not an operation: walks every component of the target
  Name play("play");
  ObjectRef cam = engine.roots()[0];
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine.send(target, name, {}, false));
    benchmark::DoNotOptimize(engine.send(cam, play, {}, false));
  }
}
BENCHMARK(BM_MessageDispatch)->Unit(benchmark::kNanosecond);

// 500 colliders and 500 moves a frame (a screen-relative layout updating each of them), then a
// point query: on one object (argument 0) against 500 objects (argument 1). The two should cost
// about the same; a move that walked every collider of its object made the first cubic.
void BM_MoveManyColliders(benchmark::State& state) {
  Fixture& f = fixture();
  Engine engine(f.types, EngineConfig{f.root, Platform::Linux, 1, 1280, 720}, f.audio, f.trace);
  const TypeInfo& collider = *f.types.find("Collider2D");
  std::vector<ObjectRef> movers;
  ObjectRef shared = engine.createObject("Crowd");
  for (int i = 0; i < 500; ++i) {
    ObjectRef owner = state.range(0) ? engine.createObject("Item") : shared;
    engine.addComponent(owner, collider);
    movers.push_back(owner);
  }
  float x = 0;
  for (auto _ : state) {
    x = x > 1 ? 0 : x + 0.01f;
    for (ObjectRef o : movers) o->setLocalPosition({x, 0, 0});
    benchmark::DoNotOptimize(engine.physics().pointQuery({x, 0}));
  }
}
BENCHMARK(BM_MoveManyColliders)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace playtree

BENCHMARK_MAIN();
