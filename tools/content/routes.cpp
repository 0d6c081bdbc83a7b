/*
 * Turns the navigation tables around: a table row says what a control opens, while the maps built
 * here say which control opens a scene. The constructor indexes the catalogue by path and by bare
 * name, then runs the table rows through sceneOf to fill tiles_, nexts_ and backs_, keyed by the
 * address of the opened scene. Queries read those maps or scan the catalogue and tables again.
 * Since keys are addresses, tileFor needs the catalogue's own entry, not a copy of it.
 */
#include "tools/content/routes.h"

#include <algorithm>

#include "engine/scene/scene_name.h"
#include "navigation/route_tables.h"
#include "tools/content/json_file.h"

namespace playtree::content {

namespace {

using navigation::catalogue;
using navigation::Layer;

std::string sceneText(const CatalogueScene& s) { return std::string(s.path); }

template <class Rows, class SceneOf>
std::vector<std::string_view> scenesOf(const Rows& rows, SceneOf scene) {
  std::vector<std::string_view> out;
  for (const auto& row : rows) out.push_back(scene(row));
  return out;
}

// Records a route for its scene: the first route of the scene's own edition wins, else the first.
template <class Route>
void offer(std::map<const CatalogueScene*, std::pair<Route, bool>>& best,
           const CatalogueScene* scene,
           Route route,
           bool own) {
  // The flag beside a stored route tells whether it came from a class of the scene's own edition.
  // Offers A (not own), B (own) and C (own) leave B: it displaces A, and C finds the flag already
  // set.
  auto found = best.find(scene);
  if (found == best.end()) best.emplace(scene, std::pair{std::move(route), own});
  else if (own && !found->second.second) found->second = {std::move(route), true};
}

template <class Route>
std::map<const CatalogueScene*, Route> chosen(const std::map<const CatalogueScene*, std::pair<Route, bool>>& best) {
  std::map<const CatalogueScene*, Route> out;
  for (const auto& [scene, offer] : best) out.emplace(scene, offer.first);
  return out;
}

}  // namespace

Routes::Routes() {
  for (const CatalogueScene& s : catalogue()) {
    byPath_.emplace(s.path, &s);
    // emplace keeps the first entry, so when scenes share a bare name the earliest in the
    // catalogue answers for it.
    byBareName_.emplace(bareSceneName(s.path), &s);
  }
  // Both name maps must be complete by now, because the index methods find their scenes through
  // sceneOf.
  indexTiles();
  indexNextButtons();
  indexBackButtons();
}

const CatalogueScene* Routes::sceneOf(std::string_view text) const {
  if (auto found = byPath_.find(text); found != byPath_.end()) return found->second;
  if (auto found = byBareName_.find(text); found != byBareName_.end()) return found->second;
  return nullptr;
}

// The edition most of a class's scenes belong to: the edition the class serves.
std::optional<Edition> Routes::ownEdition(const std::vector<std::string_view>& scenes) const {
  std::map<Edition, int> counts;
  for (std::string_view text : scenes)
    if (const CatalogueScene* s = sceneOf(text)) ++counts[s->edition];
  // Texts that match no catalogue scene are not counted. A class left without an edition compares
  // unequal to every edition, so its routes are still offered, but never as own.
  if (counts.empty()) return std::nullopt;
  // The map is ordered by edition and max_element returns the first largest count, so a tie goes
  // to the lower Edition value. Counts of 2 and 5 pick the edition with 5.
  return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

void Routes::indexTiles() {
  std::map<const CatalogueScene*, std::pair<TileRoute, bool>> best;
  for (const navigation::KeyedClass& c : navigation::levelSelectClasses()) {
    const auto own = ownEdition(scenesOf(c.rows, [](auto& r) { return r.scene; }));
    for (const auto& row : c.rows)
      if (const CatalogueScene* s = sceneOf(row.scene))
        offer(best,
              s,
              TileRoute{std::string(c.className), std::string(c.operation), std::string(row.key)},
              own == s->edition);
  }
  tiles_ = chosen(best);
}

void Routes::indexNextButtons() {
  std::map<const CatalogueScene*, std::pair<ControlRoute, bool>> best;
  for (const navigation::RouteClass& c : navigation::nextButtonClasses()) {
    const auto own = ownEdition(scenesOf(c.routes, [](auto& r) { return r.scene; }));
    for (const auto& r : c.routes)
      if (const CatalogueScene* s = sceneOf(r.scene))
        offer(best, s, ControlRoute{std::string(c.className), std::string(r.operation)}, own == s->edition);
  }
  nexts_ = chosen(best);
}

void Routes::indexBackButtons() {
  // Editions play no part here, unlike for tiles and next buttons: emplace leaves an existing
  // entry alone, so the earliest row that opens a scene stays.
  for (const navigation::RouteClass& c : navigation::backButtonClasses())
    for (const auto& r : c.routes)
      if (const CatalogueScene* s = sceneOf(r.scene))
        backs_.emplace(s, ControlRoute{std::string(c.className), std::string(r.operation)});
}

const CatalogueScene& Routes::mainMenu(Edition edition) const {
  for (const CatalogueScene& s : catalogue())
    if (s.layer == Layer::MainMenu && s.edition == edition) return s;
  throw ContentError("the catalogue has no main menu for an edition");
}

const CatalogueScene& Routes::categoryScene(Edition edition, int category) const {
  for (const CatalogueScene& s : catalogue())
    if (s.layer == Layer::Category && s.edition == edition && s.category == category) return s;
  throw ContentError("the catalogue has no Menu" + std::to_string(category) + " scene for an edition");
}

std::vector<const CatalogueScene*> Routes::levels(Edition edition, int category) const {
  std::vector<const CatalogueScene*> out;
  for (const CatalogueScene& s : catalogue())
    if (s.layer == Layer::Level && s.edition == edition && s.category == category) out.push_back(&s);
  // A position in this list is not a level number: levels 1, 2 and 4 put level 4 at index 2.
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->level < b->level; });
  return out;
}

