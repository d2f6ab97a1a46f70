#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(glm::vec2 screen) const {
  float scale = scaleFactor;
  if (uiScaleMode == ScaleMode::ScaleWithScreenSize) {
    const glm::vec2 ref = referenceResolution;
    if (ref.x <= 0.0f || ref.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    // Blending in log space makes a screen twice as wide and half as tall come out at 1
    // with match 0.5, which a linear blend would not.
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screen.x / ref.x);
    const float logHeight = std::log2(screen.y / ref.y);
    scale = std::exp2(logWidth + (logHeight - logWidth) * match);
  }
  return scale > 0.0f ? scale : 1.0f;
}

}  // namespace engine
