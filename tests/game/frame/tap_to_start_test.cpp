/*
 * Checks that the start component ignores idle frames, calls its listener once on the first tap,
 * and stays silent for the two later taps in the same scene.
 */
#include "game/frame/tap_to_start.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/testing/harness.h"

namespace {

TEST(TapToStart, OnlyTheFirstTouchOfTheSceneStartsTheLevel) {
  engine::testing::Harness h;
  int started = 0;
  h.AddScene("Lab", [&](engine::Scene&) {
    engine::World::Current()
        .CreateObject("TapToStart")
        ->AddComponent<game::TapToStart>()
        ->onTap.AddListener([&] { ++started; });
  });
  h.Load("Lab");
  h.Frame(30);
  EXPECT_EQ(started, 0) << "no touch, no start";
  h.Tap({100.0f, 200.0f});
  EXPECT_EQ(started, 1);
  h.Tap({300.0f, 900.0f});
  h.Tap({300.0f, 900.0f}, 20);
  EXPECT_EQ(started, 1) << "later touches belong to the laboratory alone";
}

}  // namespace
