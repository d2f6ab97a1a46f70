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

// The standard formulas: back overshoot 1.70158 (InOut scales it by 1.525), elastic period 0.3
// for In and Out and 0.45 for InOut, the usual four-arc bounce.
[[nodiscard]] float EvaluateEase(Ease ease, float t);

}  // namespace engine
