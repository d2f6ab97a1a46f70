#pragma once
// Selectable: the base of controls the player presses (Button, Toggle, Slider). A control is
// interactable when its own flag is set, it is active and enabled, and every canvas group above
// allows interaction. A control that is not interactable still takes the pointer's events (so
// nothing behind it reacts) and ignores them.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

struct SelectableFields {
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // the graphic that shows the control's state (backend tints)
};

class Selectable : public Component, public PointerHandler, public SelectableFields {
 public:
  [[nodiscard]] bool IsInteractable() const;
  // A press that began on this control is held.
  [[nodiscard]] bool isPressed() const { return pressed_; }

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnDisable() override;
  void CopyDesignFrom(const Component& source) override;

 private:
  bool pressed_ = false;
};

}  // namespace engine
