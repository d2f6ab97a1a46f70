/*
 * Computes every easing curve out of line, including the few that EvaluateEase also works out
 * inline. Evaluate selects by enumerator and either returns a formula directly or calls a helper
 * that splits the tween at its midpoint or pins its ends. Nothing here keeps state, and the
 * formulas expect progress within 0 to 1.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = ease_detail::kBack;
constexpr float kBackInOut = kBack * 1.525f;
// Angular speeds of the elastic sine for periods 0.3 (In, Out) and 0.45 (InOut), with time
// measured in tenths (In, Out) or twentieths (InOut) of the tween.
constexpr float kElastic = 2.0f * kPi / 3.0f;
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

// Multiplies from left to right, which is the order the inline eases in ease.h use. Another way of
// raising to a power could round differently and break the bit match between the two.
float Pow(float base, int exponent) {
  float r = 1.0f;
  for (int i = 0; i < exponent; ++i) r *= base;
  return r;
}

float InPow(float t, int n) {
  return Pow(t, n);
}
float OutPow(float t, int n) {
  return 1.0f - Pow(1.0f - t, n);
}
float InOutPow(float t, int n) {
  // The factor 2^(n-1) makes the halves meet at 0.5: for n = 3 and t = 0.5, 4 * 0.125 = 0.5.
  if (t < 0.5f) return Pow(2.0f, n - 1) * Pow(t, n);
  return 1.0f - Pow(-2.0f * t + 2.0f, n) * 0.5f;
}

// Each branch moves t to the centre of its arc and adds the height of that arc's lowest point. For
// t = 0.5 the second arc applies: t becomes about -0.0455, and 7.5625 * t * t + 0.75 is about
// 0.7656.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InElastic(float t) {
  // The formula alone leaves about -0.0005 at t = 0, so both ends are returned as exact values.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return -std::exp2(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElastic);
}

float OutElastic(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return std::exp2(-10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElastic) + 1.0f;
}

float InOutElastic(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const float s = std::sin((20.0f * t - 11.125f) * kElasticInOut);
  if (t < 0.5f) return -0.5f * std::exp2(20.0f * t - 10.0f) * s;
  return 0.5f * std::exp2(-20.0f * t + 10.0f) * s + 1.0f;
}

float InOutExpo(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  if (t < 0.5f) return 0.5f * std::exp2(20.0f * t - 10.0f);
  return 1.0f - 0.5f * std::exp2(-20.0f * t + 10.0f);
}

float InOutCirc(float t) {
  // fmax keeps the root's argument from going negative, so a t outside the range cannot produce
  // NaN.
  if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - 4.0f * t * t)));
  const float u = -2.0f * t + 2.0f;
  return 0.5f * (std::sqrt(std::fmax(0.0f, 1.0f - u * u)) + 1.0f);
}

float InOutBack(float t) {
  if (t < 0.5f) {
    const float u = 2.0f * t;
    // Dips below zero early on: t = 0.25 gives u = 0.5 and a result near -0.0997.
    return 0.5f * u * u * ((kBackInOut + 1.0f) * u - kBackInOut);
  }
  const float u = 2.0f * t - 2.0f;
  return 0.5f * (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f);
}

}  // namespace

float ease_detail::Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine:
      return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad:
      return InPow(t, 2);
    case Ease::OutQuad:
      return OutPow(t, 2);
    case Ease::InOutQuad:
      return InOutPow(t, 2);
    case Ease::InCubic:
      return InPow(t, 3);
    case Ease::OutCubic:
      return OutPow(t, 3);
    case Ease::InOutCubic:
      return InOutPow(t, 3);
    case Ease::InQuart:
      return InPow(t, 4);
    case Ease::OutQuart:
      return OutPow(t, 4);
    case Ease::InOutQuart:
      return InOutPow(t, 4);
    case Ease::InQuint:
      return InPow(t, 5);
    case Ease::OutQuint:
      return OutPow(t, 5);
    case Ease::InOutQuint:
      return InOutPow(t, 5);
    case Ease::InExpo:
      // Only the zero end needs pinning, since 2^-10 is not 0 while 2^0 is exactly 1. OutExpo is
      // the mirror case and pins t = 1.
      return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo:
      return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
      return InOutExpo(t);
    case Ease::InCirc:
      return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
    case Ease::OutCirc:
      return std::sqrt(std::fmax(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
    case Ease::InOutCirc:
      return InOutCirc(t);
    case Ease::InBack:
      return t * t * ((kBack + 1.0f) * t - kBack);
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
    }
    case Ease::InOutBack:
      return InOutBack(t);
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return OutElastic(t);
    case Ease::InOutElastic:
      return InOutElastic(t);
    case Ease::InBounce:
      // The bounce played backwards and upside down; InOutBounce joins a half-size copy of this to
      // a half-size OutBounce.
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t))
                      : 0.5f * (1.0f + OutBounce(2.0f * t - 1.0f));
  }
  // Reached only by a value that matches no enumerator, which then behaves as Linear.
  return t;
}

}  // namespace engine
