// web_level_moves PACK SCENE WIDTHxHEIGHT: plays a level to its end with the solver on a screen of
// that many pixels and prints, as JSON, whether it was finished and the pointer of every frame
// (["down"|"move"|"up", x, y] in pixels from the lower left, or null for a frame without one).
// With --point NAME after them it prints instead where the object of that name is on that screen
// (PARENT/NAME: the child of that name of the object named PARENT), and whether it is shown: a hidden
// one is still placed where it would be drawn.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/number_text.h"
#include "session/game_types.h"
#include "tools/playtest/pointer_driver.h"
#include "tools/playtest/solver.h"

namespace {

nlohmann::json pointerOf(const playtree::RawInput& raw) {
  if (!raw.mouseMoved) return nullptr;
  const char* kind = raw.mouseDown ? "down" : raw.mouseUp ? "up" : "move";
  return {kind, raw.mousePosition.x, raw.mousePosition.y};
}

bool named(const playtree::Object& o, const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return o.name == path;
  const playtree::Object* parent = o.parent().get();
  return o.name == path.substr(slash + 1) && parent && parent->name == path.substr(0, slash);
}

// Of several objects of that name, the first one shown; none shown: the first one.
int printPoint(playtree::tools::PointerDriver& driver, const std::string& scene, const std::string& name) {
  if (!driver.open(scene)) return 1;
  const playtree::Object* found = nullptr;
  driver.engine().forEachInSceneOrder([&](playtree::Object& o) {
    if (named(o, name) && (!found || (!found->activeInHierarchy() && o.activeInHierarchy()))) found = &o;
  });
  const auto at = found ? driver.screenPoint(*found) : std::nullopt;
  if (!at) {
    std::fprintf(stderr, "web_level_moves: no object \"%s\" on the screen in %s\n", name.c_str(), scene.c_str());
    return 1;
  }
  nlohmann::json out{{"point", {at->x, at->y}}, {"shown", found->activeInHierarchy()}};
  std::printf("%s\n", out.dump().c_str());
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
  nlohmann::json out{{"scene", result.scene},
                     {"activity", result.activity},
                     {"solved", result.solved},
                     {"problem", result.problem},
                     {"frames", pointers}};
  std::printf("%s\n", out.dump().c_str());
  return result.solved ? 0 : 1;
}
