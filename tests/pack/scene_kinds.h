#pragma once
// The kinds of scene the pack's screen tests walk, and which catalogue scenes are of a kind.
#include "navigation/catalogue.h"

namespace playtree::testing {

struct SceneKind {
  const char* name;
  navigation::Layer layer;
  int category, level;          // 0: every one; level 6 of Menu3 is the duck
  const char* entry = nullptr;  // the entry scene of that name (they are filed under English)
  bool grownUpsCorner = false;  // with the grown-ups' corner opened over it
};

// Whether the scene is of the kind, in whichever edition.
inline bool isOfKind(const navigation::CatalogueScene& s, const SceneKind& kind) {
  return s.layer == kind.layer && (kind.category == 0 || s.category == kind.category) &&
         (kind.level == 0 || s.level == kind.level) && (!kind.entry || s.path == kind.entry);
}

}  // namespace playtree::testing
