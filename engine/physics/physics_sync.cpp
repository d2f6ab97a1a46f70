// Bringing Bullet up to date with the components: attachment of colliders to bodies, shapes,
// poses, body fields and compound shapes.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/time/time.h"

namespace engine::detail {
namespace {

// Filter groups: what may touch what in Bullet's broadphase. Triggers pair with nothing there;
// their overlaps are found by FindTriggerPairs.
constexpr int kStaticGroup = 1;
constexpr int kKinematicGroup = 2;
constexpr int kDynamicGroup = 4;
constexpr int kTriggerGroup = 8;

constexpr float kMinMass = 1e-4f;
// Below these speeds for Bullet's two seconds, a body (with all it touches) goes to sleep. Low
// enough that a slide or roll a player can see keeps going; a settled body jitters well below.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.3f;
constexpr float kDefaultFriction = 0.6f;

int SanitizeLayer(int layer) {
  return layer >= 0 && layer < 32 ? layer : 0;
}

// Bullet damps by (1 - d)^dt per step; designers think of drag as v / (1 + drag * dt).
float DragToDamping(float drag, float dt) {
  if (!(drag > 0.0f) || !(dt > 0.0f)) return 0.0f;
  const float d = 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt);
  return std::clamp(d, 0.0f, 1.0f);
}

btVector3 Factor(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                 RigidbodyConstraints z) {
  return {HasFlag(c, x) ? 0.0f : 1.0f, HasFlag(c, y) ? 0.0f : 1.0f, HasFlag(c, z) ? 0.0f : 1.0f};
}

float Volume(const ShapeDims& d) {
  constexpr float pi = std::numbers::pi_v<float>;
  switch (d.kind) {
    case ShapeKind::Box:
      return 8.0f * d.halfExtents.x() * d.halfExtents.y() * d.halfExtents.z();
    case ShapeKind::Sphere:
      return 4.0f / 3.0f * pi * d.radius * d.radius * d.radius;
    case ShapeKind::Capsule:
      return pi * d.radius * d.radius * (2.0f * d.halfHeight + 4.0f / 3.0f * d.radius);
    case ShapeKind::Mesh: {
      const glm::vec3 size = (d.mesh->max - d.mesh->min) * glm::abs(ToGlm(d.meshScale));
      return size.x * size.y * size.z;
    }
  }
  return 0.0f;
}

btVector3 Centroid(const ShapeDims& d) {
  if (d.kind != ShapeKind::Mesh) return {0, 0, 0};
  return ToBt((d.mesh->min + d.mesh->max) * 0.5f) * d.meshScale;
}

// The volume-weighted centre of the shapes (a plain mean if all of them are flat), in the body
// object's unscaled frame.
glm::vec3 CentreOfMass(const std::vector<ColliderRec*>& children) {
  glm::vec3 weighted(0.0f), plain(0.0f);
  float total = 0.0f;
  for (const ColliderRec* c : children) {
    const glm::vec3 p = ToGlm(c->bodyFrame * Centroid(c->dims));
    const float w = Volume(c->dims);
    weighted += w * p;
    plain += p;
    total += w;
  }
  if (total > 0.0f) return weighted / total;
  if (!children.empty()) return plain / static_cast<float>(children.size());
  return glm::vec3(0.0f);
}

std::unique_ptr<btCollisionShape> MakeBulletShape(const ShapeDims& d, const ShapeParams& p) {
  switch (d.kind) {
    case ShapeKind::Box: {
      auto box = std::make_unique<btBoxShape>(d.halfExtents);
      // Bullet keeps the margin inside the box; a thin box needs a thinner margin.
      const float minHalf = d.halfExtents[d.halfExtents.minAxis()];
      box->setMargin(std::min(0.04f, 0.2f * minHalf));
      return box;
    }
    case ShapeKind::Sphere:
      return std::make_unique<btSphereShape>(d.radius);
    case ShapeKind::Capsule:
      if (d.axis == 0) return std::make_unique<btCapsuleShapeX>(d.radius, 2.0f * d.halfHeight);
      if (d.axis == 2) return std::make_unique<btCapsuleShapeZ>(d.radius, 2.0f * d.halfHeight);
      return std::make_unique<btCapsuleShape>(d.radius, 2.0f * d.halfHeight);
    case ShapeKind::Mesh:
      if (p.convex) {
        const auto& positions = d.mesh->mesh->positions;
        auto hull = std::make_unique<btConvexHullShape>(
            reinterpret_cast<const btScalar*>(positions.data()), static_cast<int>(positions.size()),
            static_cast<int>(sizeof(glm::vec3)));
        hull->optimizeConvexHull();
        hull->setLocalScaling(d.meshScale.absolute());
        hull->setMargin(0.01f);
        return hull;
      }
      return std::make_unique<btScaledBvhTriangleMeshShape>(d.mesh->tree.get(), d.meshScale);
  }
  return nullptr;
}

}  // namespace

