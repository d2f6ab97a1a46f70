#include "engine/ui/touch_axis.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"

namespace engine {

void TouchAxis::OnEnable() {
  // The event system's own input-stage hook exists before this one (the canvas above created
  // it), so this runs after the frame's pointer events reached the control.
  (void)EventSystem::Get();
  hook_ = World::Current().AddStageHook(FrameStage::Input, [this] { AfterPointer(); });
}

void TouchAxis::OnDisable() {
  World::Current().RemoveStageHook(hook_);
  hook_ = 0;
  held_ = false;
  Feed(0.0f);
}

void TouchAxis::OnPointerDown(const PointerEventData& event) {
  held_ = true;
  press_ = event.position;
  movedFrame_ = Time::frameCount();
  Feed(0.0f);
}

void TouchAxis::OnDrag(const PointerEventData& event) {
  if (!held_) return;
  movedFrame_ = Time::frameCount();
  if (style == TouchAxisStyle::Joystick) {
    const float r = radius > 0.0f ? radius : 1.0f;
    Feed(std::clamp(Along(event.position - press_) / r, -1.0f, 1.0f));
  } else {
    Feed(Along(event.delta) * sensitivity);
  }
}

void TouchAxis::OnPointerUp(const PointerEventData&) {
  held_ = false;
  Feed(0.0f);
}

void TouchAxis::Feed(float v) {
  value_ = v;
  Input& input = Input::Get();
  if (style == TouchAxisStyle::Touchpad)
    input.SetAxisRaw(axis, v);
  else
    input.SetAxis(axis, v);
}

void TouchAxis::AfterPointer() {
  if (style == TouchAxisStyle::Touchpad && value_ != 0.0f && movedFrame_ != Time::frameCount())
    Feed(0.0f);
}

}  // namespace engine
