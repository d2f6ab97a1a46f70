#pragma once
// Scales its own element from `from` to `to` when enabled, then switches the element off:
// a pop that ends itself, replayed at every enabling.

#include "engine/core/component.h"
#include "engine/tween/ease.h"

namespace game {

struct ScaleToAnimationFields {
  float duration = 0.5f;  // seconds
  float to = 1.2f;
  float from = 0.2f;
  engine::Ease ease = engine::Ease::OutBack;
};

class ScaleToAnimation : public engine::Behaviour<ScaleToAnimation>, public ScaleToAnimationFields {
 public:
  using Fields = ScaleToAnimationFields;

  void OnEnable() override;
};

}  // namespace game
