#pragma once
// The Bullet side of the physics service. Internal to engine/physics: game code uses physics.h,
// the collider and rigidbody components and raycast_batch.h.
//
// Records. Every collider, rigidbody and joint in the simulation has a record here; the
// component points at it while it takes part. A collider is either a child of its body's
// compound shape (solid convex colliders under an enabled Rigidbody) or a standalone Bullet
// object (static colliders, triggers, non-convex meshes).
//
// Synchronisation. Sync() compares each record with its component (pose composed from the
// transforms, designer fields, layer, parent chain) and updates Bullet only where something
// changed. Poses of compound children are kept relative to the body's object, so a moving body
// does not rebuild its compound.
//
// Threads. The query functions marked thread-safe only read records and Bullet data; they run on
// worker threads while the main thread does no physics. Every function that changes records or
// Bullet data calls CompleteJobs() first.

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/physics/bounds.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_mesh.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/worker_pool.h"

namespace engine {
class GameObject;
class MeshCollider;
}  // namespace engine

namespace engine::detail {

class PhysicsScene;
struct BodyRec;

// Position, rotation and scale composed up a parent chain (scale as a per-axis product, like
// Transform::lossyScale).
struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  bool operator==(const Pose&) const = default;
};

// Pose of `object` relative to `ancestor` (null: the world). `chainKey` receives a value that
// changes when the chain of objects walked changes (a reparenting, a lost ancestor).
[[nodiscard]] Pose ComposePose(const GameObject& object, const GameObject* ancestor,
                               uint64_t* chainKey);

// A mesh shared by colliders, with its acceleration tree. Owned by the scene's mesh cache.
struct MeshEntry {
  std::shared_ptr<const CollisionMesh> mesh;  // keeps the data (and its address) alive
  std::unique_ptr<btTriangleIndexVertexArray> triangles;
  std::unique_ptr<btBvhTriangleMeshShape> tree;  // null for an empty or malformed mesh
  glm::vec3 min{0.0f}, max{0.0f};                // local bounds of the positions
  int users = 0;
};

enum class ShapeKind : uint8_t { Box, Sphere, Capsule, Mesh };

// Scaled dimensions of a shape in its own frame: what the queries test against.
struct ShapeDims {
  ShapeKind kind = ShapeKind::Box;
  btVector3 halfExtents{0, 0, 0};  // box
  float radius = 0.0f;             // sphere, capsule
  float halfHeight = 0.0f;         // capsule: half the distance between the cap centres
  int axis = 1;                    // capsule
  btVector3 meshScale{1, 1, 1};    // mesh: signed scale of the positions
  MeshEntry* mesh = nullptr;
  float boundRadius = 0.0f;  // a sphere about the frame's origin holding the whole shape
};

// The designer values that decide a collider's shape, compared each sync.
struct ShapeParams {
  Collider::Shape shape = Collider::Shape::Box;
  glm::vec3 center{0.0f};
  glm::vec3 size{0.0f};
  float radius = 0.0f;
  float height = 0.0f;
  int direction = 1;
  const CollisionMesh* mesh = nullptr;
  bool convex = false;
  bool operator==(const ShapeParams&) const = default;
};
[[nodiscard]] ShapeParams ReadParams(const Collider& collider);
// Shape dimensions for the given designer values and world scale; false when the shape has no
// extent (a zero scale component, a missing mesh).
bool MakeDims(const ShapeParams& params, const glm::vec3& scale, MeshEntry* mesh, ShapeDims& out);
// World bounds of a shape in a frame.
void DimsAabb(const ShapeDims& dims, const btTransform& frame, btVector3& min, btVector3& max);

// A weak handle like Ref<T> that copies as plain data: pair lists and events are copied many
// times a step, and only the delivery needs to know whether the target still lives.
template <class T>
struct Handle {
  T* ptr = nullptr;
  ObjectId id;
  Handle() = default;
  Handle(T* target)  // NOLINT(google-explicit-constructor): reads like Ref's
      : ptr(target),
        id(target != nullptr ? static_cast<const Object*>(target)->id() : ObjectId{}) {}
  [[nodiscard]] T* Get() const { return ptr != nullptr && Object::IsAlive(id) ? ptr : nullptr; }
};

