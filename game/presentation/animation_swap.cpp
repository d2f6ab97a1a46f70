#include "game/presentation/animation_swap.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"

namespace game {

void AnimationSwap::Start() {
  engine::RectTransform* h = hand.Get();
  if (h == nullptr) return;
  restX_ = h->transform().localPosition().x;
  started_ = true;
  Sway();
}

void AnimationSwap::OnEnable() {
  // The first sway starts with the first frame; a re-enabled hint sways again from its rest.
  if (!started_) return;
  if (engine::RectTransform* h = hand.Get()) {
    glm::vec3 at = h->transform().localPosition();
    at.x = restX_;
    h->transform().SetLocalPosition(at);
  }
  Sway();
}

void AnimationSwap::OnDisable() {
  if (engine::RectTransform* h = hand.Get()) engine::Tweens::Kill(&h->transform());
}

void AnimationSwap::Sway() {
  if (engine::RectTransform* h = hand.Get())
    engine::DOLocalMoveX(h->transform(), limitX, duration)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace game
