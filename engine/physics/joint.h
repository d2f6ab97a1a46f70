#pragma once
// Joints connect the Rigidbody on their own object to `connectedBody` (or to a fixed point in the
// world when it is null). The joint frame is made when both bodies are in the simulation, from
// their poses at that moment, so a limb chain built in its rest pose keeps that pose as the
// joint's zero. A joint between two kinematic bodies rests; it holds as soon as one end is
// simulated, so a ragdoll switches from animation to simulation by clearing isKinematic.

#include <cstdint>
#include <limits>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

class Rigidbody;
namespace detail {
struct JointRec;
class PhysicsScene;
}  // namespace detail

struct JointFields {
  Ref<Rigidbody> connectedBody;
  glm::vec3 anchor{0.0f};            // in the object's local space
  glm::vec3 axis{1.0f, 0.0f, 0.0f};  // in the object's local space
  bool enableCollision = false;      // whether the two connected bodies collide with each other
};

class Joint : public Component, public JointFields {
 public:
  enum class Type : uint8_t { Hinge, Character, Fixed };

  ~Joint() override;
  [[nodiscard]] virtual Type type() const = 0;
  // True while the joint holds its two bodies in the simulation.
  [[nodiscard]] bool active() const;

  void OnEnable() override;
  void OnDisable() override;
  void CopyDesignFrom(const Component& source) override;

 protected:
  Joint() = default;
  [[nodiscard]] detail::JointRec* record() const { return record_; }

 private:
  friend class detail::PhysicsScene;
  detail::JointRec* record_ = nullptr;
};

}  // namespace engine
