#pragma once
// Sprites as named data: the backend maps `textureName` (and the UV window) to a texture it
// owns. Images hold a shared, immutable record; scene builders look sprites up by name once.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/core/world.h"

namespace engine {

// Word art a sprite may carry: the backend writes it over the sprite's picture, centred, on one
// line and as large as fits. A captioned sprite whose texture is not registered shows the
// caption alone, so word pops need no picture.
struct SpriteCaption {
  std::string text;  // empty: no caption
  glm::vec4 color{1.0f};
  glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  float outlineWidth = 0.0f;  // canvas units around each glyph; 0: none
  bool bold = true;
};

struct Sprite {
  std::string name;
  glm::vec2 size{0.0f};                  // pixels
  float pixelsPerUnit = 100.0f;          // 100 means one sprite pixel is one canvas unit
  std::string textureName;               // empty: the sprite is a plain rectangle
  glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};  // xMin, yMin, xMax, yMax inside the texture
  SpriteCaption caption{};               // no text: none
};

using SpriteRef = std::shared_ptr<const Sprite>;

// Sprites by name. The world keeps one (world.Service<SpriteAtlas>()); others may be made freely.
class SpriteAtlas : public WorldService {
 public:
  SpriteAtlas() = default;
  explicit SpriteAtlas(World&) {}

  // Adds the sprite under its name, replacing an older one (images holding it keep the old
  // record). Returns the record images should hold.
  SpriteRef Add(Sprite sprite);
  // Null for an unknown name.
  [[nodiscard]] SpriteRef Find(std::string_view name) const;
  [[nodiscard]] size_t size() const { return sprites_.size(); }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, SpriteRef, Hash, std::equal_to<>> sprites_;
};

}  // namespace engine
