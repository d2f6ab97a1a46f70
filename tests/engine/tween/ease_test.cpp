/*
 * Compares the easing functions with a table of reference values, then checks what five samples
 * per ease cannot show: the overshoot between them, and the match between the inlined entry point
 * and the plain formulas. The size of the table is tied to the enum at compile time. One loop
 * casts integers to Ease, so it relies on the enum running from Linear to InOutBounce without
 * gaps.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>

#include "engine/tween/tween.h"

namespace {

using engine::Ease;

struct EaseSamples {
  Ease ease;
  std::array<float, 5> at;  // t = 0, 0.25, 0.5, 0.75, 1
};

// Reference values of the standard formulas, worked out independently of the engine.
constexpr EaseSamples kSamples[] = {
    {Ease::Linear, {0.0f, 0.250000f, 0.500000f, 0.750000f, 1.0f}},
    {Ease::InSine, {0.0f, 0.076120f, 0.292893f, 0.617317f, 1.0f}},
    {Ease::OutSine, {0.0f, 0.382683f, 0.707107f, 0.923880f, 1.0f}},
    {Ease::InOutSine, {0.0f, 0.146447f, 0.500000f, 0.853553f, 1.0f}},
    {Ease::InQuad, {0.0f, 0.062500f, 0.250000f, 0.562500f, 1.0f}},
    {Ease::OutQuad, {0.0f, 0.437500f, 0.750000f, 0.937500f, 1.0f}},
    {Ease::InOutQuad, {0.0f, 0.125000f, 0.500000f, 0.875000f, 1.0f}},
    {Ease::InCubic, {0.0f, 0.015625f, 0.125000f, 0.421875f, 1.0f}},
    {Ease::OutCubic, {0.0f, 0.578125f, 0.875000f, 0.984375f, 1.0f}},
    {Ease::InOutCubic, {0.0f, 0.062500f, 0.500000f, 0.937500f, 1.0f}},
    {Ease::InQuart, {0.0f, 0.003906f, 0.062500f, 0.316406f, 1.0f}},
    {Ease::OutQuart, {0.0f, 0.683594f, 0.937500f, 0.996094f, 1.0f}},
    {Ease::InOutQuart, {0.0f, 0.031250f, 0.500000f, 0.968750f, 1.0f}},
    {Ease::InQuint, {0.0f, 0.000977f, 0.031250f, 0.237305f, 1.0f}},
    {Ease::OutQuint, {0.0f, 0.762695f, 0.968750f, 0.999023f, 1.0f}},
    {Ease::InOutQuint, {0.0f, 0.015625f, 0.500000f, 0.984375f, 1.0f}},
    {Ease::InExpo, {0.0f, 0.005524f, 0.031250f, 0.176777f, 1.0f}},
    {Ease::OutExpo, {0.0f, 0.823223f, 0.968750f, 0.994476f, 1.0f}},
    {Ease::InOutExpo, {0.0f, 0.015625f, 0.500000f, 0.984375f, 1.0f}},
    {Ease::InCirc, {0.0f, 0.031754f, 0.133975f, 0.338562f, 1.0f}},
    {Ease::OutCirc, {0.0f, 0.661438f, 0.866025f, 0.968246f, 1.0f}},
    {Ease::InOutCirc, {0.0f, 0.066987f, 0.500000f, 0.933013f, 1.0f}},
    {Ease::InBack, {0.0f, -0.064137f, -0.087698f, 0.182590f, 1.0f}},
    {Ease::OutBack, {0.0f, 0.817410f, 1.087697f, 1.064137f, 1.0f}},
    {Ease::InOutBack, {0.0f, -0.099682f, 0.500000f, 1.099682f, 1.0f}},
    {Ease::InElastic, {0.0f, -0.005524f, -0.015625f, 0.088388f, 1.0f}},
    {Ease::OutElastic, {0.0f, 0.911612f, 1.015625f, 1.005524f, 1.0f}},
    {Ease::InOutElastic, {0.0f, 0.011969f, 0.500000f, 0.988031f, 1.0f}},
    {Ease::InBounce, {0.0f, 0.027344f, 0.234375f, 0.527344f, 1.0f}},
    {Ease::OutBounce, {0.0f, 0.472656f, 0.765625f, 0.972656f, 1.0f}},
    {Ease::InOutBounce, {0.0f, 0.117188f, 0.500000f, 0.882812f, 1.0f}},
};

TEST(EaseTest, StandardFormulasAtSamplePoints) {
  constexpr float kT[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  // The table has 31 rows, so InOutBounce must have the value 30. An ease added before it without
  // a row stops the build.
  static_assert(std::size(kSamples) == static_cast<size_t>(Ease::InOutBounce) + 1,
                "every ease has a row");
  for (const EaseSamples& row : kSamples) {
    for (size_t i = 0; i < 5; ++i) {
      // The tolerance leaves room for the table's six decimals and for float error.
      EXPECT_NEAR(engine::EvaluateEase(row.ease, kT[i]), row.at[i], 2e-5f)
          << "ease " << static_cast<int>(row.ease) << " at t=" << kT[i];
    }
  }
}

TEST(EaseTest, BackAndElasticOvershootUnclamped) {
  // Elastic peaks where its sine is at +-1/2 and its envelope at 1/2: exactly 1.25 and -0.25.
  EXPECT_NEAR(engine::EvaluateEase(Ease::OutElastic, 0.1f), 1.25f, 1e-5f);
  // The in form mirrors the out form: 1 - OutElastic(0.1) = 1 - 1.25 = -0.25.
  EXPECT_NEAR(engine::EvaluateEase(Ease::InElastic, 0.9f), -0.25f, 1e-5f);
  // Back's extreme is 1.70158-dependent: about 10% past the target for OutBack.
  float highest = 0.0f;
  // Walks t in steps of 0.001. The peak lies near t = 0.58, where the curve is flat, so the
  // closest step is well inside the tolerance.
  for (int i = 0; i <= 1000; ++i)
    highest = std::max(highest, engine::EvaluateEase(Ease::OutBack, static_cast<float>(i) / 1000));
  EXPECT_NEAR(highest, 1.0998f, 1e-3f);
}

// The cheap eases have an inline copy for the tweens' frame; both copies must give the same
// bits everywhere, or a tween would land on a slightly different value than the formula says.
TEST(EaseTest, InlineEasesMatchTheFormulasBitForBit) {
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    const auto ease = static_cast<Ease>(e);
    // Covers t from -0.02 to 1.02, so both copies must also agree on input just outside the range.
    for (int i = -20; i <= 1020; ++i) {
      const float t = static_cast<float>(i) / 1000.0f;
      const float inlined = engine::EvaluateEase(ease, t);
      const float formula = engine::ease_detail::Evaluate(ease, t);
      // Comparing bits is stricter than comparing floats, which would take 0 and -0 as equal.
      // ASSERT stops at the first difference instead of reporting up to 1041 per ease.
      ASSERT_EQ(std::bit_cast<uint32_t>(inlined), std::bit_cast<uint32_t>(formula))
          << "ease " << e << " at t=" << t;
    }
  }
}

TEST(EaseTest, DefaultEaseIsPinnedToOutQuad) {
  // Checked at compile time, so a changed default stops the build.
  static_assert(engine::Tweens::kDefaultEase == Ease::OutQuad);
}

}  // namespace
