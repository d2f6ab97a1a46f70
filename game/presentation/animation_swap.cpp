#include "game/presentation/animation_swap.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"

namespace game {

void AnimationSwap::Start() {
  if (engine::RectTransform* h = hand.Get())
    engine::DOLocalMoveX(h->transform(), limitX, duration)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void AnimationSwap::OnDisable() {
  if (engine::RectTransform* h = hand.Get()) engine::Tweens::Kill(&h->transform());
}

}  // namespace game
