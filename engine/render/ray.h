#pragma once
// A half-line in world space: what a camera casts through a screen point and what the physics
// module's ray casts take.

#include <glm/glm.hpp>

namespace engine {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length when made by a camera

  [[nodiscard]] glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
