// Bodies at rest are let sleep; whatever takes their support away, pushes them or changes the rules
// they move by must wake them, or they would hang in the air.

#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/fixed_joint.h"
#include "engine/physics/physics_scene.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::Physics;
using engine::Rigidbody;

// Dynamic bodies Bullet simulates this step.
int AwakeBodies() {
  // Counts the bodies in Bullet's own object list. Static and kinematic objects are skipped
  // because they can stay flagged active without being simulated, so zero means that no dynamic
  // body is awake.
  const auto& objects = Physics::Get().scene().world().getCollisionObjectArray();
  int awake = 0;
  for (int i = 0; i < objects.size(); ++i)
    if (objects[i]->isActive() && !objects[i]->isStaticOrKinematicObject()) ++awake;
  return awake;
}

// A crate resting on a floor long enough to fall asleep.
class Resting : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    crate = Box("crate", {0, 0.5f, 0})->gameObject().AddComponent<Rigidbody>();
    world.AdvanceSeconds(5.0f);
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
    // sleeping crate. The floor's top is at -0.5 + 0.5 = 0, hence the rest height of 0.5.
    ASSERT_EQ(AwakeBodies(), 0) << "the crate should have fallen asleep on the floor";
    ASSERT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
  }
  [[nodiscard]] float Height() const { return crate->transform().position().y; }

  engine::BoxCollider* floor = nullptr;
  Rigidbody* crate = nullptr;
};

// One row of the table: apply changes the scene around the sleeping crate, and maxHeightAfter
// bounds where it ends. A value above 50 marks the case where the crate must rise instead.
struct Disturbance {
  const char* name;
  std::function<void(Resting&, engine::World&, engine::BoxCollider&, Rigidbody&)> apply;
  float maxHeightAfter;  // the crate is below this a second later
};

class RestingDisturbed : public Resting, public ::testing::WithParamInterface<Disturbance> {};

INSTANTIATE_TEST_SUITE_P(
    Sleep, RestingDisturbed,
    ::testing::Values(Disturbance{"FloorMovedAway",
                                  [](Resting&, engine::World&, engine::BoxCollider& f, Rigidbody&) {
                                    f.transform().SetPosition({30, -0.5f, 0});
                                  },
                                  -1.0f},
                      Disturbance{"FloorLowered",
                                  [](Resting&, engine::World&, engine::BoxCollider& f, Rigidbody&) {
                                    // The floor's top drops from 0 to -2, so the crate lands with
                                    // its centre at -1.5, under the limit of -1.
                                    f.transform().SetPosition({0, -2.5f, 0});
                                  },
                                  -1.0f},
                      Disturbance{"FloorDisabled",
                                  [](Resting&, engine::World&, engine::BoxCollider& f, Rigidbody&) {
                                    f.SetEnabled(false);
                                  },
                                  -1.0f},
                      Disturbance{"FloorDestroyed",
                                  [](Resting&, engine::World& w, engine::BoxCollider& f,
                                     Rigidbody&) { w.Destroy(&f.gameObject()); },
                                  -1.0f},
                      Disturbance{"FloorShrunkToAStrip",
                                  [](Resting&, engine::World&, engine::BoxCollider& f, Rigidbody&) {
                                    // The strip covers z from 2.95 to 3.05 while the crate stands
                                    // at z = 0, so nothing is left beneath it.
                                    f.size = {10, 1, 0.1f};
                                    f.transform().SetPosition({0, -0.5f, 3});
                                  },
                                  -1.0f},
                      Disturbance{"GravityReversed",
                                  [](Resting&, engine::World&, engine::BoxCollider&, Rigidbody&) {
                                    // Gravity is set for the physics as a whole through a static
                                    // call; the crate itself is not touched, so the change of
                                    // gravity has to do the waking.
                                    Physics::SetGravity({0, 9.81f, 0});
                                  },
                                  100.0f},
                      Disturbance{"LayersNoLongerCollide",
                                  [](Resting&, engine::World&, engine::BoxCollider&, Rigidbody& c) {
                                    c.gameObject().SetLayer(8);
                                    Physics::IgnoreLayerCollision(0, 8);
                                  },
                                  -1.0f},
                      Disturbance{"CrateMadeLighterStillRests",
                                  [](Resting&, engine::World&, engine::BoxCollider&, Rigidbody& c) {
                                    c.mass = 0.5f;
                                  },
                                  0.6f}),
    CaseName);

TEST_P(RestingDisturbed, WakesTheCrate) {
  GetParam().apply(*this, world, *floor, *crate);
  world.AdvanceSeconds(1.0f);
  if (GetParam().maxHeightAfter > 50.0f) {
    EXPECT_GT(Height(), 1.0f) << "pulled up by the reversed gravity";
  } else {
    EXPECT_LT(Height(), GetParam().maxHeightAfter);
  }
  // The checks above are non-fatal, so this line runs even when one fails and the reversed gravity
  // does not reach later tests.
  Physics::SetGravity({0, -9.81f, 0});
}

