/*
 * Decides whether a mask clips at this moment and registers it with its object's RectTransform,
 * added when missing.
 */
#include "engine/ui/mask.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool Mask::MaskEnabled() const {
  return isActiveAndEnabled() && gameObject().GetComponent<Graphic>() != nullptr;
}

void Mask::Awake() {
  RectTransform::Ensure(gameObject()).mask_ = this;
}

}  // namespace engine
