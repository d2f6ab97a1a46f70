// Costs of the physics queries the fight uses every frame, and of one fixed step.

#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/raycast_batch.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace {

using engine::GameObject;
using engine::Physics;

// A low-poly ball of about 80 triangles, like a body part's collision mesh.
std::shared_ptr<const engine::CollisionMesh> PartMesh() {
  auto mesh = std::make_shared<engine::CollisionMesh>();
  constexpr int kRings = 6, kSegments = 8;
  for (int r = 0; r <= kRings; ++r)
    for (int s = 0; s < kSegments; ++s) {
      const float theta = 3.14159265f * static_cast<float>(r) / kRings;
      const float phi = 6.2831853f * static_cast<float>(s) / kSegments;
      mesh->positions.push_back(0.4f * glm::vec3(std::sin(theta) * std::cos(phi), std::cos(theta),
                                                 std::sin(theta) * std::sin(phi)));
    }
  for (int r = 0; r < kRings; ++r)
    for (int s = 0; s < kSegments; ++s) {
      const auto a = static_cast<uint32_t>(r * kSegments + s);
      const auto b = static_cast<uint32_t>(r * kSegments + (s + 1) % kSegments);
      const auto c = a + kSegments, d = b + kSegments;
      for (uint32_t i : {a, b, d, a, d, c}) mesh->indices.push_back(i);
    }
  return mesh;
}

// Two fighters' worth of body parts: 24 colliders, alternately capsules and meshes, on a ring
// around the origin. With `onBodies`, each fighter is a kinematic body carrying its parts.
void BuildParts(engine::World& world, bool onBodies) {
  auto mesh = PartMesh();
  GameObject* rigs[2] = {world.CreateObject("left"), world.CreateObject("right")};
  for (GameObject* rig : rigs)
    if (onBodies) rig->AddComponent<engine::Rigidbody>()->isKinematic = true;
  for (int i = 0; i < 24; ++i) {
    const float a = glm::radians(15.0f * static_cast<float>(i));
    GameObject* part = world.CreateObject("part", &rigs[i % 2]->transform());
    part->transform().SetPosition(
        {4.0f * std::cos(a), 0.3f * static_cast<float>(i % 5), 4.0f * std::sin(a)});
    part->transform().SetRotation(glm::angleAxis(a, glm::vec3(0, 1, 0)));
    if (i % 2 == 0) {
      auto* capsule = part->AddComponent<engine::CapsuleCollider>();
      capsule->radius = 0.3f;
      capsule->height = 1.2f;
    } else {
      part->AddComponent<engine::MeshCollider>()->SetMesh(mesh);
    }
  }
}

glm::vec3 Direction(int i) {
  const float a = 0.37f * static_cast<float>(i);
  return {std::cos(a), 0.15f * std::sin(3.0f * a), std::sin(a)};
}