ControlRoute Routes::categoryMenuClass(Edition edition) const {
  for (const navigation::KeyedClass& c : navigation::categoryMenuClasses())
    if (ownEdition(scenesOf(c.rows, [](auto& r) { return r.scene; })) == edition)
      return {std::string(c.className), std::string(c.operation)};
  throw ContentError("no category-menu class opens the category scenes of " + sceneText(mainMenu(edition)));
}

std::vector<std::pair<std::string, int>> Routes::categoryMenuObjects(Edition edition) const {
  const std::string className = categoryMenuClass(edition).className;
  std::vector<std::pair<std::string, int>> out;
  for (const navigation::KeyedClass& c : navigation::categoryMenuClasses()) {
    // Rows are gathered by class name, so several tables of the same class all contribute, in
    // table order.
    if (c.className != className) continue;
    for (const auto& row : c.rows) {
      const CatalogueScene* target = sceneOf(row.scene);
      // A row that resolves to no scene, or to one of another layer, throws instead of being
      // skipped.
      if (!target || target->layer != Layer::Category)
        throw ContentError(className + " row \"" + std::string(row.key) + "\" opens no category scene");
      out.emplace_back(std::string(row.key), target->category);
    }
  }
  return out;
}

std::optional<TileRoute> Routes::tileFor(const CatalogueScene& level) const {
  auto found = tiles_.find(&level);
  if (found == tiles_.end()) return std::nullopt;
  return found->second;
}

std::optional<ControlRoute> Routes::nextFor(const CatalogueScene& level) const {
  // nexts_ is keyed by the scene being opened, so the following level is looked up, not this one.
  // Level 3 looks for level 4 in its own edition and category; if the numbering jumps to 5, the
  // chain ends at 3 even when a route to 5 exists.
  for (const CatalogueScene* s : levels(level.edition, level.category))
    if (s->level == level.level + 1) {
      auto found = nexts_.find(s);
      if (found == nexts_.end()) return std::nullopt;
      return found->second;
    }
  return std::nullopt;
}

ControlRoute Routes::backFor(const CatalogueScene& scene) const {
  // Both lookups return a reference to a catalogue entry, so its address works as a key of backs_;
  // they throw when that scene is missing.
  const CatalogueScene& target =
      scene.layer == Layer::Level ? categoryScene(scene.edition, scene.category) : mainMenu(scene.edition);
  auto found = backs_.find(&target);
  if (found == backs_.end())
    throw ContentError("no back-button class opens " + sceneText(target) + " (needed by " + sceneText(scene) + ")");
  return found->second;
}

ControlRoute Routes::entryRoute(std::string_view className, std::string_view scene) const {
  // Scene texts are compared exactly, without sceneOf, so a bare name does not match a row that
  // spells out a full path.
  for (const navigation::RouteClass& c : navigation::entryClasses())
    if (c.className == className)
      for (const auto& r : c.routes)
        if (r.scene == scene) return {std::string(c.className), std::string(r.operation)};
  throw ContentError("no entry class " + std::string(className) + " opens \"" + std::string(scene) + "\"");
}

}  // namespace playtree::content
