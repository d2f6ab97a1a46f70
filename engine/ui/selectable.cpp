/*
 * Decides whether a control reacts to the pointer and tracks whether it is held. The press handler
 * samples interactability once, so the pressed flag starts false on a blocked control, and release
 * or disable clears it.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

void Selectable::OnPointerDown(const PointerEventData&) {
  pressed_ = IsInteractable();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
}

void Selectable::OnDisable() {
  pressed_ = false;
}

void Selectable::CopyDesignFrom(const Component& source) {
  Component::CopyDesignFrom(source);
  // Assigns just the fields base, so the pressed flag of the source is not carried over. The cast
  // is unchecked: source must be a Selectable.
  static_cast<SelectableFields&>(*this) =
      static_cast<const SelectableFields&>(static_cast<const Selectable&>(source));
}

}  // namespace engine