void BM_Raycast24Parts(benchmark::State& state) {
  engine::World world;
  BuildParts(world, state.range(0) != 0);
  engine::RaycastHit hit;
  int i = 0, hits = 0;
  for (auto _ : state) {
    hits += Physics::Raycast({0, 0.5f, 0}, Direction(i++), hit, 10.0f) ? 1 : 0;
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit_rate"] = static_cast<double>(hits) / static_cast<double>(i);
  state.SetLabel(state.range(0) != 0 ? "parts on kinematic bodies" : "static parts");
}
BENCHMARK(BM_Raycast24Parts)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

void BM_RaycastBatch64(benchmark::State& state) {
  engine::World world;
  BuildParts(world, true);
  engine::RaycastBatch batch(64);
  int i = 0;
  for (auto _ : state) {
    for (engine::RaycastCommand& c : batch.commands()) c = {{0, 0.5f, 0}, Direction(i++), 10.0f};
    batch.Schedule().Complete();
    benchmark::DoNotOptimize(batch.hits().data());
  }
  state.counters["ns_per_cast"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 64,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RaycastBatch64)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same 64 casts one by one on the main thread, for comparison.
void BM_Raycast64Single(benchmark::State& state) {
  engine::World world;
  BuildParts(world, true);
  engine::RaycastHit hit;
  int i = 0;
  for (auto _ : state)
    for (int k = 0; k < 64; ++k) {
      Physics::Raycast({0, 0.5f, 0}, Direction(i++), hit, 10.0f);
      benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_Raycast64Single)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphere(benchmark::State& state) {
  engine::World world;
  BuildParts(world, true);
  std::vector<engine::Collider*> found;
  size_t total = 0;
  int i = 0;
  for (auto _ : state) {
    const glm::vec3 at = 4.0f * Direction(i++);
    total += Physics::OverlapSphere(at, 0.6f, found);
  }
  state.counters["found_avg"] = static_cast<double>(total) / static_cast<double>(i);
}
BENCHMARK(BM_OverlapSphere)->Unit(benchmark::kNanosecond);

// One fixed step with a pile of dynamic bodies on the ground (after they have settled), with the
// 24 kinematic body parts standing by. The second argument picks the path: 1 what the game runs,
// 0 the reference of the same run with every saving switched off (every body awake,
// listeners looked up per contact, a whole sync after the step). The third is the frames let run
// first.
constexpr glm::vec2 kPiles[16] = {{0, 0},  {-8, 0},    {8, 0},   {0, -8},  {0, 8},  {-8, -8},
                                  {8, -8}, {-8, 8},    {8, 8},   {-16, 0}, {16, 0}, {0, -16},
                                  {0, 16}, {-16, -16}, {16, 16}, {-16, 16}};

// Bodies below the floor: they rolled off its edge and fall for good, awake all the while.
int Falling(const btCollisionObjectArray& objects) {
  int falling = 0;
  for (int i = 0; i < objects.size(); ++i)
    if (!objects[i]->isStaticOrKinematicObject() &&
        objects[i]->getWorldTransform().getOrigin().y() < -1.0f)
      ++falling;
  return falling;
}

// The piles keep changing long after they are built (a ball rolls off, a box topples and wakes its
// neighbours), so each side steps the same fixed window of frames after its settling: the time of a
// step then measures the same stretch of the simulation in every repetition.
constexpr int kMeasuredSteps = 600;

void BM_StepPile(benchmark::State& state) {
  engine::World world;
  engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
  engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
  if (state.range(1) == 0) {
    Physics::Get().scene().SetOptions(
        {.sleeping = false, .cachedListeners = false, .narrowResync = false});
  }
  BuildParts(world, true);
  GameObject* ground = world.CreateObject("ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->size = {40, 1, 40};
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    // Piles of 50, each five wide, two deep and five high, eight metres apart: the first in the
    // middle of the ring of parts, the others around it.
    const int pile = i / 50, k = i % 50;
    const glm::vec2 at = kPiles[pile % 16];
    GameObject* o = world.CreateObject("crate");
    o->transform().SetPosition({0.8f * static_cast<float>(k % 5) - 1.6f + at.x,
                                0.5f + 1.1f * static_cast<float>(k / 10),
                                0.8f * static_cast<float>((k / 5) % 2) + at.y});
    if (i % 2 == 0) {
      o->AddComponent<engine::BoxCollider>()->size = glm::vec3(0.6f);
    } else {
      o->AddComponent<engine::SphereCollider>()->radius = 0.3f;
    }
    o->AddComponent<engine::Rigidbody>();
  }
  // Ten seconds settle the boxes; spheres that rolled off the pile keep rolling (nothing stops a
  // ball on a flat floor) until, after thirty, they have rolled off the floor's edge.
  world.StepFrames(static_cast<int>(state.range(2)));
  int awake = 0;
  auto& objects = Physics::Get().scene().world().getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i)
    if (objects[i]->isActive() && !objects[i]->isStaticOrKinematicObject()) ++awake;
  state.counters["awake"] = awake;
  state.counters["falling"] = Falling(objects);
  for (auto _ : state) world.Step();
  state.counters["us_per_body"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetLabel(state.range(1) != 0 ? "game path" : "reference path");
  Physics::Get().scene().SetOptions({});
}
BENCHMARK(BM_StepPile)
    ->Args({50, 0, 600})
    ->Args({50, 1, 600})
    ->Args({50, 0, 1800})
    ->Args({50, 1, 1800})
    ->Args({200, 0, 1800})
    ->Args({200, 1, 1800})
    ->Args({800, 0, 1800})
    ->Args({800, 1, 1800})
    ->Iterations(kMeasuredSteps)
    ->Unit(benchmark::kMicrosecond);

// The same piles in Bullet alone, without our layer: the lower bound of BM_StepPile's work, for
// the ratio of the two at each size. Bodies are built as the layer builds them (a compound of
// one shape, the same mass, inertia, damping, friction and sleeping thresholds), the body parts
// as 24 kinematic capsules and meshes on the same ring.
class PlainPile {
 public:
  explicit PlainPile(int count)
      : dispatcher_(&config_),
        world_(&dispatcher_, &broadphase_, &solver_, &config_),
        mesh_(PartMesh()),
        triangles_(static_cast<int>(mesh_->indices.size() / 3),
                   reinterpret_cast<int*>(const_cast<uint32_t*>(mesh_->indices.data())),
                   3 * static_cast<int>(sizeof(uint32_t)),
                   static_cast<int>(mesh_->positions.size()),
                   const_cast<float*>(&mesh_->positions[0].x), static_cast<int>(sizeof(glm::vec3))),
        meshShape_(&triangles_, true) {
    world_.setGravity({0, -9.81f, 0});
    Add(&groundShape_, 0.0f, {0, -0.5f, 0}, btQuaternion::getIdentity(), 1, -1);
    for (int i = 0; i < 24; ++i) {
      const float a = glm::radians(15.0f * static_cast<float>(i));
      btCollisionShape* shape = i % 2 == 0 ? static_cast<btCollisionShape*>(&capsuleShape_)
                                           : static_cast<btCollisionShape*>(&meshShape_);
      btRigidBody* part = Add(
          shape, 0.0f, {4.0f * std::cos(a), 0.3f * static_cast<float>(i % 5), 4.0f * std::sin(a)},
          btQuaternion(btVector3(0, 1, 0), a), 2, 4);
      part->setCollisionFlags(part->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    const float damping = 1.0f - std::pow(1.0f + 0.05f / 60.0f, -60.0f);
    for (int i = 0; i < count; ++i) {
      const int pile = i / 50, k = i % 50;
      const glm::vec2 at = kPiles[pile % 16];
      auto compound = std::make_unique<btCompoundShape>(false, 1);
      compound->addChildShape(btTransform::getIdentity(),
                              i % 2 == 0 ? static_cast<btCollisionShape*>(&boxShape_)
                                         : static_cast<btCollisionShape*>(&sphereShape_));
      btRigidBody* body = Add(
          compound.get(), 1.0f,
          {0.8f * static_cast<float>(k % 5) - 1.6f + at.x, 0.5f + 1.1f * static_cast<float>(k / 10),
           0.8f * static_cast<float>((k / 5) % 2) + at.y},
          btQuaternion::getIdentity(), 4, -1);
      body->setDamping(0.0f, damping);
      body->setSleepingThresholds(0.1f, 0.3f);
      compounds_.push_back(std::move(compound));
    }
  }
  PlainPile(const PlainPile&) = delete;
  PlainPile& operator=(const PlainPile&) = delete;
  ~PlainPile() {
    for (auto& b : bodies_) world_.removeRigidBody(b.get());
  }

  void Step() { world_.stepSimulation(1.0f / 60.0f, 0); }
  [[nodiscard]] int Falling() const { return ::Falling(world_.getCollisionObjectArray()); }
  [[nodiscard]] int Awake() const {
    int awake = 0;
    for (const auto& b : bodies_)
      if (b->isActive() && !b->isStaticOrKinematicObject()) ++awake;
    return awake;
  }

 private:
  btRigidBody* Add(btCollisionShape* shape, float mass, const btVector3& at,
                   const btQuaternion& rotation, int group, int mask) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = btTransform(rotation, at);
    info.m_friction = 0.6f;
    auto body = std::make_unique<btRigidBody>(info);
    world_.addRigidBody(body.get(), group, mask);
    bodies_.push_back(std::move(body));
    return bodies_.back().get();
  }

  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  std::shared_ptr<const engine::CollisionMesh> mesh_;
  btTriangleIndexVertexArray triangles_;
  btBvhTriangleMeshShape meshShape_;
  btBoxShape groundShape_{btVector3(20, 0.5f, 20)};
  btCapsuleShape capsuleShape_{0.3f, 1.2f};
  btBoxShape boxShape_{btVector3(0.3f, 0.3f, 0.3f)};
  btSphereShape sphereShape_{0.3f};
  std::vector<std::unique_ptr<btCompoundShape>> compounds_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

void BM_StepPilePlainBullet(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  PlainPile pile(count);
  for (int i = 0; i < static_cast<int>(state.range(1)); ++i) pile.Step();
  state.counters["awake"] = pile.Awake();
  state.counters["falling"] = pile.Falling();
  for (auto _ : state) pile.Step();
  state.counters["us_per_body"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StepPilePlainBullet)
    ->Args({50, 1800})
    ->Args({200, 1800})
    ->Args({800, 1800})
    ->Iterations(kMeasuredSteps)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