void PhysicsScene::Sync(bool applyMoves) {
  CompleteJobs();
  // Right before a step Bullet refreshes the boxes of awake bodies itself; those that fell asleep
  // at the end of the last step it leaves as they are.
  RefreshBoxes(applyMoves);
  if (attachAll_) {
    for (auto& c : colliders_) c->needsAttach = true;
    attachAll_ = false;
  }
  // Bodies first: compound children are placed relative to their body's object.
  for (auto& b : bodies_) SyncBody(*b, applyMoves);
  for (auto& c : colliders_) SyncCollider(*c);
  for (auto& b : bodies_)
    if (b->compoundDirty) RebuildCompound(*b);
  retired_.clear();  // no compound points at a replaced shape any more
  if (writeOrderDirty_) UpdateWriteOrder();
  SyncJoints();
}

// ---- Bodies ------------------------------------------------------------------------------

void PhysicsScene::SyncBody(BodyRec& rec, bool applyMoves) {
  Rigidbody& rb = *rec.rb;
  GameObject& object = rb.gameObject();
  if (applyMoves && (rb.movePosition_ || rb.moveRotation_)) {
    Transform& t = object.transform();
    if (rb.movePosition_) t.SetPosition(*rb.movePosition_);
    if (rb.moveRotation_) t.SetRotation(*rb.moveRotation_);
    rb.movePosition_.reset();
    rb.moveRotation_.reset();
  }
  uint64_t key = 0;
  const Pose pose = ComposePose(object, nullptr, &key);
  if (key != rec.chainKey) {
    rec.chainKey = key;
    writeOrderDirty_ = true;
  }
  const int layer = SanitizeLayer(object.layer());
  if (layer != rec.layer) {
    rec.layer = layer;
    if (rec.inWorld) {  // re-adding makes Bullet filter its pairs again
      RemoveBody(rec);
      AddBody(rec);
    }
  }
  ApplyFields(rec);
  const bool moved = !rec.posed || !(pose == rec.seen);
  rec.seen = pose;
  rec.posed = true;
  // A kinematic body is not teleported: Bullet derives its velocity from the move.
  if (rec.body && moved) SetBodyPose(rec, pose, !rec.applied.isKinematic);
}

void PhysicsScene::SetBodyPose(BodyRec& rec, const Pose& pose, bool teleport) {
  WakeAroundAsleep(rec);  // what rested on it where it was
  const btTransform frame(ToBt(pose.rotation), ToBt(pose.position + pose.rotation * rec.com));
  rec.body->setWorldTransform(frame);
  if (teleport) rec.body->setInterpolationWorldTransform(frame);
  rec.body->activate(true);
  if (rec.inWorld) world_->updateSingleAabb(rec.body.get());
}

