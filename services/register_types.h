#pragma once
// The cross-scene service components: background music, interstitial adverts, analytics start-up.
namespace playtree {
class TypeRegistry;
}

namespace playtree::services {
void registerServiceTypes(TypeRegistry& registry);
}
