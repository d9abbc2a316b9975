#pragma once
// Sprite textures by resource path, loaded once from their PNG files and kept for the renderer's
// lifetime.
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace frontend {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The sprite's texture, or null when it has no PNG or the PNG can't be read (warned once).
  SDL_Texture* Get(const std::string& sprite);

 private:
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, SDL_Texture*> textures_;  // null: no texture for that sprite
};

}  // namespace frontend
