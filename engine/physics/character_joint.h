#pragma once
// Character joint (shoulders, hips, neck): a ball joint whose twist about `axis` and swing away
// from it are limited. Swing 1 turns about `swingAxis`, swing 2 about the axis normal to both.

#include <glm/glm.hpp>

#include "engine/physics/joint.h"

namespace engine {

struct CharacterJointFields {
  glm::vec3 swingAxis{0.0f, 1.0f, 0.0f};  // in the object's local space
  float lowTwistLimit = -20.0f;           // degrees
  float highTwistLimit = 70.0f;
  float swing1Limit = 40.0f;
  float swing2Limit = 40.0f;
};

class CharacterJoint final : public Behaviour<CharacterJoint, Joint>, public CharacterJointFields {
 public:
  using Fields = CharacterJointFields;
  [[nodiscard]] Type type() const override { return Type::Character; }
};

}  // namespace engine