// A trigger or collision pair, keyed by the creation order of its colliders (a < b).
struct PairState {
  uint64_t a = 0, b = 0;
  Handle<Collider> ca, cb;
  Handle<Rigidbody> ba, bb;
  bool operator<(const PairState& o) const { return a != o.a ? a < o.a : b < o.b; }
  [[nodiscard]] bool SameKey(const PairState& o) const { return a == o.a && b == o.b; }
};

// Components that take physics callbacks, on one side of a pair.
using Listeners = std::vector<std::pair<Ref<Component>, PhysicsListener*>>;

// What an object's component list looked like. Components are only ever appended or erased, so
// the same count with the same last component means the same components.
struct ComponentsMark {
  size_t count = 0;
  ObjectId last;
  bool operator==(const ComponentsMark&) const = default;
};

// The listeners of one collider's side, kept on its record across steps and looked up again only
// when the components of its object or of its body's object change, or it moves to another body.
struct ListenerCache {
  Listeners listeners;
  const Rigidbody* body = nullptr;
  ComponentsMark own, ofBody;
  bool valid = false;
  uint64_t checkedAt = 0;  // the scene's listener epoch when the marks were last compared
};

enum class RecKind : int { Collider = 1, Body = 2 };

struct ColliderRec {
  PhysicsScene* scene = nullptr;
  Collider* collider = nullptr;
  ObjectId id;
  uint64_t order = 0;

  BodyRec* body = nullptr;  // attached body (compound child or standalone follower)
  bool inCompound = false;  // a child of body's compound shape
  int child = -1;           // index in the compound
  bool needsAttach = true;  // attachment to be worked out at the next sync
  bool present = false;     // has a shape with extent: takes part in queries and contacts
  bool isTrigger = false;
  int layer = 0;
  uint64_t chainKey = 0;
  bool posed = false;  // `seen` holds a pose

  Pose seen;  // pose at the last sync (relative to the body's object in a compound)
  ShapeParams params;
  glm::vec3 shapeScale{0.0f};
  bool built = false;
  float friction = 0.0f;
  float bounciness = 0.0f;
  ShapeDims dims;
  MeshEntry* mesh = nullptr;
  std::unique_ptr<btCollisionShape> shape;
  btTransform bodyFrame = btTransform::getIdentity();  // compound: frame in the body object's
                                                       // unscaled space (before the COM shift)
  std::unique_ptr<btCollisionObject> object;           // standalone
  bool inWorld = false;                                // standalone object added to Bullet
  int group = 0;                                       // standalone filter group
  ListenerCache listeners;
};

struct BodyRec {
  PhysicsScene* scene = nullptr;
  Rigidbody* rb = nullptr;
  ObjectId id;
  uint64_t order = 0;
  uint64_t serial = 0;      // unique per record, for joints to notice a new body
  uint64_t generation = 0;  // bumps when the body frame (centre of mass) changes

  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btEmptyShape> empty;
  std::vector<ColliderRec*> children;  // compound order
  bool compoundDirty = true;
  bool inWorld = false;
  glm::vec3 com{0.0f};  // centre of mass in the object's unscaled frame
  RigidbodyFields applied;
  bool fieldsApplied = false;
  int bulletMode = -1;       // what Bullet simulates now: -1 not yet, 0 dynamic, 1 kinematic
  float appliedStep = 0.0f;  // fixed step the drag was converted for
  int layer = 0;
  uint64_t chainKey = 0;
  int depth = 0;
  bool underBody = false;  // an ancestor object carries a dynamic body
  bool posed = false;
  Pose seen;
  btVector3 preStepVelocity{0, 0, 0};
  bool awakeBeforeStep = true;  // Bullet simulated it in the last step's collision pass
};

