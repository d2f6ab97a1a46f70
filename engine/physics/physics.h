#pragma once
// Physics: the per-world simulation on Bullet, and the queries game code asks of it.
//
// Static calls act on the current world (World::Current()). Every query and every fixed step
// first brings the simulation up to date with the transforms, designer fields and layers of the
// objects, so a transform moved by code is seen by the next query.
//
// Stepping. At each fixed step (FrameStage::FixedUpdate, after the components' FixedUpdate) the
// service steps Bullet by Time::fixedDeltaTime(), writes the poses of dynamic bodies back to their
// transforms (parents before children), then calls listeners (physics_listener.h) in this order:
// trigger exits, trigger enters, trigger stays, collision exits, collision enters, collision
// stays. Within each group pairs go in creation order of their colliders (lower first), and
// within a pair the side of the earlier collider is told first.
//
// Pairs. A trigger pair is a trigger collider overlapping any other collider where at least one
// of the two has a Rigidbody (kinematic counts), their layers collide, and they do not belong to
// the same Rigidbody. A collision pair is two solid colliders touching where at least one is on a
// dynamic body. Each pair enters once and exits once. When a collider leaves the world
// (disabled, deactivated, destroyed), its pairs exit right then, while it still exists; listeners
// on objects that are no longer active in the hierarchy are not told. Pairs that end because a
// listener disabled something during the step's callbacks exit after the step's other news.
// A Rigidbody disabled or a layer change ends pairs at the next step.
//
// Everything here is deterministic for a given sequence of calls. Batched ray casts on worker
// threads are in raycast_batch.h.
//
// Layers. Queries take a mask of layers (LayerMask); the default mask of ray casts leaves out
// "Ignore Raycast" (layer 2). Solid shapes of a body collide by the layer of the body's object.

#include <limits>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"

namespace engine {

class Rigidbody;
class Transform;
namespace detail {
class PhysicsScene;
struct RayResult;
}  // namespace detail

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  int triangleIndex = -1;  // mesh colliders only

  // Null when nothing was hit or the collider has been destroyed since.
  [[nodiscard]] Collider* collider() const { return collider_.Get(); }
  [[nodiscard]] Rigidbody* rigidbody() const;
  [[nodiscard]] Transform* transform() const;

 private:
  friend class Physics;
  Ref<Collider> collider_;
};

class Physics final : public WorldService {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr uint32_t kAllLayers = LayerMask::kEverything;
  static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);  // all but "Ignore Raycast"

  explicit Physics(World& world);
  ~Physics() override;
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // The current world's service (created on first use).
  [[nodiscard]] static Physics& Get();

  // ---- Queries (main thread) ----
  // Nearest hit along the ray within maxDistance. `direction` need not be normalised; a ray that
  // starts inside a box, sphere or capsule does not hit it.
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance = kInfinity, LayerMask layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction,
                      float maxDistance = kInfinity, LayerMask layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider along the ray (its nearest hit each), nearest first.
  [[nodiscard]] static std::vector<RaycastHit> RaycastAll(
      const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
      LayerMask layerMask = kDefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Colliders touching the sphere, in creation order. Mesh colliders count by their surface.
  [[nodiscard]] static std::vector<Collider*> OverlapSphere(
      const glm::vec3& center, float radius, LayerMask layerMask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The same into a caller's buffer (cleared first); returns the count.
  static size_t OverlapSphere(
      const glm::vec3& center, float radius, std::vector<Collider*>& out,
      LayerMask layerMask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // ---- Settings of the current world ----
  [[nodiscard]] static glm::vec3 gravity();
  static void SetGravity(const glm::vec3& gravity);  // metres per second squared
  [[nodiscard]] static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // The layer collision matrix: whether colliders on layers a and b collide and trigger.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  [[nodiscard]] static bool GetIgnoreLayerCollision(int a, int b);
  // Brings the simulation up to date with the transforms now (queries and steps do it anyway).
  static void SyncTransforms();

  [[nodiscard]] detail::PhysicsScene& scene() { return *scene_; }

 private:
  static void Fill(RaycastHit& out, const detail::RayResult& hit);
  void FixedStep();

  std::unique_ptr<detail::PhysicsScene> scene_;
  World& world_;
  World::HookId hook_ = 0;
};

}  // namespace engine