void PhysicsScene::ApplyFields(BodyRec& rec) {
  if (!rec.body) return;
  const RigidbodyFields f = static_cast<const RigidbodyFields&>(*rec.rb);
  const float dt = Time::fixedDeltaTime();
  if (rec.fieldsApplied && f == rec.applied && dt == rec.appliedStep) return;
  CompleteJobs();
  WakeAroundAsleep(rec);  // a body turned kinematic or lighter moves others
  const int mode = f.isKinematic ? 1 : 0;
  const bool modeChanged = mode != rec.bulletMode;
  const bool wasInWorld = rec.inWorld;
  if (modeChanged && wasInWorld) RemoveBody(rec);
  btRigidBody& b = *rec.body;
  if (f.isKinematic) {
    b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    b.setMassProps(0.0f, btVector3(0, 0, 0));
  } else {
    if (rec.bulletMode == 1) {
      // Bullet measured the animated motion as a velocity; a body let go starts at rest.
      b.setLinearVelocity(btVector3(0, 0, 0));
      b.setAngularVelocity(btVector3(0, 0, 0));
    }
    b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    const float mass = std::max(f.mass, kMinMass);
    btVector3 inertia(mass / 6.0f, mass / 6.0f, mass / 6.0f);  // a unit cube, without colliders
    if (!rec.children.empty()) rec.compound->calculateLocalInertia(mass, inertia);
    b.setMassProps(mass, inertia);
  }
  b.updateInertiaTensor();
  if (f.useGravity && !f.isKinematic) {
    b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(ToBt(gravity_));
  } else {
    b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(btVector3(0, 0, 0));
  }
  b.setDamping(DragToDamping(f.drag, dt), DragToDamping(f.angularDrag, dt));
  using C = RigidbodyConstraints;
  b.setLinearFactor(
      Factor(f.constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
  b.setAngularFactor(
      Factor(f.constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
  // Bodies at rest may sleep; whatever disturbs one wakes it: its own moves and changes, a body or
  // collider near it moving, changing or leaving (WakeAround), a joint, gravity, the layer matrix.
  // An animated body sleeps too once it stands still, or it would keep awake whatever leans on it.
  if (!options_.sleeping) {
    b.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    if (b.getActivationState() == DISABLE_DEACTIVATION) b.forceActivationState(ACTIVE_TAG);
    b.setSleepingThresholds(kSleepLinear, kSleepAngular);
    b.activate(true);
  }
  rec.applied = f;
  rec.fieldsApplied = true;
  rec.bulletMode = mode;
  rec.appliedStep = dt;
  if (modeChanged) writeOrderDirty_ = true;
  if (modeChanged && wasInWorld) AddBody(rec);
}

void PhysicsScene::AddBody(BodyRec& rec) {
  if (rec.inWorld || !rec.body) return;
  const bool kinematic = rec.applied.isKinematic;
  world_->addRigidBody(rec.body.get(), kinematic ? kKinematicGroup : kDynamicGroup,
                       kinematic ? kDynamicGroup : kStaticGroup | kKinematicGroup | kDynamicGroup);
  rec.inWorld = true;
}

void PhysicsScene::RemoveBody(BodyRec& rec) {
  if (!rec.inWorld) return;
  WakeAroundAsleep(rec);
  world_->removeRigidBody(rec.body.get());
  rec.inWorld = false;
}

void PhysicsScene::RebuildCompound(BodyRec& rec) {
  rec.compoundDirty = false;
  rec.children.clear();
  for (auto& c : colliders_)
    if (c->body == &rec && c->inCompound && c->present) rec.children.push_back(c.get());
  std::sort(rec.children.begin(), rec.children.end(),
            [](const ColliderRec* a, const ColliderRec* b) { return a->order < b->order; });

  const glm::vec3 com = CentreOfMass(rec.children);
  auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(rec.children.size()));
  for (size_t i = 0; i < rec.children.size(); ++i) {
    ColliderRec* c = rec.children[i];
    btTransform local = c->bodyFrame;
    local.setOrigin(local.getOrigin() - ToBt(com));
    compound->addChildShape(local, c->shape.get());
    c->child = static_cast<int>(i);
  }
  if (!rec.empty) rec.empty = std::make_unique<btEmptyShape>();
  btCollisionShape* shape =
      rec.children.empty() ? static_cast<btCollisionShape*>(rec.empty.get()) : compound.get();

  if (!rec.body) {
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape, btVector3(1, 1, 1));
    rec.body = std::make_unique<btRigidBody>(info);
    rec.body->setUserPointer(&rec);
    rec.body->setUserIndex(static_cast<int>(RecKind::Body));
    rec.body->setLinearVelocity(ToBt(rec.rb->velocity_));
    rec.body->setAngularVelocity(ToBt(rec.rb->angularVelocity_));
  } else {
    RemoveBody(rec);
    rec.body->setCollisionShape(shape);
  }
  std::swap(rec.compound, compound);  // the old compound goes at the end of this scope
  rec.com = com;
  ++rec.generation;
  const ColliderRec* first = rec.children.empty() ? nullptr : rec.children.front();
  rec.body->setFriction(first ? first->friction : kDefaultFriction);
  rec.body->setRestitution(first ? first->bounciness : 0.0f);
  rec.fieldsApplied = false;  // mass properties follow the shape
  ApplyFields(rec);
  if (!rec.posed) {
    uint64_t key = 0;
    rec.seen = ComposePose(rec.rb->gameObject(), nullptr, &key);
    rec.chainKey = key;
    rec.posed = true;
  }
  SetBodyPose(rec, rec.seen, true);
  AddBody(rec);
}

void PhysicsScene::WakeAround(const btCollisionObject& object) {
  if (!options_.sleeping || object.getBroadphaseHandle() == nullptr) return;
  struct Wake : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (o->getInternalType() == btCollisionObject::CO_RIGID_BODY &&
          !o->isStaticOrKinematicObject())
        o->activate(true);
      return true;
    }
  } wake;
  // A little larger than the box: a body asleep on it may rest a contact margin away.
  constexpr float kReach = 0.05f;
  const btVector3 reach(kReach, kReach, kReach);
  const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
  broadphase_->aabbTest(proxy.m_aabbMin - reach, proxy.m_aabbMax + reach, wake);
}

