#pragma once
// TouchAxis: an on-screen touch control that turns one finger's drag on its element into a named
// virtual axis (Input::GetAxis), the same in the window and in scripted tests.
//
// Put it on an interface element with a ray-cast target (usually a transparent image that covers
// the area the finger may drag in, drawn under the buttons so they keep their taps). Two styles:
//   Joystick  the finger's displacement from where it pressed, over `radius` pixels, clamped
//             to -1..1; held while the finger stays off-centre (steering).
//   Touchpad  the finger's movement in this frame times `sensitivity`, not clamped; 0 in a frame
//             in which the finger did not move (dragging a map).
// The axis is 0 while no finger holds the control, and goes back to 0 on release or disable.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

enum class TouchAxisStyle { Joystick, Touchpad };

struct TouchAxisFields {
  std::string axis = "Horizontal";  // the virtual axis this control feeds
  bool vertical = false;            // read the finger's y movement instead of its x
  TouchAxisStyle style = TouchAxisStyle::Joystick;
  float radius = 120.0f;     // Joystick: pixels of displacement for a full -1 or 1
  float sensitivity = 1.0f;  // Touchpad: axis units per pixel moved in one frame
};

class TouchAxis : public Behaviour<TouchAxis>, public PointerHandler, public TouchAxisFields {
 public:
  using Fields = TouchAxisFields;

  void OnEnable() override;
  void OnDisable() override;

  void OnPointerDown(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

  // The value fed this frame.
  [[nodiscard]] float value() const { return value_; }
  [[nodiscard]] bool held() const { return held_; }

 private:
  [[nodiscard]] float Along(glm::vec2 v) const { return vertical ? v.y : v.x; }
  void Feed(float value);
  // After the interface handled this frame's pointer: a touchpad that saw no movement rests.
  void AfterPointer();

  World::HookId hook_ = 0;
  glm::vec2 press_{0.0f};
  float value_ = 0.0f;
  int64_t movedFrame_ = -1;
  bool held_ = false;
};

}  // namespace engine
