/*
 * Runs the physics world in fixed steps of 1/60 s and checks how rigidbodies move and how their
 * motion reaches the transforms. A typical test sets up bodies, changes them by flags, forces or
 * transform writes, steps the world and compares the outcome with values worked out by hand.
 * Continuous forces wait for the next step while impulses show in velocity() at once, so the order
 * of calls and steps matters. The last part builds the same pile of crates twice in separate
 * worlds and expects identical results.
 */
#include "engine/physics/rigidbody.h"

#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::Rigidbody;
using engine::RigidbodyConstraints;

TEST_F(PhysicsTest, ABodyFallsUnderGravityAndItsTransformFollows) {
  Rigidbody* ball = Ball("ball", {0, 10, 0});
  world.StepFrames(60);
  // Sixty steps of 9.81/60 m/s each; the position sums the velocities (semi-implicit Euler).
  EXPECT_NEAR(ball->velocity().y, -9.81f, 1e-3f);
  // 60 * 61 / 2 = 1830 sums the step numbers 1 to 60, so the fall is 9.81 / 3600 * 1830 = 4.987 m.
  // The continuous formula g * t * t / 2 would give 4.905, well outside the tolerance.
  const float fallen = 9.81f / 3600.0f * (60.0f * 61.0f / 2.0f);
  EXPECT_NEAR(ball->transform().position().y, 10.0f - fallen, 1e-3f);
  EXPECT_EQ(ball->position(), ball->transform().position());
  EXPECT_NEAR(ball->transform().position().x, 0.0f, 1e-6f);
}

TEST_F(PhysicsTest, KinematicAndGravityFreeBodiesStayPut) {
  Rigidbody* kinematic = Ball("kinematic", {0, 10, 0});
  kinematic->isKinematic = true;
  Rigidbody* floating = Ball("floating", {5, 10, 0});
  floating->useGravity = false;
  Rigidbody* frozen = Ball("frozen", {10, 10, 0});
  frozen->constraints = RigidbodyConstraints::FreezePositionY;
  world.AdvanceSeconds(1.0f);
  EXPECT_EQ(kinematic->transform().position(), glm::vec3(0, 10, 0));
  EXPECT_EQ(floating->transform().position(), glm::vec3(5, 10, 0));
  EXPECT_NEAR(frozen->transform().position().y, 10.0f, 1e-5f);
  kinematic->AddForce({0, 100, 0}, ForceMode::VelocityChange);  // ignored
  world.Step();
  EXPECT_EQ(kinematic->transform().position(), glm::vec3(0, 10, 0));
}

struct ForceCase {
  const char* name;
  ForceMode mode;
  glm::vec3 force;
  glm::vec3 velocityNow;        // right after the call
  glm::vec3 velocityAfterStep;  // after one fixed step
};

class Forces : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

// Mass 2, no gravity, one step of 1/60 s.
INSTANTIATE_TEST_SUITE_P(
    Modes, Forces,
    ::testing::Values(
        ForceCase{"Impulse", ForceMode::Impulse, {4, 0, 0}, {2, 0, 0}, {2, 0, 0}},
        ForceCase{"VelocityChange", ForceMode::VelocityChange, {4, 0, 0}, {4, 0, 0}, {4, 0, 0}},
        ForceCase{"Force", ForceMode::Force, {0, 120, 0}, {0, 0, 0}, {0, 1, 0}},
        ForceCase{"Acceleration", ForceMode::Acceleration, {0, 0, 60}, {0, 0, 0}, {0, 0, 1}}),
    CaseName);

// With mass 2 an impulse of 4 adds 4 / 2 = 2 m/s at once, and VelocityChange adds 4 whatever the
// mass. Force gives 120 / 2 / 60 = 1 m/s and Acceleration 60 / 60 = 1 m/s, both visible after the
// step and not before.
TEST_P(Forces, ChangeTheVelocityByTheirMode) {
  Rigidbody* body = Ball("body", {0, 0, 0});
  body->mass = 2.0f;
  body->useGravity = false;
  body->angularDrag = 0.0f;
  body->AddForce(GetParam().force, GetParam().mode);
  const glm::vec3 now = body->velocity();
  EXPECT_NEAR(glm::length(now - GetParam().velocityNow), 0.0f, 1e-5f);
  world.Step();
  EXPECT_NEAR(glm::length(body->velocity() - GetParam().velocityAfterStep), 0.0f, 1e-4f);
  world.Step();  // forces last one step only
  EXPECT_NEAR(glm::length(body->velocity() - GetParam().velocityAfterStep), 0.0f, 1e-4f);
}