TEST_F(Resting, APushOrAMoveByCodeWakesIt) {
  crate->AddForce({3, 0, 0}, engine::ForceMode::VelocityChange);
  world.AdvanceSeconds(0.5f);
  EXPECT_GT(crate->transform().position().x, 0.3f);

  world.AdvanceSeconds(5.0f);  // asleep again where it slid to
  ASSERT_EQ(AwakeBodies(), 0);
  // From y = 3 the crate falls 2.5 m to rest at 0.5, which takes about 0.71 s and fits in the
  // second that follows.
  crate->transform().SetPosition({0, 3, 0});
  world.AdvanceSeconds(1.0f);
  EXPECT_NEAR(Height(), 0.5f, 0.05f) << "dropped from where it was put, back onto the floor";
  EXPECT_NEAR(crate->transform().position().x, 0.0f, 0.05f);
}

TEST_F(Resting, ACrateOnTopWakesWhenTheOneBelowIsTakenAway) {
  crate->transform().SetPosition({0, 1.5f, 0});  // wakes the crate; a second goes under it
  Rigidbody* below = Box("below", {0, 0.5f, 0})->gameObject().AddComponent<Rigidbody>();
  world.AdvanceSeconds(5.0f);
  ASSERT_EQ(AwakeBodies(), 0);
  ASSERT_NEAR(Height(), 1.5f, 0.05f);
  world.Destroy(&below->gameObject());
  world.AdvanceSeconds(1.0f);
  EXPECT_NEAR(Height(), 0.5f, 0.05f);
}

TEST_F(Resting, AKinematicPlatformPulledAwayDropsWhatLiesOnIt) {
  crate->transform().SetPosition({0, 3.0f, 0});
  GameObject* platform = Object("platform", {0, 2.0f, 0});
  platform->AddComponent<engine::BoxCollider>()->size = {2, 1, 2};
  platform->AddComponent<Rigidbody>()->isKinematic = true;
  // The platform's top is at 2 + 0.5 = 2.5, so the crate rests on it at 3. AwakeBodies leaves the
  // kinematic platform out of its count.
  world.AdvanceSeconds(5.0f);
  ASSERT_EQ(AwakeBodies(), 0);
  ASSERT_NEAR(Height(), 3.0f, 0.05f);
  platform->transform().SetPosition({20, 2.0f, 0});  // in one jump, with no motion in between
  world.AdvanceSeconds(1.0f);
  EXPECT_NEAR(Height(), 0.5f, 0.05f);
}

TEST_F(Resting, AJointLetGoWakesItsBody) {
  // A crate hung in the air by a joint to the world sleeps there, and falls once the joint goes.
  GameObject* hung = Object("hung", {5, 4, 0});
  hung->AddComponent<engine::BoxCollider>();
  hung->AddComponent<Rigidbody>();
  auto* joint = hung->AddComponent<engine::FixedJoint>();
  world.AdvanceSeconds(5.0f);
  ASSERT_EQ(AwakeBodies(), 0);
  ASSERT_NEAR(hung->transform().position().y, 4.0f, 0.05f);
  // Just the joint component goes; the body and its collider stay. A free fall from 4 covers 4.9 m
  // in a second, so the crate is under 1 even if the floor's edge at x = 5 catches it.
  world.Destroy(joint);
  world.AdvanceSeconds(1.0f);
  EXPECT_LT(hung->transform().position().y, 1.0f);
}

TEST_F(Resting, ASleepingCrateStillReportsItsContact) {
  EventLog* log = Listen(&crate->gameObject(), "crate");
  world.AdvanceSeconds(1.0f);
  // A second holds 60 steps and so about 60 stay calls; 55 leaves room for a few missed at the
  // ends.
  EXPECT_GE(log->stays, 55) << "a resting pair keeps its stay calls while the crate sleeps";
}

// Keeps the contacts of the last stay call.
class StayContacts : public engine::Behaviour<StayContacts>, public engine::PhysicsListener {
 public:
  // Each call replaces the stored contacts, so last describes one pair from the latest call and
  // not a history.
  void OnCollisionStay(const engine::Collision& c) override { last = c.contacts; }
  std::vector<engine::ContactPoint> last;
};

TEST_F(Resting, ASleepingCrateReportsWhereItRestsNowNotWhereItOnceDid) {
  auto* stay = crate->gameObject().AddComponent<StayContacts>();
  world.Step();
  ASSERT_FALSE(stay->last.empty());
  for (const auto& c : stay->last) EXPECT_NEAR(c.point.x, 0.0f, 0.6f);
  crate->AddForce({3, 0, 0}, engine::ForceMode::VelocityChange);
  world.AdvanceSeconds(5.0f);  // slid, and asleep again
  ASSERT_EQ(AwakeBodies(), 0);
  const float x = crate->transform().position().x;
  ASSERT_GT(x, 0.5f);
  // Clearing first proves that the contacts read below come from the one step taken while asleep,
  // not from the slide.
  stay->last.clear();
  world.Step();
  ASSERT_FALSE(stay->last.empty());
  for (const auto& c : stay->last) {
    EXPECT_NEAR(c.point.x, x, 0.6f);
    // The contacts lie on the floor's top at y = 0, and their normal points up towards the crate.
    EXPECT_NEAR(c.point.y, 0.0f, 0.05f);
    EXPECT_GT(c.normal.y, 0.99f);
  }
}

}  // namespace
}  // namespace physics_test
