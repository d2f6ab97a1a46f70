#pragma once
// The textures behind sprites, by the sprite's texture name. The game's art code registers its
// procedural pictures here once; the window backend draws a sprite with the texture of its
// name, and a sprite whose name is not registered as a plain rectangle of its colour.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/world.h"
#include "engine/render/texture.h"

namespace engine {

class SpriteTextures : public WorldService {
 public:
  explicit SpriteTextures(World&) {}

  // Replaces a texture of the same name.
  void Register(std::string name, std::shared_ptr<Texture> texture) {
    textures_[std::move(name)] = std::move(texture);
  }
  // Null for an unknown or empty name.
  [[nodiscard]] std::shared_ptr<Texture> Find(std::string_view name) const {
    auto it = textures_.find(std::string(name));
    return it == textures_.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