TEST_F(PhysicsTest, ForceOffCentreSpinsUnlessRotationIsFrozen) {
  Rigidbody* free = Ball("free", {0, 0, 0});
  Rigidbody* locked = Ball("locked", {5, 0, 0});
  for (Rigidbody* b : {free, locked}) b->useGravity = false;
  locked->constraints = RigidbodyConstraints::FreezeRotation;
  // The point is in world space, half a unit above the centre, so the impulse along z gives a spin
  // about x. The locked body gets the same offset from its own centre at x = 5.
  free->AddForceAtPosition({0, 0, 1}, {0, 0.5f, 0}, ForceMode::Impulse);
  locked->AddForceAtPosition({0, 0, 1}, {5, 0.5f, 0}, ForceMode::Impulse);
  world.Step();
  EXPECT_GT(glm::length(free->angularVelocity()), 0.1f);
  EXPECT_EQ(locked->angularVelocity(), glm::vec3(0.0f));
  EXPECT_NEAR(locked->velocity().z, 1.0f, 1e-5f);
}

TEST_F(PhysicsTest, DragSlowsAsDesignersExpect) {
  Rigidbody* body = Ball("body", {0, 0, 0});
  body->useGravity = false;
  body->drag = 3.0f;
  body->SetVelocity({6, 0, 0});
  world.Step();
  // Drag divides the velocity by 1 + drag * dt: 6 / 1.05 = 5.714. Multiplying by 1 - drag * dt
  // would give 5.7 and fail the tolerance.
  EXPECT_NEAR(body->velocity().x, 6.0f / (1.0f + 3.0f / 60.0f), 1e-3f);
}

TEST_F(PhysicsTest, AKinematicBodyMovedByCodeHasAVelocityAndPushesDynamicOnes) {
  Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* pusher = Object("pusher", {-3, 0.5f, 0});
  pusher->AddComponent<engine::BoxCollider>();
  auto* kinematic = pusher->AddComponent<Rigidbody>();
  kinematic->isKinematic = true;
  Rigidbody* crate = Ball("crate", {0, 0.5f, 0});
  world.AdvanceSeconds(0.5f);
  for (int i = 0; i < 60; ++i) {
    // 0.05 m per step of 1/60 s is 3 m/s, and 60 steps carry the pusher from x = -3 to 0. Each
    // target builds on the position reached by the step before.
    kinematic->MovePosition(kinematic->position() + glm::vec3(0.05f, 0, 0));  // 3 m/s
    world.Step();
  }
  EXPECT_NEAR(kinematic->velocity().x, 3.0f, 1e-2f);
  EXPECT_NEAR(pusher->transform().position().x, 0.0f, 1e-3f);
  EXPECT_GT(crate->transform().position().x, 0.9f);  // pushed ahead
}

TEST_F(PhysicsTest, SettingTheTransformOfADynamicBodyTeleportsIt) {
  Rigidbody* ball = Ball("ball", {0, 10, 0});
  world.StepFrames(10);
  const glm::vec3 velocity = ball->velocity();
  // The write moves the body and leaves its velocity alone. One more step then drops it by about
  // 11 * 9.81 / 3600 = 0.03 m, so y ends just under 20.
  ball->transform().SetPosition({5, 20, 0});
  world.Step();
  EXPECT_NEAR(ball->transform().position().x, 5.0f, 1e-5f);
  EXPECT_LT(ball->transform().position().y, 20.0f);
  EXPECT_GT(ball->transform().position().y, 19.0f);
  EXPECT_LT(ball->velocity().y, velocity.y);  // kept falling faster
}

