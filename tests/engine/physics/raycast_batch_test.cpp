/*
 * Compares raycasts run as a batch job with the same rays cast one at a time through
 * Physics::Raycast. The fixture builds one scene of colliders; a test fills the batch's commands,
 * schedules a job, waits on its handle and then reads the hits by the same index as the commands.
 * Further tests look at reuse of the buffers over frames, at a collider destroyed between
 * scheduling and reading, and at a batch of size zero.
 */
#include "engine/physics/raycast_batch.h"

#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::Physics;
using engine::RaycastBatch;

// A ring of mixed colliders around the origin, some on kinematic bodies, one a trigger.
class BatchTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    // The fixed seed makes the heights here, and the rays Fill draws afterwards from the same
    // generator, repeat from run to run.
    engine::Random::InitState(7);
    for (int i = 0; i < 24; ++i) {
      const float a = glm::radians(15.0f * static_cast<float>(i));
      const glm::vec3 at(6.0f * std::cos(a), engine::Random::Range(-0.3f, 0.3f),
                         6.0f * std::sin(a));
      GameObject* o = Object("c" + std::to_string(i), at);
      o->transform().SetRotation(glm::angleAxis(a, glm::vec3(0, 1, 0)));
      engine::Collider* collider = nullptr;
      if (i % 3 == 0) {
        auto* capsule = o->AddComponent<engine::CapsuleCollider>();
        capsule->direction = i % 2;
        collider = capsule;
      } else if (i % 3 == 1) {
        auto* sphere = o->AddComponent<engine::SphereCollider>();
        sphere->radius = 0.8f;
        collider = sphere;
      } else {
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->size = {1.5f, 2, 0.5f};
        collider = box;
      }
      collider->isTrigger = i == 5;
      if (i % 4 == 0) o->AddComponent<engine::Rigidbody>()->isKinematic = true;
    }
  }

  static void Fill(RaycastBatch& batch) {
    for (engine::RaycastCommand& c : batch.commands()) {
      c.from = {engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                engine::Random::Range(-1.0f, 1.0f)};
      const float a = engine::Random::Range(0.0f, 6.2831853f);
      c.direction = {std::cos(a), engine::Random::Range(-0.2f, 0.2f), std::sin(a)};
      // The ring has a radius of 6 and rays start near its centre, so lengths from 4 to 12 give
      // both rays that stop short and rays that can reach it.
      c.distance = engine::Random::Range(4.0f, 12.0f);
    }
  }
};

TEST_F(BatchTest, BatchedCastsGiveTheSameHitsAsSingleCasts) {
  RaycastBatch batch(64);
  Fill(batch);
  // Three commands get special settings: 3 ignores triggers, 4 has a mask without layers and 5 has
  // no direction. The last two must report no hit, as checked at the end.
  batch.commands()[3].queryTriggerInteraction = engine::QueryTriggerInteraction::Ignore;
  batch.commands()[4].layerMask = 0;
  batch.commands()[5].direction = glm::vec3(0.0f);
  engine::JobHandle job = batch.Schedule(4);
  job.Complete();
  EXPECT_TRUE(job.IsCompleted());
  job.Complete();  // a second wait is harmless

  int hits = 0;
  ASSERT_EQ(batch.hits().size(), 64u);
  for (size_t i = 0; i < 64; ++i) {
    const engine::RaycastCommand& c = batch.commands()[i];
    const engine::RaycastHitData& h = batch.hits()[i];
    engine::RaycastHit single;
    const bool found = Physics::Raycast(c.from, c.direction, single, c.distance, c.layerMask,
                                        c.queryTriggerInteraction);
    SCOPED_TRACE(i);
    ASSERT_EQ(h.hit(), found);
    if (!found) continue;
    ++hits;
    EXPECT_EQ(h.collider(), single.collider());
    // Distances, points and normals are compared exactly, so the batch has to arrive at the very
    // same floats as a single cast.
    EXPECT_EQ(h.distance, single.distance);
    EXPECT_EQ(h.point, single.point);
    EXPECT_EQ(h.normal, single.normal);
  }
  EXPECT_GT(hits, 16);  // the scene is dense enough for the comparison to mean something
  EXPECT_FALSE(batch.hits()[4].hit());
  EXPECT_FALSE(batch.hits()[5].hit());
}

TEST_F(BatchTest, BuffersAreReusedAcrossFrames) {
  RaycastBatch batch(64);
  const engine::RaycastHitData* storage = batch.hits().data();
  for (int frame = 0; frame < 3; ++frame) {
    Fill(batch);
    batch.Schedule().Complete();
    world.Step();
  }
  // The data pointer taken before the first frame still holds, so scheduling did not reallocate
  // the hit buffer.
  EXPECT_EQ(batch.hits().data(), storage);
}

TEST_F(BatchTest, AColliderDestroyedBeforeTheHitIsReadResolvesToNull) {
  RaycastBatch batch(2);
  batch.commands()[0] = {{0, 0, 0}, {1, 0, 0}, 20.0f};   // towards c0
  batch.commands()[1] = {{0, 0, 0}, {-1, 0, 0}, 20.0f};  // towards c12
  engine::JobHandle job = batch.Schedule();
  GameObject* target = nullptr;
  world.ForEachLoadedObject([&](GameObject& o) {
    if (o.name() == "c0") target = &o;
  });
  ASSERT_NE(target, nullptr);
  world.Destroy(target);
  world.Step();  // destruction at the end of the frame; the step completes the batch first
  job.Complete();
  ASSERT_TRUE(batch.hits()[0].hit());
  // hit() stays true after the collider is gone, so a reader must check collider() for null
  // separately before using it.
  EXPECT_EQ(batch.hits()[0].collider(), nullptr);
  ASSERT_NE(batch.hits()[1].collider(), nullptr);
  EXPECT_EQ(batch.hits()[1].collider()->name(), "c12");
}

TEST_F(BatchTest, AnEmptyBatchCompletesAtOnce) {
  RaycastBatch batch(0);
  engine::JobHandle job = batch.Schedule();
  job.Complete();
  EXPECT_TRUE(batch.hits().empty());
}

}  // namespace
}  // namespace physics_test
