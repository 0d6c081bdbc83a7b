// The navigation tables read backwards: for a scene the pack must lead to, which component class
// and operation (or tile name) leads there. Every choice comes from the tables themselves.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "navigation/catalogue.h"

namespace playtree::content {

using navigation::CatalogueScene;
using navigation::Edition;

// A control bound to a class's operation.
struct ControlRoute {
  std::string className, operation;
};

// A level tile: an object named by a key of a level-select class's table.
struct TileRoute {
  std::string className, operation, key;
};

class Routes {
 public:
  Routes();

  // The catalogue scene a scene text opens: an exact path, else the scene with that bare name.
  const CatalogueScene* sceneOf(std::string_view text) const;
  const CatalogueScene& mainMenu(Edition edition) const;
  const CatalogueScene& categoryScene(Edition edition, int category) const;
  std::vector<const CatalogueScene*> levels(Edition edition, int category) const;  // by level number

  // The edition's category-menu class (with its operation) and the category each of its object
  // names opens.
  ControlRoute categoryMenuClass(Edition edition) const;
  std::vector<std::pair<std::string, int>> categoryMenuObjects(Edition edition) const;

  // The tile that opens a level: the row of the level's own edition's class when it has one,
  // otherwise the first class, in table order, with such a row; none when no table has it.
  std::optional<TileRoute> tileFor(const CatalogueScene& level) const;
  // The next control of a level: the operation that opens the next level of its chain, the
  // level's own edition's class first; none at the end of a chain or where no operation leads on.
  std::optional<ControlRoute> nextFor(const CatalogueScene& level) const;
  // The back control of a category scene (to its main menu) or of a level (to its category
  // scene): the first back-button class, in table order, whose scene is that one.
  ControlRoute backFor(const CatalogueScene& scene) const;
  // An entry-scene operation that opens `scene` ("Languages", "MainMenu") on class `className`.
  ControlRoute entryRoute(std::string_view className, std::string_view scene) const;

 private:
  std::optional<Edition> ownEdition(const std::vector<std::string_view>& scenes) const;
  void indexTiles();
  void indexNextButtons();
  void indexBackButtons();

  std::unordered_map<std::string_view, const CatalogueScene*> byPath_, byBareName_;
  // By the scene each leads to.
  std::map<const CatalogueScene*, TileRoute> tiles_;
  std::map<const CatalogueScene*, ControlRoute> nexts_;
  std::map<const CatalogueScene*, ControlRoute> backs_;
};

}  // namespace playtree::content
