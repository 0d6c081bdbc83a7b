/*
 * One table ties each setting name to its mode and delay, and both lookups scan it, so a new mode
 * needs a row as well as an enumerator.
 */
#include "services/local_adverts.h"

#include <array>
#include <limits>

#include "engine/core/trace_line.h"
#include "engine/runtime/world.h"

namespace playtree::services {
namespace {

struct ModeRow {
  std::string_view name;
  AdvertMode mode;
  double delay;  // seconds of game time from the load (or the last show) to a ready advert
};

// Delays are added to the game clock: with "slow", a load at 5 s is ready at 7 s.
constexpr std::array<ModeRow, 3> kModes{{
    {"ready", AdvertMode::Ready, 0.0},
    {"slow", AdvertMode::Slow, 2.0},
    {"none", AdvertMode::None, std::numeric_limits<double>::infinity()},
}};

}  // namespace

std::optional<AdvertMode> advertModeNamed(std::string_view name) {
  for (const ModeRow& row : kModes)
    if (row.name == name) return row.mode;
  // Names match exactly: "Slow" finds no row.
  return std::nullopt;
}

double advertDelay(AdvertMode mode) {
  for (const ModeRow& row : kModes)
    if (row.mode == mode) return row.delay;
  return std::numeric_limits<double>::infinity();
}

void traceAdvert(World& world, std::string_view service, std::string_view action) {
  if (world.tracing()) world.trace("advert", {{"service", service}, {"action", action}});
}

}  // namespace playtree::services
