// Finds the catalogue scene that a text opens: the scene with that path, or else the one scene
// whose path ends in that bare name.
#pragma once

#include "navigation/catalogue.h"

#include <map>
#include <string>
#include <string_view>

namespace nav_test {

class CatalogueLookup {
 public:
  CatalogueLookup();
  // Null when the text names no scene, or names several by bare name.
  const playtree::navigation::CatalogueScene* resolve(std::string_view text) const;

 private:
  std::map<std::string, const playtree::navigation::CatalogueScene*, std::less<>> byPath_;
  std::multimap<std::string, const playtree::navigation::CatalogueScene*, std::less<>> byBareName_;
};

}  // namespace nav_test
