#pragma once
// Axis-aligned box in world space, as colliders report it.

#include <glm/glm.hpp>

namespace engine {

struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};  // half the size

  [[nodiscard]] static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
  }
  [[nodiscard]] glm::vec3 min() const { return center - extents; }
  [[nodiscard]] glm::vec3 max() const { return center + extents; }
  [[nodiscard]] glm::vec3 size() const { return extents * 2.0f; }
  [[nodiscard]] bool Contains(const glm::vec3& p) const {
    const glm::vec3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  [[nodiscard]] bool Intersects(const Bounds& other) const {
    const glm::vec3 d = glm::abs(other.center - center);
    const glm::vec3 e = extents + other.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
  }
};

}  // namespace engine