void PhysicsScene::WakeAroundAsleep(const BodyRec& rec) {
  // Nothing asleep touches an awake body: a dynamic one shares its island with whatever its box
  // meets, and Bullet wakes what an awake kinematic body touches every step. So only a sleeping
  // body needs the search, which keeps animated bodies, moved every frame, from paying for it.
  if (rec.inWorld && !rec.body->isActive()) WakeAround(*rec.body);
}

void PhysicsScene::WakeAllBodies() {
  for (auto& b : bodies_)
    if (b->body && !b->applied.isKinematic) b->body->activate(true);
}

void PhysicsScene::UpdateWriteOrder() {
  writeOrder_.clear();
  for (auto& b : bodies_) {
    int depth = 0;
    b->underBody = false;
    for (const GameObject* o = b->rb->gameObject().parentObject(); o; o = o->parentObject()) {
      ++depth;
      if (auto it = bodyOf_.find(o); it != bodyOf_.end() && !it->second->applied.isKinematic)
        b->underBody = true;
    }
    b->depth = depth;
    if (!b->body || b->applied.isKinematic) continue;
    writeOrder_.push_back(b.get());
  }
  std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                   [](const BodyRec* a, const BodyRec* b) { return a->depth < b->depth; });
  writeOrderDirty_ = false;
}

// ---- Colliders ---------------------------------------------------------------------------

