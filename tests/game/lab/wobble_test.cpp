/*
 * Drives Wobble through the test harness and compares its pending amplitude, its current swing and
 * the values in a shared material. SetUp builds one liquid object and lets its first jolt die
 * away, so each test starts near rest, moves or turns the transform and steps frames. Time scale
 * is global state, which TearDown restores after the pause test.
 */
#include "game/lab/wobble.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"

namespace {

using game::Wobble;

class WobbleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    liquid = h.world().CreateObject("Liquid");
    auto* renderer = liquid->AddComponent<engine::MeshRenderer>();
    shared = std::make_shared<engine::Material>("Liquid");
    renderer->SetSharedMaterial(shared);
    wobble = liquid->AddComponent<Wobble>();
    h.Frame(2);  // the first frame sees the jump from the origin; let it pass
    // Each still frame keeps 59/60 of the amplitude, so 600 frames leave about 0.00004 of it: tiny
    // but not zero.
    for (int i = 0; i < 600; ++i) h.Frame();  // and decay
  }
  void TearDown() override { engine::Time::SetTimeScale(1.0f); }

  engine::testing::Harness h;
  engine::GameObject* liquid = nullptr;
  std::shared_ptr<engine::Material> shared;
  Wobble* wobble = nullptr;
};

TEST_F(WobbleTest, MovingSidewaysAddsAtMostMaxWobbleAFrame) {
  const float before = wobble->amountToAddX();
  liquid->transform().SetPosition({-5.0f, 0, 0});  // a big jump: the add is clamped
  h.Frame();
  // The leftover amplitude decays in the same frame as the clamped add, so it is subtracted in its
  // decayed form.
  EXPECT_NEAR(wobble->amountToAddX() - before * (1.0f - 1.0f / 60.0f), 0.03f, 1e-6f);
  EXPECT_NEAR(wobble->amountToAddZ(), 0.0f, 1e-4f);
}

TEST_F(WobbleTest, AStillLiquidDecaysByRecoveryEveryFrame) {
  liquid->transform().SetPosition({-1.0f, 0, 0});
  h.Frame();
  liquid->transform().SetPosition({-1.0f, 0, 0});
  h.Frame();
  for (int i = 0; i < 5; ++i) {
    const float amplitude = wobble->amountToAddX();
    h.Frame();
    EXPECT_NEAR(wobble->amountToAddX(), amplitude * (1.0f - 1.0f / 60.0f), 1e-7f);
  }
}

TEST_F(WobbleTest, TheSwingGoesIntoTheSharedMaterial) {
  liquid->transform().SetPosition({0, 0, 2.0f});
  for (int i = 0; i < 20; ++i) {
    h.Frame();
    EXPECT_FLOAT_EQ(shared->GetFloat("_WobbleZ"), wobble->amountZ());
    EXPECT_FLOAT_EQ(shared->GetFloat("_WobbleX"), wobble->amountX());
  }
  // Without this, the loop above would also pass if both sides stayed at zero.
  EXPECT_NE(wobble->amountZ(), 0.0f);
}

TEST_F(WobbleTest, TurningAboutZSloshesAboutX) {
  liquid->transform().SetEulerAngles({0, 0, 30.0f});
  h.Frame();
  EXPECT_GT(std::abs(wobble->amountToAddX()), 0.0f);
}

// Paused frames have no elapsed time: the frame is skipped, nothing turns NaN.
TEST_F(WobbleTest, AFrameWithNoElapsedTimeLeavesNoNaN) {
  engine::Time::SetTimeScale(0.0f);
  // Moving while paused gives a real displacement over zero seconds, the division that would
  // produce an infinity.
  liquid->transform().SetPosition({1.0f, 0, 1.0f});
  h.Frame(3);
  engine::Time::SetTimeScale(1.0f);
  h.Frame(3);
  EXPECT_TRUE(std::isfinite(wobble->amountToAddX()));
  EXPECT_TRUE(std::isfinite(wobble->amountX()));
  EXPECT_TRUE(std::isfinite(shared->GetFloat("_WobbleX")));
  EXPECT_TRUE(std::isfinite(shared->GetFloat("_WobbleZ")));
}

}  // namespace
