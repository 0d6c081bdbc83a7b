#pragma once
// What the local advert services share: when their adverts are ready (the `--adverts` setting,
// in game time so that headless runs are repeatable) and how they tell the trace what they did.
#include <optional>
#include <string_view>

namespace playtree {
class World;
}

namespace playtree::services {

enum class AdvertMode { Ready, Slow, None };

std::optional<AdvertMode> advertModeNamed(std::string_view name);  // "ready", "slow", "none"
double advertDelay(AdvertMode mode);                               // seconds of game time; infinite for never

// An `advert` trace event: service "interstitial" or "default", action "initialise", "load" or "show".
void traceAdvert(World& world, std::string_view service, std::string_view action);

}  // namespace playtree::services
