#pragma once
// A fixed scale-in of its own element every time it is enabled.

#include "engine/core/component.h"

namespace game {

class AnimationScale : public engine::Behaviour<AnimationScale> {
 public:
  static constexpr float kTo = 0.47f;
  static constexpr float kFrom = 0.1f;
  static constexpr float kSeconds = 0.5f;

  void OnEnable() override;
};

}  // namespace game
