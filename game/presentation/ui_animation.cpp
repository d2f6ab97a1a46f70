/*
 * Blocks the button's image first, then leaves its release to the tween's completion.
 */
#include "game/presentation/ui_animation.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"

namespace game {

void UIAnimation::OnEnable() {
  if (engine::Image* button = _button.Get()) button->raycastTarget = false;
  engine::RectTransform* element = lose.Get();
  // With no element there is no tween to complete, so the button is released here instead of
  // staying blocked.
  if (element == nullptr) {
    if (engine::Image* button = _button.Get()) button->raycastTarget = true;
    return;
  }
  engine::DOScale(element->transform(), endScale, duration)
      .From(glm::vec3(kFrom))
      .SetEase(ease)
      .OnComplete([button = _button] {
        if (engine::Image* image = button.Get()) image->raycastTarget = true;
      });
}

}  // namespace game
