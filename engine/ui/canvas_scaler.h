#pragma once
// CanvasScaler: how big one canvas unit is on the screen. Put it on the canvas object.
// With ScaleWithScreenSize the layout is authored at `referenceResolution` and scaled by
// matching the screen's width (match 0), height (match 1) or a logarithmic blend between them.

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

struct CanvasScalerFields {
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution{720.0f, 1280.0f};
  float matchWidthOrHeight = 0.0f;  // 0..1
  float scaleFactor = 1.0f;         // ConstantPixelSize only
  float referencePixelsPerUnit = 100.0f;
};

class CanvasScaler : public Behaviour<CanvasScaler>, public CanvasScalerFields {
 public:
  using Fields = CanvasScalerFields;

  // Screen pixels per canvas unit for a screen of `screen` pixels (always > 0).
  [[nodiscard]] float ScaleFactorFor(glm::vec2 screen) const;
};

}  // namespace engine
