#pragma once
// Tiles a stretched surface's texture by how deep it is scaled: once along the second axis at
// depth scale 0, ten times at 0.2 and beyond it linearly; ten times along the first axis.

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace game {

class TileRemapper : public engine::Behaviour<TileRemapper> {
 public:
  void Start() override;

  // The texture scale for a local depth scale of `z`.
  [[nodiscard]] static glm::vec2 Tiling(float z);
};

}  // namespace game
