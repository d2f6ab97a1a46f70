/*
 * Turns collider and transform values into scaled shape dimensions and bounds, and sets up the
 * Bullet world along with the records that tie components to it. Registering makes a record and
 * hooks it to its component. The Bullet objects themselves come later, when a sync works through
 * the flags raised here. Unregistering undoes this in dependency order, joints before bodies and
 * Bullet objects before the records they point at. Collider records, body records and the layer
 * matrix meet in the broadphase filter, which decides whether two objects may pair. Code that
 * changes what worker queries read first waits in CompleteJobs.
 */
#include "engine/physics/physics_scene.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/sphere_collider.h"

namespace engine::detail {
namespace {

// Below this a scale component counts as zero: the shape has no extent and is never hit.
constexpr float kMinScale = 1e-6f;

// The hardware count may be 0 when unknown, so 0 and 1 both give no workers and the unsigned
// subtraction can't wrap. Two threads give 1 worker, eight give 3.
unsigned WorkerThreads() {
  const unsigned hardware = std::thread::hardware_concurrency();
  return hardware <= 1 ? 0u : std::min(3u, hardware - 1);
}

// Anything outside 0..2 falls back to y, because the result is later used as a vector index.
int CapsuleAxis(int direction) {
  return direction >= 0 && direction <= 2 ? direction : 1;
}

}  // namespace

// ---- Poses and shapes --------------------------------------------------------------------

Pose ComposePose(const GameObject& object, const GameObject* ancestor, uint64_t* chainKey) {
  Pose p;
  // The key folds in the address of each object walked. Multiplying after each xor makes the order
  // count, so the same objects in another order give another key.
  uint64_t key = 0xcbf29ce484222325ull;
  const GameObject* o = &object;
  // When the object is its own ancestor, the pose stays identity and the key keeps its starting
  // value.
  if (o != ancestor) {  // the object's own local values need no composing
    const Transform& t = o->transform();
    p = {t.localPosition(), t.localRotation(), t.localScale()};
    key = (key ^ reinterpret_cast<uintptr_t>(o)) * 0x100000001b3ull;
    o = o->parentObject();
  }
  for (; o != nullptr && o != ancestor; o = o->parentObject()) {
    const Transform& t = o->transform();
    // Scale, then rotate, then translate into the parent's space. A local position of (1,0,0)
    // under an unrotated parent at (0,3,0) with scale 2 becomes (2,3,0).
    p.position = t.localRotation() * (t.localScale() * p.position) + t.localPosition();
    p.rotation = t.localRotation() * p.rotation;
    p.scale = t.localScale() * p.scale;
    key = (key ^ reinterpret_cast<uintptr_t>(o)) * 0x100000001b3ull;
  }
  // With a null ancestor the walk ends on null, which matches, so a plain world pose never gets
  // this mark.
  if (o != ancestor) key ^= 0x9e3779b97f4a7c15ull;  // walked past the root: the ancestor is gone
  // Bullet wants unit rotations; most already are, and a square root per collider adds up.
  const float length2 = glm::dot(p.rotation, p.rotation);
  // A zero quaternion is left as it is, since normalising it would divide by zero.
  if (std::abs(length2 - 1.0f) > 1e-6f && length2 > 0.0f) p.rotation /= std::sqrt(length2);
  if (chainKey != nullptr) *chainKey = key;
  return p;
}

// Fields a shape doesn't use keep their defaults, so comparing two results reacts only to values
// that matter to that shape. The mesh is compared by address, not by content.
ShapeParams ReadParams(const Collider& collider) {
  ShapeParams p;
  p.shape = collider.shape();
  switch (p.shape) {
    case Collider::Shape::Box: {
      const auto& box = static_cast<const BoxCollider&>(collider);
      p.center = box.center;
      p.size = box.size;
      break;
    }
    case Collider::Shape::Sphere: {
      const auto& sphere = static_cast<const SphereCollider&>(collider);
      p.center = sphere.center;
      p.radius = sphere.radius;
      break;
    }
    case Collider::Shape::Capsule: {
      const auto& capsule = static_cast<const CapsuleCollider&>(collider);
      p.center = capsule.center;
      p.radius = capsule.radius;
      p.height = capsule.height;
      p.direction = CapsuleAxis(capsule.direction);
      break;
    }
    case Collider::Shape::Mesh: {
      const auto& mesh = static_cast<const MeshCollider&>(collider);
      p.mesh = mesh.sharedMesh.get();
      p.convex = mesh.convex;
      break;
    }
  }
  return p;
}

// On false, `out` may be untouched or half filled, so its values must not be used.
bool MakeDims(const ShapeParams& params, const glm::vec3& scale, MeshEntry* mesh, ShapeDims& out) {
  const glm::vec3 a = glm::abs(scale);
  // Written so that NaN scales fail too.
  if (!(a.x > kMinScale && a.y > kMinScale && a.z > kMinScale)) return false;
  out = ShapeDims{};
  switch (params.shape) {
    case Collider::Shape::Box: {
      out.kind = ShapeKind::Box;
      // The absolute value lets negative sizes through: size (-2,1,1) with scale (1,3,1) gives
      // half extents (1,1.5,0.5). A zero size is accepted, unlike a zero scale.
      const glm::vec3 h = glm::abs(params.size * a) * 0.5f;
      out.halfExtents = ToBt(h);
      out.boundRadius = glm::length(h);
      return std::isfinite(h.x + h.y + h.z);
    }
    case Collider::Shape::Sphere:
      out.kind = ShapeKind::Sphere;
      // A sphere can't stretch, so the largest axis wins: radius 0.5 at scale (1,3,2) becomes 1.5.
      out.radius = std::abs(params.radius) * std::max({a.x, a.y, a.z});
      out.boundRadius = out.radius;
      return out.radius > 0.0f && std::isfinite(out.radius);
    case Collider::Shape::Capsule: {
      out.kind = ShapeKind::Capsule;
      out.axis = params.direction;
      // The two axes across the capsule; for axis 1 they are 2 and 0.
      const int b = (out.axis + 1) % 3;
      const int c = (out.axis + 2) % 3;
      out.radius = std::abs(params.radius) * std::max(a[b], a[c]);
      const float height = std::abs(params.height) * a[out.axis];
      // Height includes the caps. Radius 0.5 and height 2 along y at scale (1,2,1) give a scaled
      // height of 4 and a half height of 1.5. A height below the diameter clamps to 0, which
      // leaves a sphere.
      out.halfHeight = std::max(0.0f, height * 0.5f - out.radius);
      out.boundRadius = out.radius + out.halfHeight;
      return out.radius > 0.0f && std::isfinite(out.radius + out.halfHeight);
    }
    case Collider::Shape::Mesh:
      out.kind = ShapeKind::Mesh;
      // The sign is kept here, unlike for the other shapes, so that a mirrored mesh stays
      // mirrored.
      out.meshScale = ToBt(scale);
      out.mesh = mesh;
      if (mesh == nullptr || mesh->tree == nullptr) return false;
      // Takes the farther bound on each axis, so the radius reaches the farthest possible corner
      // from the origin, even when the mesh lies off centre.
      out.boundRadius = glm::length(glm::max(glm::abs(mesh->min), glm::abs(mesh->max)) * a);
      return true;
  }
  return false;
}

void DimsAabb(const ShapeDims& dims, const btTransform& frame, btVector3& min, btVector3& max) {
  // Multiplying half extents by the absolute rotation gives the half extents of the enclosing
  // axis-aligned box. A quarter turn about z takes (1,2,3) to (2,1,3).
  const btMatrix3x3 abs = frame.getBasis().absolute();
  btVector3 center = frame.getOrigin();
  btVector3 extent(0, 0, 0);
  switch (dims.kind) {
    case ShapeKind::Box:
      extent = abs * dims.halfExtents;
      break;
    case ShapeKind::Sphere:
      extent.setValue(dims.radius, dims.radius, dims.radius);
      break;
    case ShapeKind::Capsule: {
      btVector3 axis(0, 0, 0);
      axis[dims.axis] = dims.halfHeight;
      // The box of the rotated core segment, grown by the radius, which rotation doesn't affect.
      extent = abs * axis + btVector3(dims.radius, dims.radius, dims.radius);
      break;
    }
    case ShapeKind::Mesh: {
      const btVector3 a = ToBt(dims.mesh->min) * dims.meshScale;
      const btVector3 b = ToBt(dims.mesh->max) * dims.meshScale;
      // A negative scale swaps the ends: bounds 1 and 3 at scale -1 become -1 and -3, so low and
      // high are sorted again.
      btVector3 lo = a, hi = a;
      lo.setMin(b);
      hi.setMax(b);
      // Mesh bounds need not be centred on the frame's origin, so the box centre has to be moved
      // through the frame too.
      center = frame * ((lo + hi) * 0.5f);
      extent = abs * ((hi - lo) * 0.5f);
      break;
    }
  }
  min = center - extent;
  max = center + extent;
}

// ---- Scene -------------------------------------------------------------------------------

PhysicsScene::PhysicsScene()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get())),
      pool_(WorkerThreads()) {
  world_->setGravity(ToBt(gravity_));
  // Bullet would refresh the box of every object each step; only awake bodies move by
  // themselves, and whatever the sync moves has its box refreshed there.
  world_->setForceUpdateAllAabbs(false);
  // This callback replaces Bullet's own group and mask test, which is why the filter repeats that
  // test itself.
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
  std::fill(std::begin(collides_), std::end(collides_), LayerMask::kEverything);
}