struct JointSnapshot {
  Joint::Type type = Joint::Type::Fixed;
  ObjectId connected;
  bool hasConnected = false;
  glm::vec3 anchor{0.0f};
  glm::vec3 axis{0.0f};
  glm::vec3 swingAxis{0.0f};
  bool enableCollision = false;
  bool useLimits = false;
  float limits[4] = {0, 0, 0, 0};
  bool operator==(const JointSnapshot&) const = default;
};

struct JointRec {
  PhysicsScene* scene = nullptr;
  Joint* joint = nullptr;
  ObjectId id;
  uint64_t order = 0;
  std::unique_ptr<btTypedConstraint> constraint;
  uint64_t serialA = 0, serialB = 0, generationA = 0, generationB = 0;
  JointSnapshot built;
  bool attempted = false;
};

// A query hit, before it is turned into a RaycastHit or RaycastHitData.
struct RayResult {
  const ColliderRec* rec = nullptr;
  float distance = 0.0f;
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 0, 0};
  int triangle = -1;
};

struct RayQuery {
  btVector3 from{0, 0, 0};
  btVector3 direction{0, 0, 1};  // unit
  float maxDistance = 0.0f;
  uint32_t layerMask = 0;
  bool hitTriggers = true;
};

enum class EventKind : uint8_t {
  TriggerEnter,
  TriggerStay,
  TriggerExit,
  CollisionEnter,
  CollisionStay,
  CollisionExit
};

// A contact point of a collision pair, seen from the pair's `a` side.
struct RawContact {
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 0, 0};  // from b towards a
  float separation = 0.0f;
};

// A touching contact point found in Bullet's manifolds, with the colliders it belongs to.
struct FoundContact {
  const ColliderRec* a = nullptr;
  const ColliderRec* b = nullptr;
  RawContact contact;
};

// Where one manifold's touching contacts went in the found list of a step.
struct ManifoldSpan {
  const btPersistentManifold* manifold = nullptr;
  const btCollisionObject* body0 = nullptr;
  const btCollisionObject* body1 = nullptr;
  uint32_t begin = 0, end = 0;
};

// Consecutive found contacts of one collider pair (usually one manifold's), sorted by pair.
struct ContactRun {
  uint64_t a = 0, b = 0;
  uint32_t begin = 0, end = 0;
  bool operator<(const ContactRun& o) const {
    return a != o.a ? a < o.a : b != o.b ? b < o.b : begin < o.begin;
  }
};

struct Event {
  EventKind kind = EventKind::TriggerEnter;
  PairState pair;
  size_t contactsBegin = 0, contactsEnd = 0;  // in the scene's contact list of this step
  btVector3 relativeVelocity{0, 0, 0};        // b's body minus a's, before the step
};

// How the scene drives Bullet. The defaults are what the game runs; the benchmarks switch them off
// to measure, in the same run, the path a scene took before each saving.
struct SimulationOptions {
  bool sleeping = true;         // dynamic bodies at rest go to sleep and wake when disturbed
  bool cachedListeners = true;  // contact delivery looks up an object's listeners once a step
  bool narrowResync = true;     // after the step, only what the write-back moved is synced
  bool operator==(const SimulationOptions&) const = default;
};

class PhysicsScene {
 public:
  PhysicsScene();
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  // ---- Components entering and leaving ----
  void Register(Collider& collider);
  // `notify` false lets the collider go without telling listeners (its destructor's guard).
  void Unregister(Collider& collider, bool notify = true);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void Register(Joint& joint);
  void Unregister(Joint& joint);

  // ---- Frame ----
  // Brings Bullet up to date with the components. `applyMoves` also applies pending
  // MovePosition/MoveRotation (only right before a step).
  void Sync(bool applyMoves = false);
  void FixedStep(float dt);

