/*
 * Flips a stored state on click and mirrors it in the graphic's enabled flag. The graphic is
 * updated before listeners run.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowState();
}

void Toggle::ShowState() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

// Brings the graphic in line with a state that was set without ShowState, as CopyDesignFrom does.
void Toggle::OnEnable() {
  ShowState();
}

void Toggle::CopyDesignFrom(const Component& source) {
  Behaviour::CopyDesignFrom(source);
  isOn_ = static_cast<const Toggle&>(source).isOn_;
}

}  // namespace engine
