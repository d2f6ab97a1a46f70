#pragma once
// Easing functions: progress in [0, 1] mapped to eased progress. 0 maps to 0 and 1 to 1;
// back and elastic go beyond [0, 1] in between and the result is never clamped, so a scale pop
// may overshoot its target on purpose.

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

namespace ease_detail {
// Every formula, out of line (ease.cpp).
[[nodiscard]] float Evaluate(Ease ease, float t);
constexpr float kBack = 1.70158f;
}  // namespace ease_detail

// The standard formulas: back overshoot 1.70158 (InOut scales it by 1.525), elastic period 0.3
// for In and Out and 0.45 for InOut, the usual four-arc bounce.
//
// The eases tweens use most are a few multiplications, less than the call itself, so they are
// worked out here where the caller can inline them; the same expressions as in ease.cpp, so
// both give the same bits.
[[nodiscard]] inline float EvaluateEase(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
      if (t < 0.5f) return 2.0f * (t * t);
      return 1.0f - ((-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) * 0.5f;
    case Ease::OutCubic:
      return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + u * u * ((ease_detail::kBack + 1.0f) * u + ease_detail::kBack);
    }
    default:
      return ease_detail::Evaluate(ease, t);
  }
}

}  // namespace engine
