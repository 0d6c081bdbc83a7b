/*
 * Indexes the catalogue by full path and by last component, storing pointers to its scenes, and
 * tries the full path first when asked.
 */
#include "tests/navigation/catalogue_lookup.h"

#include "tests/navigation/naming_scheme.h"

namespace nav_test {

CatalogueLookup::CatalogueLookup() {
  for (const auto& scene : playtree::navigation::catalogue()) {
    byPath_.emplace(std::string(scene.path), &scene);
    byBareName_.emplace(lastComponent(scene.path), &scene);
  }
}

const playtree::navigation::CatalogueScene* CatalogueLookup::resolve(std::string_view text) const {
  if (const auto it = byPath_.find(text); it != byPath_.end()) return it->second;
  const auto [first, last] = byBareName_.equal_range(text);
  // The empty range is ruled out first, because std::next may not step past the end.
  if (first == last || std::next(first) != last) return nullptr;
  return first->second;
}

}  // namespace nav_test
