#pragma once
// Trigger and collision callbacks. A component that wants them also derives from
// PhysicsListener and overrides what it needs:
//
//   class Hurtbox : public engine::Behaviour<Hurtbox>, public engine::PhysicsListener {
//     void OnTriggerEnter(engine::Collider& other) override;
//   };
//
// Who is told: every enabled listener component on the object of each collider of a pair, and on
// the object of that collider's Rigidbody when it is another one. The argument is always the
// other side. When the calls come, and in what order, is described in physics.h.

#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};   // points from the other collider towards this one
  float separation = 0.0f;  // negative while the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// One side's view of a touching pair. Pointers are borrows for the duration of the call.
struct Collision {
  Collider* collider = nullptr;        // the other collider
  Rigidbody* rigidbody = nullptr;      // the other collider's body, if it has one
  GameObject* gameObject = nullptr;    // the other collider's object
  glm::vec3 relativeVelocity{0.0f};    // other body's velocity minus this one's, before the step
  std::vector<ContactPoint> contacts;  // empty on exit
};

class PhysicsListener {
 public:
  virtual ~PhysicsListener() = default;

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

 protected:
  PhysicsListener() = default;
  PhysicsListener(const PhysicsListener&) = default;
  PhysicsListener& operator=(const PhysicsListener&) = default;
};

}  // namespace engine
