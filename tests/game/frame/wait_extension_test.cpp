/*
 * Checks that a delayed action runs once, follows scaled time, and depends on its owner being
 * alive but not on it being enabled. The clock is fixed at 0.1 seconds a step, so delays can be
 * counted in steps. DelayDestroy is tested on the same clock.
 */
#include "game/frame/wait_extension.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/frame/delay_destroy.h"

namespace {

using game::WaitExtension;

class Owner : public engine::Behaviour<Owner> {};

class WaitTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Time::SetCaptureDeltaTime(0.1f); }
  engine::World world;
  Owner* owner = world.CreateObject("owner")->AddComponent<Owner>();
  int calls = 0;
  std::function<void()> count = [this] { ++calls; };
};

TEST_F(WaitTest, ZeroDelayRunsTheActionAtTheFirstStep) {
  WaitExtension::Wait(owner, 0.0f, count);
  // No step has been taken, so the action must have run inside the Wait call itself.
  EXPECT_EQ(calls, 1);
}

TEST_F(WaitTest, APositiveDelayRunsOnceAfterThatMuchScaledTime) {
  world.Step();
  // 0.45 falls between two steps: three steps give 0.3 and five give 0.5, so rounding cannot move
  // the result.
  WaitExtension::Wait(owner, 0.45f, count);
  world.StepFrames(3);
  EXPECT_EQ(calls, 0);
  world.StepFrames(2);
  EXPECT_EQ(calls, 1);
  world.StepFrames(10);
  EXPECT_EQ(calls, 1);
}

TEST_F(WaitTest, APositiveDelayNeverFiresWhileTheTimeScaleIsZero) {
  engine::Time::SetTimeScale(0.0f);
  world.Step();
  WaitExtension::Wait(owner, 0.1f, count);
  world.StepFrames(100);
  EXPECT_EQ(calls, 0);
  engine::Time::SetTimeScale(1.0f);
  world.StepFrames(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(WaitTest, DisablingTheOwnerOrStoppingItsSequencesDoesNotStopTheAction) {
  world.Step();
  WaitExtension::Wait(owner, 0.2f, count);
  owner->StopAllRoutines();
  owner->SetEnabled(false);
  world.StepFrames(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(WaitTest, AnOwnerDestroyedBeforeTheDelayDropsTheAction) {
  world.Step();
  // One step uses 0.1 of the 0.3 seconds, so the action is still pending when the owner goes.
  WaitExtension::Wait(owner, 0.3f, count);
  world.Step();
  engine::Destroy(&owner->gameObject());
  world.StepFrames(10);
  EXPECT_EQ(calls, 0);
}

TEST_F(WaitTest, DelayDestroyRemovesItsObjectTwoScaledSecondsAfterItStarts) {
  engine::Ref<engine::GameObject> doomed = world.CreateObject("doomed");
  doomed->AddComponent<game::DelayDestroy>();
  world.Step();  // starts
  world.AdvanceSeconds(1.9f);
  EXPECT_TRUE(doomed);
  world.AdvanceSeconds(0.2f);
  EXPECT_FALSE(doomed);
}

TEST_F(WaitTest, DelayDestroyDestroyedEarlierLeavesNothingPending) {
  engine::Ref<engine::GameObject> doomed = world.CreateObject("doomed");
  doomed->AddComponent<game::DelayDestroy>()->duration = 1.0f;
  world.Step();
  world.DestroyImmediate(doomed.Get());
  world.AdvanceSeconds(1.5f);
  // The early end must also remove the waiting routine, not just its effect.
  EXPECT_EQ(world.routines().runningCount(), 0u);
}

}  // namespace
