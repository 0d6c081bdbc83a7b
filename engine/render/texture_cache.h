#pragma once
// Pictures as textures of one SDL renderer, loaded once. A picture that cannot be read is drawn
// as a visible placeholder, with one warning naming it.
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace playtree {

class TextureCache {
 public:
  using Warn = std::function<void(const std::string&)>;
  using Resolve = std::function<std::string(const std::string& assetPath)>;  // its file
  TextureCache(SDL_Renderer* renderer, Resolve resolve, Warn warn);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Keyed by the asset path, so drawing a known picture builds no text.
  SDL_Texture* get(const std::string& assetPath);
  // Between scenes: what is drawn after startScene() is what the new scene uses, and
  // dropUnused(), called once that is drawn, releases the rest.
  void startScene();
  void dropUnused();
  std::size_t size() const { return textures_.size(); }

 private:
  SDL_Texture* placeholder();
  struct Entry {
    SDL_Texture* texture;
    bool used;
  };
  SDL_Renderer* renderer_;
  Resolve resolve_;
  Warn warn_;
  std::unordered_map<std::string, Entry> textures_;
  SDL_Texture* placeholder_ = nullptr;
};

}  // namespace playtree
