// Every example pack under tests/fixtures/ through the validator: what it finds in each is what
// the pack is meant to hold (fixtures/README.md says why), and nothing else. A pack added there
// without a row here fails, so the table and the README stay whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "session/game_types.h"
#include "validation/validator.h"

namespace playtree::testing {
namespace {

// What kind of thing validate finds, by the line it writes.
enum class Kind { Catalogue, Asset, Reach, Key, Message, Opens, Load };

Kind kindOf(const tools::Problem& p) {
  const std::string& t = p.text;
  if (p.file.empty()) return Kind::Catalogue;  // a catalogue scene the pack does not have
  if (t.starts_with("the asset ")) return Kind::Asset;
  if (t.starts_with("at ")) return Kind::Reach;  // a tappable object off a screen shape, or on another
  if (t.find("is no key of") != std::string::npos) return Kind::Key;
  if (t.starts_with("no component type answers")) return Kind::Message;
  if (t.find(", which the pack does not have") != std::string::npos) return Kind::Opens;
  return Kind::Load;  // a load error or a binding the scene cannot serve
}

using K = Kind;
// Every pack lacks the catalogue scenes it does not need: validate checks a whole game.
const std::map<std::string, std::set<Kind>> kExpected = {
    {"activities_colouring", {K::Catalogue, K::Asset, K::Reach}},
    {"activities_duck", {K::Catalogue, K::Asset}},
    {"activities_matching", {K::Catalogue, K::Asset, K::Reach}},
    {"activities_words", {K::Catalogue, K::Asset, K::Reach}},
    {"engine_runner", {K::Catalogue, K::Asset, K::Reach, K::Load}},
    {"input_buttons", {K::Catalogue, K::Message, K::Reach}},
    {"input_layout", {K::Catalogue}},
    {"navigation_adverts", {K::Catalogue, K::Reach}},
    {"navigation_entry", {K::Catalogue, K::Key, K::Reach}},
    {"navigation_french", {K::Catalogue, K::Key, K::Reach}},
    {"portrait_layout", {K::Catalogue}},
    {"profile_corner", {K::Catalogue, K::Reach}},
    {"profile_language", {K::Catalogue, K::Reach}},
    {"services_adverts", {K::Catalogue, K::Reach}},
    {"services_music", {K::Catalogue}},
    {"validator_bad", {K::Catalogue, K::Asset, K::Key, K::Opens, K::Load}},
    {"validator_reach", {K::Catalogue, K::Opens, K::Reach}},
    {"web_fonts", {K::Catalogue}},
    {"web_packages", {K::Catalogue, K::Asset}},
    {"window_pixels", {K::Catalogue, K::Asset, K::Reach}},
};

TEST(FixturePacks, EachHoldsWhatItIsMeantToAndNothingElse) {
  TypeRegistry types;
  app::registerAllTypes(types);
  std::set<std::string> seen;
  for (const auto& entry : std::filesystem::directory_iterator(PLAYTREE_FIXTURES)) {
    if (!entry.is_directory()) continue;
    const std::string pack = entry.path().filename().string();
    seen.insert(pack);
    auto expected = kExpected.find(pack);
    if (expected == kExpected.end()) {
      ADD_FAILURE() << pack << " has no row in this test's table (nor, likely, in fixtures/README.md)";
      continue;
    }
    std::set<Kind> found;
    std::string lines;
    for (const tools::Problem& p : tools::validatePack(types, entry.path())) {
      if (found.insert(kindOf(p)).second) lines += describe(p) + "\n";
    }
    EXPECT_EQ(found, expected->second) << pack << ", the first line of each kind found:\n" << lines;
  }
  for (const auto& [pack, kinds] : kExpected) EXPECT_TRUE(seen.count(pack)) << pack << " is gone from the fixtures";
}

}  // namespace
}  // namespace playtree::testing
