#pragma once
// Toggle: an on/off control. A click flips it; `graphic` (the check mark) is enabled while on.

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

struct ToggleFields {
  Ref<Graphic> graphic;            // shown while on
  EventList<bool> onValueChanged;  // raised with the new state, only when it changes
};

class Toggle : public Behaviour<Toggle, Selectable>, public ToggleFields {
 public:
  using Fields = ToggleFields;

  [[nodiscard]] bool isOn() const { return isOn_; }
  // Raises onValueChanged when the state changes.
  void SetIsOn(bool on);
  // Changes the state (and the check mark) without raising anything.
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(const PointerEventData& event) override;
  void OnEnable() override;
  void CopyDesignFrom(const Component& source) override;

 private:
  void ShowState();
  bool isOn_ = true;
};

}  // namespace engine
