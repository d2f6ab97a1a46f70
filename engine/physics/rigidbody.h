#pragma once
// Rigidbody: puts an object (and the solid colliders on it and below it, as one compound shape)
// under simulation.
//
// Dynamic bodies move under gravity, forces and contacts, and write their pose back to their
// transform after every fixed step; setting the transform of a dynamic body teleports it.
// Kinematic bodies follow their transform (animation, code) and push dynamic bodies without
// being pushed back; one switched back to simulation starts at rest. The centre of mass is the
// volume-weighted centre of the body's colliders. Designer fields are plain members; edits take
// effect at the next step, query or call below. A disabled Rigidbody leaves its colliders static.

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"

namespace engine {

namespace detail {
struct BodyRec;
class PhysicsScene;
}  // namespace detail

enum class ForceMode : uint8_t {
  Force = 0,           // newtons, over the next step
  Impulse = 1,         // newton-seconds, now
  VelocityChange = 2,  // metres per second, now, whatever the mass
  Acceleration = 5,    // metres per second squared, over the next step, whatever the mass
};

// Freezes motion along or about world axes.
enum class RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
[[nodiscard]] constexpr RigidbodyConstraints operator|(RigidbodyConstraints a,
                                                       RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
[[nodiscard]] constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

struct RigidbodyFields {
  float mass = 1.0f;          // kilograms
  float drag = 0.0f;          // linear: velocity shrinks by 1 / (1 + drag * dt) each step
  float angularDrag = 0.05f;  // the same for the angular velocity
  bool useGravity = true;
  bool isKinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  bool operator==(const RigidbodyFields&) const = default;
};

class Rigidbody final : public Behaviour<Rigidbody>, public RigidbodyFields {
 public:
  using Fields = RigidbodyFields;

  ~Rigidbody() override;

  // World velocity in metres per second (kinematic bodies: measured over the last step).
  [[nodiscard]] glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  // Radians per second about world axes.
  [[nodiscard]] glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& velocity);

  // Ignored by kinematic bodies and bodies out of the simulation.
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                          ForceMode mode = ForceMode::Force);

  // Moves the body at the next fixed step: a kinematic body sweeps there (pushing what is in
  // the way), a dynamic one is placed there.
  void MovePosition(const glm::vec3& position) { movePosition_ = position; }
  void MoveRotation(const glm::quat& rotation) { moveRotation_ = rotation; }

  // Pose of the object as the simulation holds it.
  [[nodiscard]] glm::vec3 position() const;
  [[nodiscard]] glm::quat rotation() const;
  // Centre of mass in world space, and relative to the object in its (unscaled) local frame.
  [[nodiscard]] glm::vec3 worldCenterOfMass() const;
  [[nodiscard]] glm::vec3 centerOfMass() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class detail::PhysicsScene;
  [[nodiscard]] detail::BodyRec* Live() const;

  detail::BodyRec* record_ = nullptr;  // set while the physics world holds this body
  std::optional<glm::vec3> movePosition_;
  std::optional<glm::quat> moveRotation_;
  glm::vec3 velocity_{0.0f};  // kept while out of the simulation
  glm::vec3 angularVelocity_{0.0f};
};

}  // namespace engine