void PhysicsScene::SyncCollider(ColliderRec& rec) {
  Collider& c = *rec.collider;
  const GameObject& object = c.gameObject();
  const ShapeParams params = ReadParams(c);
  if (c.isTrigger != rec.isTrigger || (rec.built && params.convex != rec.params.convex))
    rec.needsAttach = true;
  if (rec.needsAttach) Attach(rec);
  auto anchor = [&] { return rec.inCompound ? &rec.body->rb->gameObject() : nullptr; };
  uint64_t key = 0;
  Pose pose = ComposePose(object, anchor(), &key);
  if (rec.posed && key != rec.chainKey) {  // reparented: maybe under another body
    Attach(rec);
    pose = ComposePose(object, anchor(), &key);
  }
  rec.chainKey = key;
  const int layer = SanitizeLayer(object.layer());
  const bool layerChanged = layer != rec.layer;
  rec.layer = layer;
  if (c.friction != rec.friction || c.bounciness != rec.bounciness) {
    rec.friction = c.friction;
    rec.bounciness = c.bounciness;
    if (rec.inCompound) rec.body->compoundDirty = true;
    if (rec.object) {
      if (rec.inWorld) WakeAround(*rec.object);
      rec.object->setFriction(c.friction);
      rec.object->setRestitution(c.bounciness);
    }
  }
  const glm::vec3 scale = rec.inCompound ? rec.body->seen.scale * pose.scale : pose.scale;
  if (!rec.built || !(params == rec.params) || scale != rec.shapeScale)
    BuildShape(rec, params, scale);  // clears `posed`
  const bool moved = !rec.posed || !(pose == rec.seen);

  if (rec.inCompound) {
    if (moved) {
      const glm::vec3 origin =
          rec.body->seen.scale * (pose.position + pose.rotation * (pose.scale * params.center));
      rec.bodyFrame = btTransform(ToBt(pose.rotation), ToBt(origin));
      rec.body->compoundDirty = true;
    }
  } else {
    if (moved) PlaceStandalone(rec, pose, params.center);
    if (rec.present && (!rec.inWorld || layerChanged)) {
      RemoveStandalone(rec);
      AddStandalone(rec);
    } else if (!rec.present) {
      RemoveStandalone(rec);
    }
  }
  rec.seen = pose;
  rec.posed = true;
}

void PhysicsScene::Attach(ColliderRec& rec) {
  rec.needsAttach = false;
  const Collider& c = *rec.collider;
  BodyRec* body = nullptr;
  for (const GameObject* o = &c.gameObject(); o != nullptr; o = o->parentObject())
    if (auto it = bodyOf_.find(o); it != bodyOf_.end()) {
      body = it->second;
      break;
    }
  const bool trigger = c.isTrigger;
  const bool concave =
      c.shape() == Collider::Shape::Mesh && !static_cast<const MeshCollider&>(c).convex;
  const bool compound = body != nullptr && !trigger && !concave;
  if (body == rec.body && compound == rec.inCompound && trigger == rec.isTrigger) return;
  Detach(rec);
  rec.body = body;
  rec.inCompound = compound;
  rec.isTrigger = trigger;
  rec.posed = false;
  rec.built = false;  // the scale of a compound child is relative to its body
  if (compound) body->compoundDirty = true;
}

void PhysicsScene::Detach(ColliderRec& rec) {
  if (rec.inCompound && rec.body != nullptr) {
    rec.inCompound = false;
    // Rebuilt now, so that Bullet lets go of this collider's shape before anything else.
    if (rec.body->body) {
      RebuildCompound(*rec.body);
    } else {
      rec.body->compoundDirty = true;
    }
  }
  RemoveStandalone(rec);
  rec.inCompound = false;
  rec.body = nullptr;
  rec.child = -1;
}

void PhysicsScene::BuildShape(ColliderRec& rec, const ShapeParams& params, const glm::vec3& scale) {
  MeshEntry* mesh = nullptr;
  if (params.shape == Collider::Shape::Mesh)
    mesh = AcquireMesh(static_cast<const MeshCollider&>(*rec.collider));
  ReleaseMesh(rec.mesh);
  rec.mesh = mesh;
  RemoveStandalone(rec);
  if (rec.shape) retired_.push_back(std::move(rec.shape));
  ShapeDims dims;
  rec.present = MakeDims(params, scale, mesh, dims);
  rec.dims = dims;
  if (rec.present) rec.shape = MakeBulletShape(dims, params);
  rec.present = rec.present && rec.shape != nullptr;
  if (rec.object) rec.object->setCollisionShape(rec.shape.get());
  rec.params = params;
  rec.shapeScale = scale;
  rec.built = true;
  rec.posed = false;
  if (rec.inCompound) rec.body->compoundDirty = true;
}

