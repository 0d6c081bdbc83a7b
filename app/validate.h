#pragma once
#include "session/options.h"

namespace playtree::app {
// `playtree validate`: prints every problem of the content pack; 0 when there is none.
int runValidate(const Options& options);
}  // namespace playtree::app
