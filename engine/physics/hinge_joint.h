#pragma once
// Hinge: the connected bodies share the anchor and may only turn about `axis`.

#include "engine/physics/joint.h"

namespace engine {

struct JointLimits {
  float min = 0.0f;  // degrees
  float max = 0.0f;
  bool operator==(const JointLimits&) const = default;
};

struct HingeJointFields {
  bool useLimits = false;
  JointLimits limits;
};

class HingeJoint final : public Behaviour<HingeJoint, Joint>, public HingeJointFields {
 public:
  using Fields = HingeJointFields;
  [[nodiscard]] Type type() const override { return Type::Hinge; }
  // Current angle about the axis in degrees (0 when the joint is not active).
  [[nodiscard]] float angle() const;
};

}  // namespace engine
