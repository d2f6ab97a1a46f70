#pragma once
// The touch way to open the debug panel: a press held still in the top-left corner of the
// screen. Fed with the raw pointer in screen pixels (origin bottom-left) and the seconds that
// passed; it knows nothing of the window, so tests drive it directly.

#include <glm/glm.hpp>

namespace engine {

struct CornerGestureDef {
  float cornerSize = 120.0f;  // side of the square, in screen pixels, that counts as the corner
  float holdSeconds = 1.0f;   // how long the press must stay there
  float slopPixels = 24.0f;   // how far the finger may wander before the press no longer counts
};

class CornerGesture {
 public:
  explicit CornerGesture(const CornerGestureDef& def = {}) : def_(def) {}

  void SetScreenHeight(float height) { screenHeight_ = height; }
  void PointerDown(glm::vec2 position);
  void PointerMove(glm::vec2 position);
  void PointerUp();
  // Advances the hold; true once, in the call where the hold completes.
  [[nodiscard]] bool Advance(float seconds);
  [[nodiscard]] bool holding() const { return holding_; }

 private:
  [[nodiscard]] bool InCorner(glm::vec2 position) const;

  CornerGestureDef def_;
  float screenHeight_ = 1280.0f;
  glm::vec2 start_{0.0f};
  float held_ = 0.0f;
  bool holding_ = false;
};

}  // namespace engine
