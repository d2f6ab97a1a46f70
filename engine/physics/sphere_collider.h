#pragma once
// Sphere collider. The radius scales with the largest component of the object's world scale.

#include <glm/glm.hpp>

#include "engine/physics/collider.h"

namespace engine {

struct SphereColliderFields {
  glm::vec3 center{0.0f};
  float radius = 0.5f;
};

class SphereCollider final : public Behaviour<SphereCollider, Collider>,
                             public SphereColliderFields {
 public:
  using Fields = SphereColliderFields;
  [[nodiscard]] Shape shape() const override { return Shape::Sphere; }
};

}  // namespace engine
