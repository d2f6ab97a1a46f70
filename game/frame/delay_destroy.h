#pragma once
// Destroys its own object `duration` scaled seconds after it starts.

#include "engine/core/component.h"

namespace game {

struct DelayDestroyFields {
  float duration = 2.0f;  // seconds
};

class DelayDestroy : public engine::Behaviour<DelayDestroy>, public DelayDestroyFields {
 public:
  using Fields = DelayDestroyFields;

  void Start() override;
  // Its pending wait then finds its owner gone and ends without acting.
  void OnDestroy() override { StopAllRoutines(); }
};

}  // namespace game
