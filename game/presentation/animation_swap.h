#pragma once
// An endlessly swaying hint hand: back and forth along its local x from its first frame.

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
  // Stops the sway; it does not start again on a later enabling.
  void OnDisable() override;
};

}  // namespace game
