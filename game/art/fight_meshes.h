#pragma once
// Flat-shaded, vertex-coloured primitives for the fight scene's scenery and props. Every face
// has its own vertices, so each shades flat.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace game::art {

// Accumulates primitives into one mesh.
class FightMeshBuilder {
 public:
  // An axis-aligned box around `center`.
  FightMeshBuilder& Box(const glm::vec3& center, const glm::vec3& halfExtents,
                        const glm::vec4& color);
  // A cone (or, with topRadius above 0, a frustum) standing on `base`, `segments` sides.
  FightMeshBuilder& Cone(const glm::vec3& base, float radius, float height, const glm::vec4& color,
                         int segments = 6, float topRadius = 0.0f);
  // A flat quad at height `y`, from `min` to `max` in x and z, facing up.
  FightMeshBuilder& Quad(float y, const glm::vec2& min, const glm::vec2& max,
                         const glm::vec4& color);

  [[nodiscard]] std::shared_ptr<engine::Mesh> Build(std::string name) const;
  [[nodiscard]] size_t triangleCount() const { return positions_.size() / 3; }

 private:
  void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color);

  std::vector<glm::vec3> positions_;
  std::vector<glm::vec4> colors_;
};

}  // namespace game::art
