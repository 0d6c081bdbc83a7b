/*
 * Maps each asset path to a texture and an id, falling back to one shared checkerboard when the
 * path is refused or loading fails. get() resolves and loads on the first request, then answers
 * from the map, marking the entry as used. The pixel readers go the other way, from id back to
 * path, and decode the file again unless its pixels were kept. Between scenes, startScene() clears
 * the marks and dropUnused() releases entries that were not marked again.
 */
#include "engine/render/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/assets/picture_check.h"
#include "engine/render/draw_list.h"

namespace playtree {

TextureCache::TextureCache(SDL_Renderer* renderer, Resolve resolve, Warn warn)
    : renderer_(renderer), resolve_(std::move(resolve)), warn_(std::move(warn)) {}

TextureCache::~TextureCache() {
  for (auto& [file, entry] : textures_) release(entry);
  if (placeholder_) SDL_DestroyTexture(placeholder_);
}

// The placeholder may stand in several entries at once, so it is left alone here and destroyed
// once, in the destructor. The entry's pointers dangle afterwards, so the caller must discard the
// entry.
void TextureCache::release(const Entry& entry) {
  if (entry.texture != placeholder_) SDL_DestroyTexture(entry.texture);
  if (entry.pixels) SDL_FreeSurface(entry.pixels);
}

TextureCache::Picture TextureCache::get(const std::string& assetPath) {
  auto found = textures_.find(assetPath);
  if (found != textures_.end()) {
    found->second.used = true;
    return {found->second.texture, found->second.id};
  }
  std::string file = resolve_(assetPath);  // empty for a refused path, already named
  SDL_Texture* texture = file.empty() ? nullptr : load(file, assetPath);
  std::uint64_t id = 0;
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Pictures are drawn at sizes other than their own; the window and the software screenshot
    // both filter them linearly, so a screenshot shows what a child sees.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    id = newPictureId();
  } else {
    // A failure is stored like a success, so later calls neither try the file nor warn again until
    // dropUnused() removes the entry.
    texture = placeholder();
    id = placeholderId_;
  }
  textures_.emplace(assetPath, Entry{texture, id, true});
  return {texture, id};
}

const SDL_Surface* TextureCache::pixels(std::uint64_t id) {
  auto* held = heldAs(id);
  // A failed read leaves the field null, so the next call tries the file again.
  if (held && !held->second.pixels) held->second.pixels = readPixels(held->first);
  return held ? held->second.pixels : nullptr;
}

SDL_Surface* TextureCache::copyOfPixels(std::uint64_t id) {
  auto* held = heldAs(id);
  if (!held) return nullptr;
  // The kept surface belongs to the entry; converting makes a new surface even when the format is
  // already RGBA32, so the caller can free it.
  const SDL_Surface* kept = held->second.pixels;
  return kept ? SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(kept), SDL_PIXELFORMAT_RGBA32, 0)
              : readPixels(held->first);
}

std::pair<const std::string, TextureCache::Entry>* TextureCache::heldAs(std::uint64_t id) {
  // A linear scan, since the map is keyed by path. The returned pointer holds only while its entry
  // stays in the map.
  for (auto& held : textures_)
    if (held.second.id == id && held.second.texture != placeholder_) return &held;
  return nullptr;
}

SDL_Surface* TextureCache::readPixels(const std::string& assetPath) {
  std::string file = resolve_(assetPath);
  if (!pictureHeaderProblem(file).empty()) return nullptr;  // changed since it was drawn
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return rgba;
}

SDL_Texture* TextureCache::load(const std::string& file, const std::string& assetPath) {
  std::error_code ec;
  // With the error code passed in, a file system error counts as "not a regular file" instead of
  // throwing.
  if (!std::filesystem::is_regular_file(file, ec)) {
    warn_("the asset \"" + assetPath + "\" does not exist");
    return nullptr;
  }
  // No decoder sees a picture too large to hold: some crash on one before they could refuse it.
  if (std::string problem = pictureHeaderProblem(file); !problem.empty()) {
    warn_("the asset \"" + assetPath + "\" cannot be used: " + problem);
    return nullptr;
  }
  SDL_Surface* surface = IMG_Load(file.c_str());
  if (!surface) {
    warn_("the asset \"" + assetPath + "\" cannot be used: " + IMG_GetError());
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  return texture;
}

void TextureCache::startScene() {
  for (auto& [file, entry] : textures_) entry.used = false;
}

void TextureCache::dropUnused() {
  std::erase_if(textures_, [this](const auto& item) {
    const Entry& entry = item.second;
    if (entry.used) return false;
    release(entry);
    return true;
  });
}

// A magenta and black checkerboard: impossible to mistake for a real picture.
SDL_Texture* TextureCache::placeholder() {
  if (placeholder_) return placeholder_;
  constexpr int kSize = 64, kCell = 16;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Pixel (20, 5) lies in cells 1 and 0, an odd sum, so magenta; (20, 20) gives 1 + 1, even,
      // so black.
      bool odd = ((x / kCell) + (y / kCell)) % 2;
      // The pitch is in bytes and a pixel takes four, hence the division.
      auto* px = static_cast<Uint32*>(s->pixels) + y * (s->pitch / 4) + x;
      *px = odd ? SDL_MapRGBA(s->format, 255, 0, 255, 255) : SDL_MapRGBA(s->format, 0, 0, 0, 255);
    }
  placeholder_ = SDL_CreateTextureFromSurface(renderer_, s);
  placeholderId_ = newPictureId();
  SDL_FreeSurface(s);
  return placeholder_;
}

}  // namespace playtree
