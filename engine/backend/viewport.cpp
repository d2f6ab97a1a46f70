/*
 * Maps between window, drawable and logical screen sizes, without keeping state. The rectangle
 * from FitViewport is what WindowToScreen needs to undo the scaling and the bars.
 */
#include "engine/backend/viewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

// For 1920 x 1080 and a logical 720 x 1280 the scale is 0.84375, giving 608 x 1080 at x = 656. A
// non-positive size gives an empty rectangle, which WindowToScreen answers with the origin.
PixelRect FitViewport(glm::ivec2 drawable, glm::ivec2 logical) {
  if (drawable.x <= 0 || drawable.y <= 0 || logical.x <= 0 || logical.y <= 0) return {};
  const double scale = std::min(static_cast<double>(drawable.x) / logical.x,
                                static_cast<double>(drawable.y) / logical.y);
  // The clamp keeps rounding from yielding zero or exceeding the drawable.
  const int w = std::clamp(static_cast<int>(std::lround(logical.x * scale)), 1, drawable.x);
  const int h = std::clamp(static_cast<int>(std::lround(logical.y * scale)), 1, drawable.y);
  return {(drawable.x - w) / 2, (drawable.y - h) / 2, w, h};
}

glm::vec2 WindowToScreen(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 drawable,
                         const PixelRect& viewport, glm::ivec2 logical) {
  if (windowSize.x <= 0 || windowSize.y <= 0 || viewport.width <= 0 || viewport.height <= 0)
    return {0.0f, 0.0f};
  const glm::vec2 density = glm::vec2(drawable) / glm::vec2(windowSize);
  // Window y runs down and viewport y runs up, so flip before subtracting the viewport's corner.
  const glm::vec2 pixel{windowPoint.x * density.x,
                        static_cast<float>(drawable.y) - windowPoint.y * density.y};
  const glm::vec2 inView = pixel - glm::vec2(viewport.x, viewport.y);
  return inView * glm::vec2(logical) / glm::vec2(viewport.width, viewport.height);
}

glm::ivec2 InitialWindowSize(glm::ivec2 logical, int maxHeight) {
  const int height = std::max(1, std::min(logical.y, maxHeight));
  const int width = std::max(
      1, static_cast<int>(std::lround(static_cast<double>(logical.x) * height / logical.y)));
  return {width, height};
}

}  // namespace engine
