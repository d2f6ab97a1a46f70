#pragma once
// Capsule collider along a local axis (`direction` 0 = X, 1 = Y, 2 = Z). `height` is the whole
// length including both caps; it scales with the scale along the axis, the radius with the
// larger of the other two scale components.

#include <glm/glm.hpp>

#include "engine/physics/collider.h"

namespace engine {

struct CapsuleColliderFields {
  glm::vec3 center{0.0f};
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;
};

class CapsuleCollider final : public Behaviour<CapsuleCollider, Collider>,
                              public CapsuleColliderFields {
 public:
  using Fields = CapsuleColliderFields;
  [[nodiscard]] Shape shape() const override { return Shape::Capsule; }
};

}  // namespace engine
