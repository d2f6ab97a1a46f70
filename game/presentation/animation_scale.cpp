/*
 * Grows the element from 0.1 to 0.47, slightly overshooting before it settles, on each enabling.
 */
#include "game/presentation/animation_scale.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"

namespace game {

void AnimationScale::OnEnable() {
  engine::DOScale(transform(), kTo, kSeconds).From(glm::vec3(kFrom)).SetEase(engine::Ease::OutBack);
}

}  // namespace game