  // ---- Queries ----
  // Thread-safe (see the header comment); the caller has synced.
  bool RaycastClosest(const RayQuery& query, RayResult& out) const;
  void RaycastAll(const RayQuery& query, std::vector<RayResult>& out) const;
  // Main thread; these sync first.
  [[nodiscard]] Bounds BoundsOf(ColliderRec& rec);
  void OverlapSphere(const glm::vec3& center, float radius, uint32_t mask, bool hitTriggers,
                     std::vector<Collider*>& out);

  // ---- Settings ----
  [[nodiscard]] glm::vec3 gravity() const { return gravity_; }
  void SetGravity(const glm::vec3& gravity);
  [[nodiscard]] bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
  void IgnoreLayerCollision(int a, int b, bool ignore);
  [[nodiscard]] bool LayersCollide(int a, int b) const;

  // ---- Bodies, for Rigidbody's calls ----
  // The record with its Bullet body made and its fields applied, or null.
  BodyRec* PrepareBody(BodyRec& rec);
  // Attachment worked out (syncs if needed).
  Rigidbody* AttachedBody(ColliderRec& rec);

  // ---- Jobs ----
  void Submit(const std::shared_ptr<Job>& job);
  void CompleteJobs();

  [[nodiscard]] btDiscreteDynamicsWorld& world() { return *world_; }

  [[nodiscard]] const SimulationOptions& options() const { return options_; }
  void SetOptions(const SimulationOptions& options);

 private:
  struct Filter : btOverlapFilterCallback {
    explicit Filter(const PhysicsScene& s) : scene(s) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    const PhysicsScene& scene;
  };
  // Sync steps (physics_sync.cpp).
  void SyncBody(BodyRec& rec, bool applyMoves);
  void ApplyFields(BodyRec& rec);
  void SyncCollider(ColliderRec& rec);
  void Attach(ColliderRec& rec);
  void Detach(ColliderRec& rec);
  void BuildShape(ColliderRec& rec, const ShapeParams& params, const glm::vec3& scale);
  void PlaceStandalone(ColliderRec& rec, const Pose& pose, const glm::vec3& center);
  void AddStandalone(ColliderRec& rec);
  void RemoveStandalone(ColliderRec& rec);
  void RebuildCompound(BodyRec& rec);
  void AddBody(BodyRec& rec);
  void RemoveBody(BodyRec& rec);
  void SetBodyPose(BodyRec& rec, const Pose& pose, bool teleport);
  void UpdateWriteOrder();
  // Wakes the dynamic bodies whose boxes meet `object`'s: something they may rest on changes.
  void WakeAround(const btCollisionObject& object);
  void WakeAroundAsleep(const BodyRec& rec);
  void WakeAllBodies();
  MeshEntry* AcquireMesh(const MeshCollider& collider);
  void ReleaseMesh(MeshEntry* entry);

  // Joints (physics_joints.cpp).
  void SyncJoints();
  void BuildJoint(JointRec& rec, BodyRec* a, BodyRec* b, const JointSnapshot& snapshot);
  void DropJoint(JointRec& rec);
  void DropJointsOf(const BodyRec& rec);

  // Step and callbacks (physics_step.cpp).
  void WriteBack();
  // Sync of what the step's write-back can have moved.
  void SyncAfterStep();
  // Brings the broadphase boxes of the bodies the last step moved up to date (with `onlyAsleep`,
  // of those Bullet will not refresh itself because they went to sleep).
  void RefreshBoxes(bool onlyAsleep);
  [[nodiscard]] static bool Resting(const BodyRec& rec);
  void FindTriggerPairs(std::vector<PairState>& out);
  void FindCollisionPairs(std::vector<PairState>& out);
  // Reads one manifold's touching contacts into found_.
  void GatherContacts(const btPersistentManifold& manifold);
  bool ShapesOverlap(const ColliderRec& a, const ColliderRec& b) const;
  void EndPairsOf(const ColliderRec& rec, std::vector<Event>& exits);
  void Deliver(std::vector<Event>& events);
  void DeliverOne(const Event& event);
  // The listeners of one side: the record's cache, or (for a collider that has left, or with
  // caching off) a fresh look-up into `scratch`.
  const Listeners& ListenersFor(const Collider& collider, const Rigidbody* body,
                                Listeners& scratch);
  [[nodiscard]] Collision ViewOf(const Event& event, Collider& self, Collider& other,
                                 Rigidbody* otherBody, float sign) const;
  [[nodiscard]] PairState MakePair(const ColliderRec& a, const ColliderRec& b) const;