PhysicsScene::~PhysicsScene() {
  CompleteJobs();
  // Components normally leave before the world goes; whatever is left is let go silently.
  for (auto& j : joints_) {
    // Constraints refer to Bullet bodies, so they go while the bodies still exist. Clearing
    // `record_` turns a later Unregister of the component into a no-op.
    DropJoint(*j);
    j->joint->record_ = nullptr;
  }
  for (auto& c : colliders_) {
    if (c->inWorld) RemoveStandalone(*c);
    c->collider->record_ = nullptr;
  }
  for (auto& b : bodies_) {
    RemoveBody(*b);
    b->rb->record_ = nullptr;
  }
}

// ---- Registration ------------------------------------------------------------------------

void PhysicsScene::Register(Collider& collider) {
  if (collider.record_ != nullptr) return;
  CompleteJobs();
  auto rec = std::make_unique<ColliderRec>();
  rec->scene = this;
  rec->collider = &collider;
  rec->id = collider.id();
  rec->order = collider.creationIndex();
  collider.record_ = rec.get();
  colliders_.push_back(std::move(rec));
}

void PhysicsScene::Unregister(Collider& collider, bool notify) {
  ColliderRec* rec = collider.record_;
  if (rec == nullptr) return;
  CompleteJobs();
  // The record must outlive these steps: it leaves Bullet, its open pairs become exit events, and
  // its mesh use is given back before the erase below destroys it.
  Detach(*rec);
  std::vector<Event> exits;
  EndPairsOf(*rec, exits);
  ReleaseMesh(rec->mesh);
  rec->mesh = nullptr;
  collider.record_ = nullptr;
  std::erase_if(colliders_, [&](const auto& p) { return p.get() == rec; });
  if (!notify) return;
  // A collider can leave from inside a callback. Its exits are then queued instead of starting a
  // second delivery within the first. Otherwise delivery comes last, when the scene no longer
  // holds the record.
  if (delivering_) {
    for (Event& e : exits) queuedExits_.push_back(std::move(e));
  } else {
    Deliver(exits);
  }
}

