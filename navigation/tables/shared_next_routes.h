// Next-button routes that several editions' tables share: those that lead through the German
// puzzles, written once here. An edition may ask for an advert before one of them.
#pragma once

#include <algorithm>
#include <array>
#include <iterator>

#include "navigation/route_tables.h"

namespace playtree::navigation {

// clang-format off
inline constexpr Route kGermanPuzzleNextRoutes[] = {
    {"GoToNextButtonDePuzzle02", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle02"},
    {"GoToNextButtonDePuzzle03", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle03"},
    {"GoToNextButtonDePuzzle04", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle04"},
    {"GoToNextButtonDePuzzle05", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle05"},
    {"GoToNextButtonDePuzzle06", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle06"},
    {"GoToNextButtonDePuzzle07", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle07"},
    {"GoToNextButtonDePuzzle08", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle08"},
    {"GoToNextButtonDePuzzle09", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle09"},
    {"GoToNextButtonDePuzzle10", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle10"},
    {"GoToNextButtonDePuzzle11", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle011"},
    {"GoToNextButtonDePuzzle12", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle012"},
    {"GoToNextButtonDePuzzle13", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle013"},
    {"GoToNextButtonDePuzzle14", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle014"},
    {"GoToNextButtonDePuzzle15", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle015"},
    {"GoToNextButtonDePuzzle16", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle016"},
    {"GoToNextButtonDePuzzle17", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle017"},
    {"GoToNextButtonDePuzzle18", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle018"},
    {"GoToNextButtonDePuzzle19", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle019"},
    {"GoToNextButtonDePuzzle20", "Stickers 2d/Scenes/Menu3/DePuzzleScene/DePuzzles/DePuzzle020"},
};
// clang-format on

// The routes, with an advert asked for before the one of `operation` (which must be among them).
template <std::size_t N>
consteval std::array<Route, N> withAdvertFirst(const Route (&routes)[N], std::string_view operation) {
  std::array<Route, N> marked{};
  std::copy(std::begin(routes), std::end(routes), marked.begin());
  auto found = std::find_if(marked.begin(), marked.end(), [&](const Route& r) { return r.operation == operation; });
  if (found == marked.end()) throw "no such operation";  // does not compile
  found->advertFirst = true;
  return marked;
}

}  // namespace playtree::navigation