TEST_F(PhysicsTest, SwitchingFromKinematicToSimulatedAndBack) {
  Rigidbody* ball = Ball("ball", {0, 10, 0});
  ball->isKinematic = true;
  world.StepFrames(30);
  EXPECT_EQ(ball->transform().position().y, 10.0f);
  ball->isKinematic = false;
  ball->AddForce({0, 0, 2}, ForceMode::VelocityChange);  // sees the switch at once
  world.StepFrames(30);
  EXPECT_LT(ball->transform().position().y, 9.0f);
  EXPECT_NEAR(ball->transform().position().z, 1.0f, 1e-3f);
  ball->isKinematic = true;
  const glm::vec3 held = ball->transform().position();
  world.StepFrames(30);
  EXPECT_EQ(ball->transform().position(), held);
}

TEST_F(PhysicsTest, CentreOfMassIsTheWeightedCentreOfTheColliders) {
  GameObject* o = Object("dumbbell", {0, 5, 0});
  auto* body = o->AddComponent<Rigidbody>();
  GameObject* big = world.CreateObject("big", &o->transform());
  big->transform().SetLocalPosition({1, 0, 0});
  big->AddComponent<engine::SphereCollider>()->radius = 1.0f;  // 8 times the volume
  GameObject* small = world.CreateObject("small", &o->transform());
  small->transform().SetLocalPosition({-1, 0, 0});
  small->AddComponent<engine::SphereCollider>()->radius = 0.5f;
  // Volume grows with the cube of the radius, so the weights are 8 and 1 and the centre lies at (8
  // * 1 + 1 * -1) / 9 = 0.778. position() still reports the object's origin, not this centre.
  EXPECT_NEAR(body->centerOfMass().x, (8.0f - 1.0f) / 9.0f, 1e-4f);
  EXPECT_NEAR(body->worldCenterOfMass().x, 7.0f / 9.0f, 1e-4f);
  EXPECT_EQ(body->position(), glm::vec3(0, 5, 0));
}

TEST_F(PhysicsTest, AChildBodyIsWrittenBackAfterItsParent) {
  Rigidbody* parent = Ball("parent", {0, 10, 0});
  GameObject* child = world.CreateObject("child", &parent->transform());
  child->transform().SetLocalPosition({3, 0, 0});
  child->AddComponent<engine::SphereCollider>();
  auto* childBody = child->AddComponent<Rigidbody>();
  childBody->useGravity = false;
  world.StepFrames(30);
  // The parent fell; the child, without gravity, stayed where the simulation has it.
  EXPECT_LT(parent->transform().position().y, 9.0f);
  // Moving a parent transform carries its children along, so the child's own pose has to be
  // written after the parent's; otherwise the parent's fall of about 1.27 m would drag it down.
  EXPECT_NEAR(child->transform().position().y, 10.0f, 1e-4f);
  EXPECT_NEAR(child->transform().position().x, 3.0f, 1e-4f);
}

// Runs a small pile-up and returns where everything ended.
std::vector<glm::vec3> PileUp() {
  // No fixture is used here, so the function owns its world and sets both time steps itself. A new
  // world per call keeps the first run's bodies out of the second.
  engine::World world;
  engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
  engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
  GameObject* ground = world.CreateObject("ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->size = {10, 1, 10};
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 12; ++i) {
    GameObject* o = world.CreateObject("crate");
    o->transform().SetPosition({0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * i, 0.1f * i});
    o->transform().SetEulerAngles({10.0f * i, 20.0f * i, 0});
    o->AddComponent<engine::BoxCollider>();
    bodies.push_back(o->AddComponent<Rigidbody>());
  }
  world.AdvanceSeconds(3.0f);
  std::vector<glm::vec3> out;
  for (Rigidbody* b : bodies) out.push_back(b->transform().position());
  return out;
}

TEST(PhysicsDeterminism, TheSameScenePlaysOutTheSameWay) {
  const std::vector<glm::vec3> first = PileUp();
  const std::vector<glm::vec3> second = PileUp();
  EXPECT_EQ(first, second);
  float spread = 0.0f;
  for (const glm::vec3& p : first) spread = std::max(spread, glm::length(glm::vec2(p.x, p.z)));
  EXPECT_GT(spread, 0.2f);  // the crates did tumble
}

}  // namespace
}  // namespace physics_test
