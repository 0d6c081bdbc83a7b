#pragma once
// The two advert services the game talks to, as interfaces: the platform (or a local stand-in)
// provides them to the engine with `engine.provide<...>()`, and components reach them with
// `engine.service<...>()`. An engine with none provided has no adverts; the components then skip.
#include <cstdint>
#include <string>

namespace playtree::services {

// One interstitial of the interstitial service; none (0) until one is created.
struct InterstitialHandle {
  std::uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(InterstitialHandle, InterstitialHandle) = default;
};

// What goes with a load. The game sets nothing on it: no test devices, keywords or extras.
struct AdRequest {};

// Full-screen adverts: initialised with the application id, one interstitial per advert unit.
class InterstitialAdService {
 public:
  virtual ~InterstitialAdService() = default;
  virtual void initialise(const std::string& appId) = 0;
  virtual InterstitialHandle createInterstitial(const std::string& unitId) = 0;
  virtual AdRequest buildRequest() = 0;
  // Loading goes on by itself; neither its completion nor a failure is reported.
  virtual void load(InterstitialHandle ad, const AdRequest& request) = 0;
  virtual bool isLoaded(InterstitialHandle ad) const = 0;
  virtual void show(InterstitialHandle ad) = 0;
};

// The second advert service: it starts from its own settings and has one default advert.
class DefaultAdService {
 public:
  virtual ~DefaultAdService() = default;
  virtual bool isReady() const = 0;
  virtual void show() = 0;
};

}  // namespace playtree::services
