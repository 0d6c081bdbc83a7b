/*
 * A click reaches go by its registered name; the scene load is requested after the advert call,
 * whatever that call did, and scene files supply the target.
 */
#include "tests/services/test_components.h"

#include "engine/runtime/world.h"
#include "services/ads.h"

namespace playtree::testing {

void AdvertThenLoad::go() {
  services::ADS::showAd(world());
  world().requestLoad(scene);
}

TypeInfo AdvertThenLoad::describe() {
  return TypeBuilder<AdvertThenLoad>("AdvertThenLoad")
      .field("scene", &AdvertThenLoad::scene)
      .operation("go", &AdvertThenLoad::go)
      .build();
}

void addServiceTestTypes(TypeRegistry& registry) { registry.add(AdvertThenLoad::describe()); }

}  // namespace playtree::testing
