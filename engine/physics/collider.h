#pragma once
// Colliders: the shapes the physics world collides, triggers and answers queries with.
//
// A collider takes part while it is enabled on an object active in the hierarchy; disabling or
// deactivating it takes it out of the world at once (ending its trigger and collision pairs, see
// Physics). A collider whose world scale has a zero component is never hit and never touches.
// Solid colliders on an object with an enabled Rigidbody, or below one, form that body's compound
// shape; without a Rigidbody above them they are static and follow their transforms.
// Designer fields are plain members: edits are picked up at the next step or query.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/physics/bounds.h"

namespace engine {

class Rigidbody;
namespace detail {
struct ColliderRec;
class PhysicsScene;
}  // namespace detail

// Whether a query reports trigger colliders; UseGlobal follows Physics::queriesHitTriggers().
enum class QueryTriggerInteraction : uint8_t { UseGlobal = 0, Ignore = 1, Collide = 2 };

struct ColliderFields {
  bool isTrigger = false;   // reports overlaps to listeners instead of colliding
  float friction = 0.6f;    // a body uses the values of its first collider
  float bounciness = 0.0f;  // 0..1
};

class Collider : public Component, public ColliderFields {
 public:
  enum class Shape : uint8_t { Box, Sphere, Capsule, Mesh };

  ~Collider() override;

  [[nodiscard]] virtual Shape shape() const = 0;
  // The enabled Rigidbody on this object or the nearest one above it; null for a static collider.
  [[nodiscard]] Rigidbody* attachedRigidbody() const;
  // World-space box around the shape; zero-sized at the object when it takes no part.
  [[nodiscard]] Bounds bounds() const;
  // Order of creation, which decides the order of overlap results and of callbacks.
  [[nodiscard]] uint64_t creationIndex() const { return creationIndex_; }

  void OnEnable() override;
  void OnDisable() override;
  void CopyDesignFrom(const Component& source) override;

 protected:
  Collider();

 private:
  friend class detail::PhysicsScene;

  detail::ColliderRec* record_ = nullptr;  // set while the physics world holds this collider
  uint64_t creationIndex_;
};

}  // namespace engine
