#pragma once
// Pictures as textures of one SDL renderer, loaded once. A picture that cannot be read is drawn
// as a visible placeholder, with one warning naming it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

struct SDL_Renderer;
struct SDL_Surface;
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

  struct Picture {
    SDL_Texture* texture = nullptr;
    std::uint64_t id = 0;  // see newPictureId()
  };
  // Keyed by the asset path, so drawing a known picture builds no text.
  Picture get(const std::string& assetPath);
  // The pixels of a picture this cache holds (RGBA32), read again from its file the first time
  // they are asked for and kept with the texture; none for the placeholder or an unknown id.
  const SDL_Surface* pixels(std::uint64_t id);
  // A copy of those pixels (the caller's), read from the file when they are not kept: for a use
  // that needs them once.
  SDL_Surface* copyOfPixels(std::uint64_t id);
  // Between scenes: what is drawn after startScene() is what the new scene uses, and
  // dropUnused(), called once that is drawn, releases the rest.
  void startScene();
  void dropUnused();
  std::size_t size() const { return textures_.size(); }

 private:
  SDL_Texture* placeholder();
  SDL_Texture* load(const std::string& file, const std::string& assetPath);  // none, with a warning, on failure
  struct Entry {
    SDL_Texture* texture;
    std::uint64_t id;
    bool used;
    SDL_Surface* pixels = nullptr;
  };
  std::pair<const std::string, Entry>* heldAs(std::uint64_t id);  // none for the placeholder or an unknown id
  SDL_Surface* readPixels(const std::string& assetPath);
  void release(const Entry& entry);
  SDL_Renderer* renderer_;
  Resolve resolve_;
  Warn warn_;
  std::unordered_map<std::string, Entry> textures_;
  SDL_Texture* placeholder_ = nullptr;
  std::uint64_t placeholderId_ = 0;
};

}  // namespace playtree
