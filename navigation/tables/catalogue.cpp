/*
 * Gives callers a span over kCatalogueScenes, a view that copies no rows.
 */
#include "navigation/catalogue.h"

#include "navigation/tables/catalogue_scenes.h"

namespace playtree::navigation {

std::span<const CatalogueScene> catalogue() { return kCatalogueScenes; }

}  // namespace playtree::navigation