  // Query helpers (physics_queries.cpp).
  [[nodiscard]] btTransform FrameOf(const ColliderRec& rec) const;
  bool RayVsRec(const ColliderRec& rec, const RayQuery& query, RayResult& out) const;
  [[nodiscard]] bool SphereTouches(const ColliderRec& rec, const btVector3& center,
                                   float radius) const;
  [[nodiscard]] bool Accepts(const ColliderRec& rec, uint32_t mask, bool hitTriggers) const;
  template <class Visit>
  void ForEachRecOnRay(const RayQuery& query, Visit&& visit) const;
  template <class Visit>
  void ForEachRecOf(const btCollisionObject* object, Visit&& visit) const;

  // Bullet, in construction order (destroyed in reverse).
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  Filter filter_{*this};

  std::vector<std::unique_ptr<ColliderRec>> colliders_;  // registration order
  std::vector<std::unique_ptr<BodyRec>> bodies_;
  std::vector<std::unique_ptr<JointRec>> joints_;
  std::unordered_map<const GameObject*, BodyRec*> bodyOf_;
  std::unordered_map<const CollisionMesh*, std::unique_ptr<MeshEntry>> meshes_;
  // Shapes replaced during a sync that a compound may still point at until it is rebuilt.
  std::vector<std::unique_ptr<btCollisionShape>> retired_;
  std::vector<BodyRec*> writeOrder_;  // dynamic bodies, parents first
  bool writeOrderDirty_ = true;
  bool attachAll_ = false;
  uint64_t nextBodySerial_ = 1;

  std::vector<PairState> triggerPairs_;    // sorted
  std::vector<PairState> collisionPairs_;  // sorted
  std::vector<RawContact> contacts_;       // contact points of this step's collision pairs
  std::vector<std::pair<size_t, size_t>> pairContacts_;  // per collisionPairs_ entry
  std::vector<btVector3> pairVelocity_;                  // per collisionPairs_ entry
  bool delivering_ = false;
  uint64_t listenerEpoch_ = 0;  // moves on whenever scripts may have run
  bool boxesBehind_ = false;    // bodies moved by the last step have old broadphase boxes
  std::vector<Event> queuedExits_;
  // Buffers kept across steps so that a step allocates nothing once the scene has settled.
  std::vector<PairState> spareTriggers_, spareCollisions_;
  std::vector<Event> spareEvents_;
  // This step's touching contacts, and last step's: a manifold whose two sides slept through
  // the step is unchanged, and its contacts are taken from last step's list.
  std::vector<FoundContact> found_, lastFound_;
  std::vector<ManifoldSpan> spans_, lastSpans_;
  std::vector<ContactRun> runs_;

  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers_ = true;
  uint32_t collides_[32];  // layer collision matrix, bit b of row a

  SimulationOptions options_;
  WorkerPool pool_;
  std::vector<std::weak_ptr<Job>> jobs_;
};

template <class Visit>
void PhysicsScene::ForEachRecOf(const btCollisionObject* object, Visit&& visit) const {
  if (object->getUserIndex() == static_cast<int>(RecKind::Body)) {
    const auto* body = static_cast<const BodyRec*>(object->getUserPointer());
    for (const ColliderRec* c : body->children) visit(*c);
  } else {
    visit(*static_cast<const ColliderRec*>(object->getUserPointer()));
  }
}

}  // namespace engine::detail