void PhysicsScene::Register(Rigidbody& body) {
  if (body.record_ != nullptr) return;
  const GameObject* object = &body.gameObject();
  if (bodyOf_.contains(object)) return;  // one body per object; a second one takes no part
  CompleteJobs();
  auto rec = std::make_unique<BodyRec>();
  rec->scene = this;
  rec->rb = &body;
  rec->id = body.id();
  // Serials are not reused, whereas a new record can land at a freed one's address.
  rec->serial = nextBodySerial_++;
  body.record_ = rec.get();
  bodyOf_.emplace(object, rec.get());
  bodies_.push_back(std::move(rec));
  // Existing colliders may now belong to this body, so attachments are flagged to be worked out
  // again.
  attachAll_ = true;
  writeOrderDirty_ = true;
}

void PhysicsScene::Unregister(Rigidbody& body) {
  BodyRec* rec = body.record_;
  if (rec == nullptr) return;
  CompleteJobs();
  // Joints go first, because their constraints refer to the Bullet body removed below.
  DropJointsOf(*rec);
  for (auto& c : colliders_) {
    if (c->body != rec) continue;
    c->body = nullptr;
    c->inCompound = false;
    c->child = -1;
    c->needsAttach = true;
    c->built = false;  // the scale of a compound child was relative to the body
  }
  // Saves the velocities in the component while the Bullet body can still be read. A record that
  // never got a body leaves the component's values alone.
  if (rec->body) {
    body.velocity_ = ToGlm(rec->body->getLinearVelocity());
    body.angularVelocity_ = ToGlm(rec->body->getAngularVelocity());
  }
  RemoveBody(*rec);
  // A second body on the same object has no record and returned early, so it can't erase the first
  // one's entry.
  bodyOf_.erase(&body.gameObject());
  body.record_ = nullptr;
  std::erase_if(bodies_, [&](const auto& p) { return p.get() == rec; });
  attachAll_ = true;
  writeOrderDirty_ = true;
}

