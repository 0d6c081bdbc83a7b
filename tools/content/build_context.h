// Everything a scene kind is built from: the generated assets, the templates, the recipes and
// the navigation tables read backwards.
#pragma once

#include <map>
#include <string>

#include "tools/content/alpha_boxes.h"
#include "tools/content/asset_manifest.h"
#include "tools/content/picture_names.h"
#include "tools/content/recipes.h"
#include "tools/content/routes.h"
#include "tools/content/templates.h"

namespace playtree::content {

struct BuildContext {
  const AssetManifest& assets;
  const Templates& templates;
  const Recipes& recipes;
  const Routes& routes;
  const std::map<std::string, PartBoxes>& colouringBoxes;  // by colouring picture, read once
  const std::map<std::string, AlphaImage>& puzzleAlpha;    // by puzzle picture, read once
  const PictureNames& names;                               // every picture's name, in every edition
  // Laying the scene out for a screen taller than wide (the portrait design, kPortraitHalfWidth x
  // kPortraitHalfHeight); the builder keeps what differs as PortraitLayout (portrait_pass.h).
  bool portrait = false;
};

}  // namespace playtree::content
