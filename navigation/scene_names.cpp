/*
 * Returns the part of a scene path after its last slash, as a view into the caller's text; without
 * a slash, the whole path.
 */
#include "navigation/catalogue.h"

namespace playtree::navigation {

std::string_view bareName(std::string_view scenePath) {
    const auto slash = scenePath.rfind('/');
    return slash == std::string_view::npos ? scenePath : scenePath.substr(slash + 1);
}

}  // namespace playtree::navigation
