/*
 * Runs particle systems inside a stepped world and checks emission, lifetime, motion and stopping.
 * Particles come from the rate, from timed bursts or from direct Emit calls, then age and move as
 * the world steps. Frames last 1/60 s, so the frame counts below are times in disguise. Playing
 * and emitting are separate states: a system can stop emitting and still play while old particles
 * live.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/render_service.h"
#include "engine/time/time.h"

using engine::ParticleSystem;
using engine::World;

namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  // A system that emits nothing by itself until a test configures it.
  ParticleSystem* MakeSystem(glm::vec3 position = {0, 0, 0}) {
    auto* o = world.CreateObject("fx");
    o->transform().SetPosition(position);
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->rateOverTime = 0;
    // Zero radius and zero angle remove the random spread: particles start at the object's
    // position and fly straight along +Z, which makes exact positions testable.
    ps->shapeRadius = 0;
    ps->shapeAngle = 0;
    return ps;
  }
  World world;  // 1/60 s frames
};

TEST_F(ParticleSystemTest, BurstParticlesDieAtTheEndOfTheirLifetime) {
  ParticleSystem* ps = MakeSystem();
  ps->bursts = {{0.0f, 5}};
  ps->startLifetime = 0.25f;
  ps->looping = false;
  ps->duration = 1.0f;
  EXPECT_TRUE(ps->isPlaying());  // playOnAwake
  world.Step();
  EXPECT_EQ(ps->particleCount(), 5);
  world.StepFrames(9);  // 0.15 s old
  EXPECT_EQ(ps->particleCount(), 5);
  world.StepFrames(10);  // 0.32 s old
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying());  // the cycle of a second is still running
  // 70 frames are about 1.17 s, past the one-second cycle. With looping off and no particle alive,
  // the system ends by itself.
  world.StepFrames(50);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
}

TEST_F(ParticleSystemTest, RateAndLifetimeSetASteadyCount) {
  ParticleSystem* ps = MakeSystem();
  ps->rateOverTime = 60;
  ps->startLifetime = 0.5f;
  world.StepFrames(10);
  // One particle per frame for 10 frames. The tolerance of 1 absorbs rounding on whether a
  // particle falls on this side of a frame boundary.
  EXPECT_NEAR(ps->particleCount(), 10, 1);
  world.StepFrames(110);
  EXPECT_NEAR(ps->particleCount(), 30, 1);  // 60 per second living half a second
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutAndPlayingEndsWithTheLast) {
  ParticleSystem* ps = MakeSystem();
  ps->rateOverTime = 60;
  ps->startLifetime = 0.5f;
  world.StepFrames(20);
  const int alive = ps->particleCount();
  ps->Stop();
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  world.Step();
  // Nothing new may appear after Stop(), but some of the old particles may already have died,
  // hence "at most".
  EXPECT_LE(ps->particleCount(), alive);
  // Half a second is 30 frames, so 41 frames after Stop() outlast even the youngest particle.
  world.StepFrames(40);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());

  ps->Play();
  world.StepFrames(5);
  EXPECT_GT(ps->particleCount(), 0);
  ps->Stop(engine::ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesMoveAlongTheConeInTheirSimulationSpace) {
  for (const auto space :
       {engine::ParticleSimulationSpace::Local, engine::ParticleSimulationSpace::World}) {
    ParticleSystem* ps = MakeSystem({5, 0, 0});
    ps->simulationSpace = space;
    ps->startSpeed = 2.0f;
    ps->Emit(1);
    world.StepFrames(30);  // half a second
    ASSERT_EQ(ps->particleCount(), 1);
    const glm::vec3 p = ps->particles()[0].position;
    // World space stores where the particle really is, so the object's x of 5 is included. Local
    // space stores it relative to the object, which leaves 0. In both, 2 units per second for half
    // a second gives z = 1.
    const float x = space == engine::ParticleSimulationSpace::World ? 5.0f : 0.0f;
    EXPECT_NEAR(p.x, x, 1e-4f);
    EXPECT_NEAR(p.z, 1.0f, 1e-3f);
  }
}

TEST_F(ParticleSystemTest, GravityPullsDownAndTimeScaleSlowsTheSystem) {
  ParticleSystem* ps = MakeSystem();
  ps->startSpeed = 0.0f;
  ps->gravityModifier = 1.0f;
  ps->Emit(1);
  // The time scale is static and not part of this world, so it has to be back at 1 before the test
  // ends, or later tests would run with time stopped.
  engine::Time::SetTimeScale(0.0f);
  world.StepFrames(10);
  EXPECT_EQ(ps->particles()[0].velocity, glm::vec3(0.0f));  // paused
  engine::Time::SetTimeScale(1.0f);
  world.StepFrames(60);
  // 60 frames of 1/60 s add up to one second of gravity. The ten paused frames contribute nothing.
  EXPECT_NEAR(ps->particles()[0].velocity.y, -9.81f, 1e-2f);
  // The exact fall is 9.81 / 2, about 4.9. The looser bound leaves room for the error of stepping
  // frame by frame. The particle must also live longer than a second to be here at all.
  EXPECT_LT(ps->particles()[0].position.y, -4.0f);
}

TEST_F(ParticleSystemTest, MainColourChangesOnlyLaterParticles) {
  ParticleSystem* ps = MakeSystem();
  ps->startColor = {1, 0, 0, 1};
  ps->Emit(2);
  ps->startColor = {0, 0, 1, 1};
  ps->Emit(1);
  ASSERT_EQ(ps->particleCount(), 3);
  // Colour is fixed at emission, and particles sit in the order they were emitted: 0 and 1 from
  // the first call, 2 from the second.
  EXPECT_EQ(ps->particles()[0].color, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(ps->particles()[2].color, glm::vec4(0, 0, 1, 1));
}

TEST_F(ParticleSystemTest, TheSeedDecidesTheParticles) {
  auto positions = [](ParticleSystem* ps) {
    std::vector<glm::vec3> out;
    for (const auto& p : ps->particles()) out.push_back(p.position);
    return out;
  };
  ParticleSystem* a = MakeSystem();
  ParticleSystem* b = MakeSystem();
  ParticleSystem* c = MakeSystem();
  for (ParticleSystem* ps : {a, b, c}) {
    ps->shape = engine::ParticleShape::Sphere;
    ps->shapeRadius = 1.0f;
    ps->startSize = engine::ParticleRange(0.1f, 0.5f);
  }
  // The seed has to be set before the first Emit() to affect it. The other two keep the default,
  // which is the same for both.
  c->randomSeed = 99;
  for (ParticleSystem* ps : {a, b, c}) ps->Emit(8);
  // Exact equality is intended: the same seed and settings must give the same random draws in the
  // same order.
  EXPECT_EQ(positions(a), positions(b));
  EXPECT_NE(positions(a), positions(c));
  for (const auto& p : a->particles()) {
    // The small margin allows for rounding when a point lies on the sphere's surface.
    EXPECT_LE(glm::length(p.position), 1.0f + 1e-5f);
    EXPECT_GE(p.size, 0.1f);
    EXPECT_LE(p.size, 0.5f);
  }
}

TEST_F(ParticleSystemTest, LoopingRepeatsBurstsAndMaxParticlesCaps) {
  ParticleSystem* ps = MakeSystem();
  ps->duration = 0.5f;
  ps->bursts = {{0.0f, 4}, {0.25f, 4}};
  ps->startLifetime = 10.0f;
  ps->maxParticles = 10;
  world.StepFrames(20);  // a third of a second: both bursts of the first cycle
  EXPECT_EQ(ps->particleCount(), 8);
  // After 40 frames, 0.67 s, the second cycle has fired its burst at 0.5 s but not the one at 0.75
  // s. That makes 8 + 4 = 12, cut to 10. The ten-second lifetime keeps deaths out of the count.
  world.StepFrames(20);  // the next cycle's first burst, capped
  EXPECT_EQ(ps->particleCount(), 10);
}

TEST_F(ParticleSystemTest, DeactivatingClearsAndReactivatingPlaysAgain) {
  ParticleSystem* ps = MakeSystem();
  ps->rateOverTime = 30;
  world.StepFrames(10);
  EXPECT_GT(ps->particleCount(), 0);
  ps->gameObject().SetActive(false);
  // Clearing happens within SetActive(false), before any world step, and the render service drops
  // the system from its list at the same moment.
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(world.Service<engine::RenderService>().particleSystems().empty());
  world.StepFrames(5);
  ps->gameObject().SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
  world.StepFrames(10);
  EXPECT_GT(ps->particleCount(), 0);
}

}  // namespace
