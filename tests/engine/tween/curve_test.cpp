/*
 * Checks keyframe curves by evaluating them at single points: between keys the value follows a
 * cubic Hermite blend, outside them it holds the end key, and an empty curve gives 0.
 */
#include "engine/tween/curve.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurveTest, HermiteBetweenKeysWithTangentsPerSecond) {
  struct Case {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
  };
  // The first row samples 0.5 s of a 2 s span, a quarter of the way: 10 * 0.25 = 2.5. The second
  // has s = 0.25: 3 * 0.0625 - 2 * 0.015625 = 0.15625.
  const Case cases[] = {
      {"linear midpoint", AnimationCurve::Linear(0, 0, 2, 10), 0.5f, 2.5f},
      {"ease in-out quarter (3s^2 - 2s^3)", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      {"ease in-out midpoint", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
      // h10 * span * out + h01 * v1 at s = 0.5: 0.125 * 2 * 2 + 0.5 * 1.
      {"tangent scales with span", AnimationCurve({{0, 0, 0, 2}, {2, 1, 0, 0}}), 1.0f, 1.0f},
      {"clamped before", AnimationCurve::Linear(1, 3, 2, 5), -4.0f, 3.0f},
      {"clamped after", AnimationCurve::Linear(1, 3, 2, 5), 9.0f, 5.0f},
      {"keys given out of order", AnimationCurve({{1, 1, 0, 0}, {0, 0, 0, 0}, {2, 0, 0, 0}}), 1.0f,
       1.0f},
      {"infinite tangent holds (step)",
       AnimationCurve({{0, 2, 0, std::numeric_limits<float>::infinity()}, {1, 7, 0, 0}}), 0.9f,
       2.0f},
      {"empty curve", AnimationCurve(), 0.5f, 0.0f},
      {"single key", AnimationCurve({{0.3f, 4, 0, 0}}), 0.0f, 4.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurveTest, AddKeyKeepsOrderAndReplacesSameTime) {
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
  curve.AddKey({0.5f, 3.0f, 0, 0});
  // Same time as the key above, so it takes that key's place: three keys remain and the value is
  // 2, not 3.
  curve.AddKey({0.5f, 2.0f, 0, 0});
  ASSERT_EQ(curve.keys().size(), 3u);
  EXPECT_FLOAT_EQ(curve.keys()[1].time, 0.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.0f);
}

}  // namespace