void PhysicsScene::Register(Joint& joint) {
  if (joint.record_ != nullptr) return;
  auto rec = std::make_unique<JointRec>();
  rec->scene = this;
  rec->joint = &joint;
  rec->id = joint.id();
  joint.record_ = rec.get();
  joints_.push_back(std::move(rec));
}

void PhysicsScene::Unregister(Joint& joint) {
  JointRec* rec = joint.record_;
  if (rec == nullptr) return;
  CompleteJobs();
  DropJoint(*rec);
  joint.record_ = nullptr;
  std::erase_if(joints_, [&](const auto& p) { return p.get() == rec; });
}

// ---- Filtering and settings --------------------------------------------------------------

bool PhysicsScene::Filter::needBroadphaseCollision(btBroadphaseProxy* p0,
                                                   btBroadphaseProxy* p1) const {
  // Both sides must accept: each group has to appear in the other's mask.
  if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0 ||
      (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0)
    return false;
  struct Side {
    const BodyRec* body = nullptr;
    int layer = 0;
  };
  auto describe = [](const btBroadphaseProxy* p) {
    const auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
    Side s;
    // The user index tells which record type the user pointer holds, so it must be checked before
    // the cast. Compound children are filtered by their body's layer, standalone objects by their
    // own.
    if (o->getUserIndex() == static_cast<int>(RecKind::Body)) {
      s.body = static_cast<const BodyRec*>(o->getUserPointer());
      s.layer = s.body->layer;
    } else {
      const auto* c = static_cast<const ColliderRec*>(o->getUserPointer());
      s.body = c->body;
      s.layer = c->layer;
    }
    return s;
  };
  const Side a = describe(p0);
  const Side b = describe(p1);
  // Keeps a body from pairing with its own standalone followers, such as triggers. Two colliders
  // without a body both have null here, which must not count as a match.
  if (a.body != nullptr && a.body == b.body) return false;
  return scene.LayersCollide(a.layer, b.layer);
}

void PhysicsScene::SetGravity(const glm::vec3& gravity) {
  CompleteJobs();
  gravity_ = gravity;
  WakeAllBodies();  // Bullet hands the new gravity only to bodies awake
  world_->setGravity(ToBt(gravity));
}

void PhysicsScene::SetOptions(const SimulationOptions& options) {
  if (options == options_) return;
  CompleteJobs();
  options_ = options;
  // Standalone objects get their new activation state at once; for bodies, the cleared flags leave
  // the work to later syncs.
  for (auto& c : colliders_)
    if (c->inWorld)
      c->object->forceActivationState(options_.sleeping ? ISLAND_SLEEPING : ACTIVE_TAG);
  for (auto& b : bodies_) {
    b->compoundDirty = true;
    b->fieldsApplied = false;
  }
}

bool PhysicsScene::LayersCollide(int a, int b) const {
  // Layers outside 0..31 have no row or bit, so they collide with everything. The check also keeps
  // the shift below in range.
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
  return (collides_[a] & (1u << b)) != 0;
}

void PhysicsScene::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
  // Stops when the matrix already says so, which avoids the costly removal and re-adding below.
  if (LayersCollide(a, b) == !ignore) return;
  CompleteJobs();
  // Both rows are changed to keep the matrix symmetric, since the filter may see a pair in either
  // order. Ignoring 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
  if (ignore) {
    collides_[a] &= ~(1u << b);
    collides_[b] &= ~(1u << a);
  } else {
    collides_[a] |= 1u << b;
    collides_[b] |= 1u << a;
  }
  // Bullet keeps the pairs it has found; taking everything out and back makes it ask again.
  for (auto& c : colliders_)
    if (c->inWorld) {
      RemoveStandalone(*c);
      AddStandalone(*c);
    }
  for (auto& body : bodies_)
    if (body->inWorld) {
      RemoveBody(*body);
      AddBody(*body);
    }
  WakeAllBodies();  // pairs that now meet, or no longer do
}

// ---- Jobs --------------------------------------------------------------------------------

void PhysicsScene::Submit(const std::shared_ptr<Job>& job) {
  // Finished and expired jobs are dropped on each submission, so the list doesn't grow when
  // nothing calls CompleteJobs. Weak pointers keep the list from prolonging a job's life.
  std::erase_if(jobs_, [](const std::weak_ptr<Job>& j) {
    auto live = j.lock();
    return !live || live->finished();
  });
  jobs_.push_back(job);
  pool_.Submit(job);
}

void PhysicsScene::CompleteJobs() {
  if (jobs_.empty()) return;
  // Locking holds the job alive for the length of the wait; an expired one is skipped.
  for (auto& weak : jobs_)
    if (auto job = weak.lock()) job->Wait();
  jobs_.clear();
}

}  // namespace engine::detail
