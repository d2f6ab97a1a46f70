#pragma once
// Box collider: an oriented box of `size` around `center`, both in the object's local space.

#include <glm/glm.hpp>

#include "engine/physics/collider.h"

namespace engine {

struct BoxColliderFields {
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};
};

class BoxCollider final : public Behaviour<BoxCollider, Collider>, public BoxColliderFields {
 public:
  using Fields = BoxColliderFields;
  [[nodiscard]] Shape shape() const override { return Shape::Box; }
};

}  // namespace engine
