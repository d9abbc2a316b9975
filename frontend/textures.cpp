/*
 * Looks sprites up in a map first and only on a miss decodes the file with stb_image and uploads
 * it as an SDL texture that the cache owns.
 */
#include "frontend/textures.h"

#include <SDL.h>
#include <stb/stb_image.h>

#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace frontend {

TextureCache::~TextureCache() {
  for (auto& [sprite, texture] : textures_)
    if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* TextureCache::Get(const std::string& sprite) {
  if (auto it = textures_.find(sprite); it != textures_.end()) return it->second;
  // The null entry is stored before loading, so each early return below leaves the failure
  // remembered and the file isn't tried again.
  SDL_Texture*& texture = textures_[sprite];
  const auto file = engine::Resources::SpriteFile(sprite);
  if (!file) return nullptr;
  int width = 0, height = 0, channels = 0;
  // Asking for 4 channels makes every row width * 4 bytes, as the upload below assumes.
  stbi_uc* pixels = stbi_load(file->c_str(), &width, &height, &channels, 4);
  if (!pixels) {
    engine::Log::Warning("Sprite '" + sprite + "' could not be read: " + stbi_failure_reason());
    return nullptr;
  }
  texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (texture) {
    SDL_UpdateTexture(texture, nullptr, pixels, width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  } else {
    engine::Log::Warning("Sprite '" + sprite + "' has no texture: " + SDL_GetError());
  }
  stbi_image_free(pixels);
  return texture;
}

}  // namespace frontend
