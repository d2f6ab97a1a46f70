#pragma once
// Fixed joint: the connected bodies keep the relative pose they had when the joint was made.

#include "engine/physics/joint.h"

namespace engine {

class FixedJoint final : public Behaviour<FixedJoint, Joint> {
 public:
  [[nodiscard]] Type type() const override { return Type::Fixed; }
};

}  // namespace engine
