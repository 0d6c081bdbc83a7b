/*
 * Adds the descriptions of three service components to the caller's registry; a further component
 * needs its own line here to be registered with them.
 */
#include "services/register_types.h"

#include "engine/reflect/type_registry.h"
#include "services/analytics_bootstrap.h"
#include "services/background_audio.h"
#include "services/interstitial_ad_host.h"

namespace playtree::services {

void registerServiceTypes(TypeRegistry& registry) {
  registry.add(BackgroundAudio::describe());
  registry.add(InterstitialAdHost::describe());
  registry.add(AnalyticsBootstrap::describe());
}

}  // namespace playtree::services
