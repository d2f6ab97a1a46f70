#pragma once
// PointerHandler: a mix-in for components that want the pointer's raw interface events.
//
//   class Dial : public engine::Behaviour<Dial>, public engine::PointerHandler { ... };
//
// The event system sends a press to the nearest active, enabled handler on the object of the
// topmost graphic under the pointer or on one of its parents; that handler then gets the
// press's drags and its release, and a click when the release lands on the same handler.

#include <glm/glm.hpp>

namespace engine {

class GameObject;
class Graphic;

struct PointerEventData {
  glm::vec2 position{0.0f};       // screen pixels, origin bottom-left
  glm::vec2 pressPosition{0.0f};  // where this press began
  glm::vec2 delta{0.0f};          // movement since the previous event of this press
  Graphic* hit = nullptr;         // topmost ray-cast target under the pointer now (borrowed)
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEventData& /*event*/) {}
  virtual void OnPointerUp(const PointerEventData& /*event*/) {}
  virtual void OnPointerClick(const PointerEventData& /*event*/) {}
  // The pointer moved while this handler holds the press.
  virtual void OnDrag(const PointerEventData& /*event*/) {}
};

}  // namespace engine
