/*
 * Starts the tween at each enabling; its completion callback holds a Ref and tests it, as the
 * component may be gone by then.
 */
#include "game/presentation/scale_to_animation.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"

namespace game {

void ScaleToAnimation::OnEnable() {
  engine::DOScale(transform(), to, duration)
      .From(glm::vec3(from))
      .SetEase(ease)
      .OnComplete([self = engine::Ref<ScaleToAnimation>(this)] {
        if (self) self->gameObject().SetActive(false);
      });
}

}  // namespace game
