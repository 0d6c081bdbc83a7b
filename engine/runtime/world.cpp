// The world itself: what it is made of, its services and shared state, the content, the log and
// the trace.
#include "engine/runtime/world.h"
#include "engine/runtime/content_warning.h"

#include <algorithm>

#include "engine/core/trace.h"
#include "engine/scene/scene_catalog.h"

namespace playtree {

// The object starts with no roots, components or services. The two references in the list to the
// trace and the audio backend are kept, not copied, so both must outlive the world.
World::World(const TypeRegistry& types,
             Trace& trace,
             AudioBackend& audio,
             std::filesystem::path contentRoot,
             Platform platform,
             std::uint32_t seed,
             int width,
             int height)
    : types_(types),
      trace_(trace),
      audio_(audio),
      log_(trace),
      platform_(platform),
      screenWidth_(width),
      screenHeight_(height),
      contentRoot_(std::move(contentRoot)),
      random_(seed) {}

std::string World::assetFile(std::string_view assetPath) const {
  std::filesystem::path file = contentRoot_ / "assets" / std::string(assetPath);
  // Both tests must pass: the first looks only at the text, the second follows symbolic links, so
  // a link to somewhere else is refused too. Neither asks whether the file exists, so a caller can
  // still get the path of a missing asset.
  if (!SceneCatalog::isSafeRequest(assetPath) || !SceneCatalog::leadsInside(contentRoot_, file)) {
    log_.warningOnce(problemIn(*this, "the asset \"" + std::string(assetPath) + "\" leads outside the content folder"));
    return {};
  }
  return file.string();
}

// Raises a flag and returns; the current frame is not cut short.
void World::quit() {
  trace_.emit("quit");
  quit_ = true;
}

bool World::tracing() const { return trace_.enabled(); }

void World::trace(std::string_view event, std::initializer_list<TraceField> fields) { trace_.emit(event, fields); }

// The untyped pointer is cast back by service<T>(), which works because provide<T>() stored it
// under exactly that T. A service provided as a derived type is not found by its base.
void* World::findService(std::type_index type) const {
  auto found = services_.find(type);
  return found == services_.end() ? nullptr : found->second;
}

// An overlay added twice loses both entries, and one never added changes nothing.
void World::removeOverlay(Overlay& overlay) {
  overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), &overlay), overlays_.end());
}

}  // namespace playtree
