/*
 * Turns the static query and settings calls into work on the current world's PhysicsScene, and
 * steps that scene from a FixedUpdate stage hook. A ray cast goes through MakeQuery, which refuses
 * unusable rays; then the scene is synced, the ray is cast, and Fill copies the result into the
 * public RaycastHit. Get finds the service through a one-entry cache, which the service's
 * destructor clears.
 */
#include "engine/physics/physics.h"

#include <cmath>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

// The service of the world last asked for; cleared when that service goes, so a stale world
// address can never hand out a dead service.
Physics* g_cached = nullptr;
World* g_cachedWorld = nullptr;

// False for rays that cannot hit anything (no direction, negative or NaN length).
bool MakeQuery(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
               uint32_t mask, QueryTriggerInteraction triggers, const detail::PhysicsScene& scene,
               detail::RayQuery& q) {
  const float length = glm::length(direction);
  // The negated comparisons also refuse NaN, because comparing with NaN gives false. An infinite
  // maxDistance passes, which the default kInfinity relies on.
  if (!(length > 0.0f) || !std::isfinite(length) || !(maxDistance >= 0.0f)) return false;
  // One test covers all three components: an infinity or NaN in any of them makes the sum
  // non-finite.
  if (!std::isfinite(origin.x + origin.y + origin.z)) return false;
  q.from = detail::ToBt(origin);
  // With a unit direction, distances along the ray are world units: (0, 0, 5) becomes (0, 0, 1),
  // so a maxDistance of 10 reaches 10 units and not 50.
  q.direction = detail::ToBt(direction / length);
  q.maxDistance = maxDistance;
  q.layerMask = mask;
  q.hitTriggers = triggers == QueryTriggerInteraction::UseGlobal
                      ? scene.queriesHitTriggers()
                      : triggers == QueryTriggerInteraction::Collide;
  return true;
}

}  // namespace

Rigidbody* RaycastHit::rigidbody() const {
  Collider* c = collider();
  return c != nullptr ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
  Collider* c = collider();
  return c != nullptr ? &c->transform() : nullptr;
}

Physics::Physics(World& world) : scene_(std::make_unique<detail::PhysicsScene>()), world_(world) {
  hook_ = world.AddStageHook(FrameStage::FixedUpdate, [this] { FixedStep(); });
}

Physics::~Physics() {
  // The hook captures this, so it must be gone before the service is.
  world_.RemoveStageHook(hook_);
  // The cache may hold the service of another world, which must stay.
  if (g_cached == this) {
    g_cached = nullptr;
    g_cachedWorld = nullptr;
  }
}

Physics& Physics::Get() {
  World& world = World::Current();
  if (g_cached != nullptr && g_cachedWorld == &world) return *g_cached;
  Physics& physics = world.Service<Physics>();
  g_cached = &physics;
  g_cachedWorld = &world;
  return physics;
}

void Physics::FixedStep() {
  scene_->FixedStep(Time::fixedDeltaTime());
}

void Physics::Fill(RaycastHit& out, const detail::RayResult& hit) {
  out.point = detail::ToGlm(hit.point);
  out.normal = detail::ToGlm(hit.normal);
  out.distance = hit.distance;
  out.triangleIndex = hit.triangle;
  // The record pointer is only read here. The public hit refers to the collider, so it does not
  // depend on the record staying alive.
  out.collider_ = hit.rec->collider;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance, LayerMask layerMask, QueryTriggerInteraction triggers) {
  // Cleared before the first return, so a miss leaves nothing of an earlier cast in the caller's
  // hit.
  hit = RaycastHit{};
  detail::PhysicsScene& scene = Get().scene();
  detail::RayQuery q;
  if (!MakeQuery(origin, direction, maxDistance, layerMask, triggers, scene, q)) return false;
  // The scene's ray casts are const and do not sync themselves. A refused ray has already returned
  // and costs no sync.
  scene.Sync();
  detail::RayResult r;
  if (!scene.RaycastClosest(q, r)) return false;
  Fill(hit, r);
  return true;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      LayerMask layerMask, QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, LayerMask layerMask,
                                            QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> out;
  detail::PhysicsScene& scene = Get().scene();
  detail::RayQuery q;
  if (!MakeQuery(origin, direction, maxDistance, layerMask, triggers, scene, q)) return out;
  scene.Sync();
  std::vector<detail::RayResult> results;
  scene.RaycastAll(q, results);
  out.resize(results.size());
  // The scene has sorted the results by distance; copying by index keeps that order.
  for (size_t i = 0; i < results.size(); ++i) Fill(out[i], results[i]);
  return out;
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius,
                                              LayerMask layerMask,
                                              QueryTriggerInteraction triggers) {
  std::vector<Collider*> out;
  OverlapSphere(center, radius, out, layerMask, triggers);
  return out;
}

size_t Physics::OverlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& out,
                              LayerMask layerMask, QueryTriggerInteraction triggers) {
  detail::PhysicsScene& scene = Get().scene();
  const bool hitTriggers = triggers == QueryTriggerInteraction::UseGlobal
                               ? scene.queriesHitTriggers()
                               : triggers == QueryTriggerInteraction::Collide;
  // The scene clears the buffer, checks the sphere and syncs by itself, so no Sync is needed here.
  scene.OverlapSphere(center, radius, layerMask, hitTriggers, out);
  return out.size();
}

glm::vec3 Physics::gravity() {
  return Get().scene().gravity();
}

void Physics::SetGravity(const glm::vec3& gravity) {
  Get().scene().SetGravity(gravity);
}

bool Physics::queriesHitTriggers() {
  return Get().scene().queriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hit) {
  Get().scene().SetQueriesHitTriggers(hit);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  Get().scene().IgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  // The scene answers whether the layers collide, hence the negation.
  return !Get().scene().LayersCollide(a, b);
}

void Physics::SyncTransforms() {
  Get().scene().Sync();
}

}  // namespace engine
