/*
 * Walks one noise curve from 0 to 40 in steps of 0.01, gathering its peak, its largest step and
 * how often a second seed disagrees, then checks those totals.
 */
#include "engine/camera/noise.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(NoiseTest, GradientNoiseIsSmoothBoundedAndSeeded) {
  float maxAbs = 0.0f;
  float maxStep = 0.0f;
  int differs = 0;
  float previous = engine::GradientNoise(0.0f, 7);
  for (int i = 1; i <= 4000; ++i) {
    const float x = static_cast<float>(i) * 0.01f;
    const float v = engine::GradientNoise(x, 7);
    maxAbs = std::max(maxAbs, std::abs(v));
    maxStep = std::max(maxStep, std::abs(v - previous));
    previous = v;
    EXPECT_EQ(v, engine::GradientNoise(x, 7));  // a pure function
    if (v != engine::GradientNoise(x, 8)) ++differs;
  }
  EXPECT_LE(maxAbs, 1.0f);
  EXPECT_GT(maxAbs, 0.3f);    // it does move
  EXPECT_LT(maxStep, 0.05f);  // no jumps between neighbouring samples
  EXPECT_GT(differs, 3000);   // another seed, another curve
  // Gradient noise passes through zero at whole numbers, on the negative side too.
  EXPECT_FLOAT_EQ(engine::GradientNoise(3.0f, 7), 0.0f);
  EXPECT_FLOAT_EQ(engine::GradientNoise(-2.0f, 7), 0.0f);
}

}  // namespace
