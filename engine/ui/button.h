#pragma once
// Button: raises onClick when pressed and released on it while interactable.

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

struct ButtonFields {
  EventList<> onClick;
};

class Button : public Behaviour<Button, Selectable>, public ButtonFields {
 public:
  using Fields = ButtonFields;

  void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace engine
