#pragma once
// A screen rectangle in pixels, origin bottom-left, grown point by point; empty until something
// is added. The end-to-end tests and the window smoke tests measure where things land with it.

#include <glm/glm.hpp>

namespace e2e {

struct ScreenBox {
  glm::vec2 min{1e9f};
  glm::vec2 max{-1e9f};

  void Add(glm::vec2 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  [[nodiscard]] bool empty() const { return max.x <= min.x || max.y <= min.y; }
  [[nodiscard]] bool Overlaps(const ScreenBox& o) const {
    return !empty() && !o.empty() && min.x < o.max.x && o.min.x < max.x && min.y < o.max.y &&
           o.min.y < max.y;
  }
  [[nodiscard]] bool Inside(glm::vec2 size) const {
    return min.x >= 0.0f && min.y >= 0.0f && max.x <= size.x && max.y <= size.y;
  }
  [[nodiscard]] ScreenBox ClippedTo(glm::vec2 size) const {
    ScreenBox r;
    r.min = glm::clamp(min, glm::vec2(0), size);
    r.max = glm::clamp(max, glm::vec2(0), size);
    return r;
  }
};

}  // namespace e2e
