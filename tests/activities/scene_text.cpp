/*
 * Builds scene text around a fixed camera, adding a comma only when objects follow so the JSON
 * stays valid, and joins pack names onto PLAYTREE_FIXTURES.
 */
#include "tests/activities/scene_text.h"

namespace playtree::testing {

std::string sceneWith(const std::string& objects) {
  return R"({"objects": [
    {"id": "cam", "name": "Main Camera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "size": 5}, {"type": "AudioPlayer"}]})" +
         std::string(objects.empty() ? "" : ",\n") + objects + "]}";
}

std::string fixture(const std::string& pack) { return std::string(PLAYTREE_FIXTURES) + "/" + pack; }

}  // namespace playtree::testing
