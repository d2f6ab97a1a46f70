#include "engine/debugpanel/corner_gesture.h"

namespace engine {

bool CornerGesture::InCorner(glm::vec2 position) const {
  return position.x >= 0.0f && position.x <= def_.cornerSize &&
         position.y >= screenHeight_ - def_.cornerSize && position.y <= screenHeight_;
}

void CornerGesture::PointerDown(glm::vec2 position) {
  holding_ = InCorner(position);
  start_ = position;
  held_ = 0.0f;
}

void CornerGesture::PointerMove(glm::vec2 position) {
  if (holding_ && glm::distance(position, start_) > def_.slopPixels) holding_ = false;
}

void CornerGesture::PointerUp() {
  holding_ = false;
}

bool CornerGesture::Advance(float seconds) {
  if (!holding_) return false;
  held_ += seconds;
  if (held_ < def_.holdSeconds) return false;
  // One hold opens or closes the panel once; the finger must lift before the next one.
  holding_ = false;
  return true;
}

}  // namespace engine