void PhysicsScene::PlaceStandalone(ColliderRec& rec, const Pose& pose, const glm::vec3& center) {
  if (!rec.object) {
    rec.object = std::make_unique<btCollisionObject>();
    rec.object->setUserPointer(&rec);
    rec.object->setUserIndex(static_cast<int>(RecKind::Collider));
    rec.object->setCollisionShape(rec.shape.get());
    rec.object->setFriction(rec.friction);
    rec.object->setRestitution(rec.bounciness);
  }
  const glm::vec3 origin = pose.position + pose.rotation * (pose.scale * center);
  if (rec.inWorld) WakeAround(*rec.object);  // the old place
  rec.object->setWorldTransform(btTransform(ToBt(pose.rotation), ToBt(origin)));
  if (rec.inWorld) {
    world_->updateSingleAabb(rec.object.get());
    WakeAround(*rec.object);  // the new one
  }
}

void PhysicsScene::AddStandalone(ColliderRec& rec) {
  if (rec.inWorld || !rec.object || !rec.shape) return;
  rec.object->setCollisionShape(rec.shape.get());
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (rec.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  rec.object->setCollisionFlags(flags);
  rec.group = rec.isTrigger ? kTriggerGroup : kStaticGroup;
  world_->addCollisionObject(rec.object.get(), rec.group, rec.isTrigger ? 0 : kDynamicGroup);
  // A static object counts as awake to Bullet unless told otherwise, and an awake side keeps a
  // pair in the narrowphase: every body asleep on the floor would be tested against it each step.
  // It never moves by itself; whatever moves it wakes its neighbours (PlaceStandalone).
  if (options_.sleeping) rec.object->setActivationState(ISLAND_SLEEPING);
  rec.inWorld = true;
  WakeAround(*rec.object);
}

void PhysicsScene::RemoveStandalone(ColliderRec& rec) {
  if (!rec.inWorld) return;
  WakeAround(*rec.object);
  world_->removeCollisionObject(rec.object.get());
  rec.inWorld = false;
}

// ---- Meshes ------------------------------------------------------------------------------

MeshEntry* PhysicsScene::AcquireMesh(const MeshCollider& collider) {
  const std::shared_ptr<const CollisionMesh>& mesh = collider.sharedMesh;
  if (!mesh) return nullptr;
  std::unique_ptr<MeshEntry>& slot = meshes_[mesh.get()];
  if (!slot) {
    slot = std::make_unique<MeshEntry>();
    slot->mesh = mesh;
    if (const std::string problem = mesh->Validate(); !problem.empty()) {
      std::fprintf(stderr, "physics: mesh collider on '%s' takes no part: %s\n",
                   collider.name().c_str(), problem.c_str());
    } else if (mesh->triangleCount() > 0) {
      slot->min = slot->max = mesh->positions.front();
      for (const glm::vec3& p : mesh->positions) {
        slot->min = glm::min(slot->min, p);
        slot->max = glm::max(slot->max, p);
      }
      btIndexedMesh part;
      part.m_numTriangles = static_cast<int>(mesh->triangleCount());
      part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
      part.m_triangleIndexStride = static_cast<int>(3 * sizeof(uint32_t));
      part.m_numVertices = static_cast<int>(mesh->positions.size());
      part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->positions.data());
      part.m_vertexStride = static_cast<int>(sizeof(glm::vec3));
      part.m_indexType = PHY_INTEGER;
      part.m_vertexType = PHY_FLOAT;
      slot->triangles = std::make_unique<btTriangleIndexVertexArray>();
      slot->triangles->addIndexedMesh(part, PHY_INTEGER);
      slot->tree = std::make_unique<btBvhTriangleMeshShape>(slot->triangles.get(), true, true);
    }
  }
  ++slot->users;
  return slot.get();
}

void PhysicsScene::ReleaseMesh(MeshEntry* entry) {
  if (entry == nullptr || --entry->users > 0) return;
  meshes_.erase(entry->mesh.get());
}

// ---- Calls from components ---------------------------------------------------------------

BodyRec* PhysicsScene::PrepareBody(BodyRec& rec) {
  CompleteJobs();
  if (!rec.body || rec.compoundDirty || attachAll_) Sync();
  if (!rec.body) return nullptr;
  ApplyFields(rec);
  return &rec;
}

Rigidbody* PhysicsScene::AttachedBody(ColliderRec& rec) {
  Sync();  // a reparenting is only noticed by a sync
  return rec.body != nullptr ? rec.body->rb : nullptr;
}

}  // namespace engine::detail
