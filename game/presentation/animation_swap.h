#pragma once
// An endlessly swaying hint hand: back and forth along its local x from its first frame, and
// again from its resting x each time it is enabled afterwards.

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace game {

struct AnimationSwapFields {
  engine::Ref<engine::RectTransform> hand;
  float limitX = 120.0f;  // local x the hand sways to
  float duration = 0.8f;  // seconds of one way
};

class AnimationSwap : public engine::Behaviour<AnimationSwap>, public AnimationSwapFields {
 public:
  using Fields = AnimationSwapFields;

  void Start() override;
  void OnEnable() override;
  // Stops the sway until the next enabling.
  void OnDisable() override;

 private:
  void Sway();

  float restX_ = 0.0f;  // the hand's local x at its first frame
  bool started_ = false;
};

}  // namespace game
