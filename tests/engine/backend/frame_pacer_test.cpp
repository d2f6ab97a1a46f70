#include "engine/backend/frame_pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

TEST(FramePacerTest, KeepsTheRateOnAverageWhenSleepsOvershoot) {
  FramePacer pacer({kFrame, 0.1});
  double now = 10.0;
  EXPECT_DOUBLE_EQ(pacer.BeginFrame(now), kFrame);
  // Every frame's work takes 5 ms and every sleep overshoots by 1 ms.
  for (int i = 0; i < 600; ++i) {
    now += 0.005;
    const double sleep = pacer.SleepAfterFrame(now);
    EXPECT_GE(sleep, 0.0);
    now += sleep + 0.001;
    (void)pacer.BeginFrame(now);
  }
  // 600 frames at 60 per second take ten seconds, give or take the last overshoot.
  EXPECT_NEAR(now - 10.0, 10.0, 0.002);
}

TEST(FramePacerTest, AfterAStallTheScheduleRestartsAndTheDeltaIsCapped) {
  FramePacer pacer({kFrame, 0.1});
  (void)pacer.BeginFrame(0.0);
  const double stalledUntil = 2.0;
  EXPECT_DOUBLE_EQ(pacer.SleepAfterFrame(stalledUntil), 0.0);
  EXPECT_DOUBLE_EQ(pacer.BeginFrame(stalledUntil), 0.1);
  // No burst of catch-up frames: the next frame waits a whole frame again.
  EXPECT_NEAR(pacer.SleepAfterFrame(stalledUntil + 0.002), kFrame - 0.002, 1e-9);
}

TEST(FramePacerTest, WithoutATargetItNeverSleeps) {
  FramePacer pacer({0.0, 0.1});
  (void)pacer.BeginFrame(0.0);
  EXPECT_DOUBLE_EQ(pacer.SleepAfterFrame(0.001), 0.0);
  EXPECT_DOUBLE_EQ(pacer.BeginFrame(0.004), 0.004);
}

}  // namespace
}  // namespace engine
