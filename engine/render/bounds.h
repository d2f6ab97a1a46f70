#pragma once
// Axis-aligned box given by centre and half-size, for meshes (local space) and renderers
// (world space).

#include <glm/glm.hpp>

namespace engine {

struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};  // half the size on each axis

  [[nodiscard]] static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
  }
  [[nodiscard]] glm::vec3 size() const { return extents * 2.0f; }
  [[nodiscard]] glm::vec3 min() const { return center - extents; }
  [[nodiscard]] glm::vec3 max() const { return center + extents; }
  [[nodiscard]] bool Contains(const glm::vec3& p) const {
    const glm::vec3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  [[nodiscard]] bool Intersects(const Bounds& other) const {
    const glm::vec3 d = glm::abs(other.center - center);
    const glm::vec3 r = extents + other.extents;
    return d.x <= r.x && d.y <= r.y && d.z <= r.z;
  }
  void Encapsulate(const glm::vec3& p) {
    *this = FromMinMax(glm::min(min(), p), glm::max(max(), p));
  }
  void Encapsulate(const Bounds& b) {
    *this = FromMinMax(glm::min(min(), b.min()), glm::max(max(), b.max()));
  }
  [[nodiscard]] bool operator==(const Bounds&) const = default;
};

// The world-space box around `local` carried through `matrix` (rotation grows the box).
[[nodiscard]] inline Bounds TransformBounds(const glm::mat4& matrix, const Bounds& local) {
  const glm::vec3 center = glm::vec3(matrix * glm::vec4(local.center, 1.0f));
  const glm::mat3 m(matrix);
  const glm::vec3 e = glm::abs(m[0]) * local.extents.x + glm::abs(m[1]) * local.extents.y +
                      glm::abs(m[2]) * local.extents.z;
  return {center, e};
}

}  // namespace engine
