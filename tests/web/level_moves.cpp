// web_level_moves PACK SCENE WIDTHxHEIGHT: plays a level to its end with the solver on a screen of
// that many pixels and prints, as JSON, whether it was finished and the pointer of every frame
// (["down"|"move"|"up", x, y] in pixels from the lower left, or null for a frame without one).
// With --point NAME after them it prints instead where the object of that name is on that screen.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_types.h"
#include "engine/core/number_text.h"
#include "tools/playtest/pointer_driver.h"
#include "tools/playtest/solver.h"

namespace {

nlohmann::json pointerOf(const playtree::RawInput& raw) {
  if (!raw.mouseMoved) return nullptr;
  const char* kind = raw.mouseDown ? "down" : raw.mouseUp ? "up" : "move";
  return {kind, raw.mousePosition.x, raw.mousePosition.y};
}

int printPoint(playtree::tools::PointerDriver& driver, const std::string& scene, const std::string& name) {
  if (!driver.open(scene)) return 1;
  std::optional<playtree::Vec2> at;
  driver.engine().forEachInSceneOrder([&](playtree::Object& o) {
    if (!at && o.name == name && o.activeInHierarchy()) at = driver.screenPoint(o);
  });
  if (!at) {
    std::fprintf(stderr, "web_level_moves: no object \"%s\" on the screen in %s\n", name.c_str(), scene.c_str());
    return 1;
  }
  std::printf("%s\n", nlohmann::json{{"point", {at->x, at->y}}}.dump().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace playtree;
  std::string size = argc == 4 || argc == 6 ? argv[3] : "";
  auto x = size.find('x');
  int width = 0, height = 0;
  bool point = argc == 6 && std::string(argv[4]) == "--point";
  if (x == std::string::npos || !readNumber(size.substr(0, x), width) || !readNumber(size.substr(x + 1), height) ||
      (argc == 6 && !point)) {
    std::fprintf(stderr, "usage: web_level_moves PACK SCENE WIDTHxHEIGHT [--point NAME]\n");
    return 2;
  }
  TypeRegistry types;
  app::registerAllTypes(types);
  tools::PointerDriver driver(types, argv[1]);
  driver.engine().setScreenSize(width, height);
  if (point) return printPoint(driver, argv[2], argv[5]);
  std::vector<RawInput> frames;
  driver.recordInto(&frames);
  tools::LevelResult result = tools::solveLevel(driver, argv[2]);
  nlohmann::json pointers = nlohmann::json::array();
  for (const RawInput& raw : frames) pointers.push_back(pointerOf(raw));
  nlohmann::json out{{"scene", result.scene}, {"activity", result.activity}, {"solved", result.solved},
                     {"problem", result.problem}, {"frames", pointers}};
  std::printf("%s\n", out.dump().c_str());
  return result.solved ? 0 : 1;
}
