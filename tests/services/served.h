#pragma once
// A harness whose engine has the local services, as the game runs them, and small helpers for
// tapping objects and reading the service events of the trace.
#include <string>
#include <vector>

#include "services/local_providers.h"
#include "tests/services/test_components.h"
#include "tests/support/harness.h"

namespace playtree::testing {

inline const std::filesystem::path kAdvertPack = std::filesystem::path(PLAYTREE_FIXTURES) / "services_adverts";

struct Served {
  explicit Served(services::AdvertMode adverts,
                  const std::filesystem::path& pack = kAdvertPack,
                  services::DependencyStatus checkFinds = services::DependencyStatus::Available)
      : h(pack, Platform::Linux, 1280, 720, 1, addServiceTestTypes), services(h.engine(), adverts, checkFinds) {}
  Harness h;
  services::LocalProviders services;  // declared after the harness: gone before its engine
};

// When a local service has an advert to show, by the `--adverts` setting and the game time of
// the tap that asks for it: the same for the default advert and the interstitial.
struct ReadyCase {
  const char* what;
  services::AdvertMode adverts;
  double tapAfter;  // seconds of game time
  bool shown;
};

inline constexpr ReadyCase kReadyCases[] = {
    {"ready at once", services::AdvertMode::Ready, 0, true},
    {"slow, before two seconds", services::AdvertMode::Slow, 1.5, false},
    {"slow, after two seconds", services::AdvertMode::Slow, 2.5, true},
    {"never ready", services::AdvertMode::None, 10, false},
};

// A mouse press on the object's screen point, the release in the next frame, and a pause of about a
// third of a second, as a child's next tap comes.
inline void tap(Harness& h, const std::string& name) {
  Object* o = h.find(name);
  ASSERT_NE(o, nullptr) << name;
  auto at = h.engine().screenPointOf(*o);
  ASSERT_TRUE(at) << name;
  h.mouseDown(at->x, at->y);
  h.mouseUp(at->x, at->y);
  h.frames(19);
}

// Frames until that much game time has passed since the engine started.
inline void runUntil(Harness& h, double seconds) {
  while (h.engine().time().elapsed() < seconds) h.frame();
}

// "service action" for every advert event, in order.
inline std::vector<std::string> advertEvents(const std::vector<nlohmann::json>& trace) {
  std::vector<std::string> out;
  for (const auto& e : select(trace, "advert"))
    out.push_back(e["service"].get<std::string>() + " " + e["action"].get<std::string>());
  return out;
}

inline int soundPlays(const std::vector<nlohmann::json>& trace) {
  int plays = 0;
  for (const auto& e : select(trace, "sound")) plays += e["action"] == "play";
  return plays;
}

}  // namespace playtree::testing
