#pragma once
// Spawns an interface element over this object's world position, one second after it is
// enabled: a copy of `_prefab` on the heads-up display.

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

struct CanvasWorldPositionFields {
  engine::Ref<engine::GameObject> _prefab;  // an interface element
};

class CanvasWorldPosition : public engine::Behaviour<CanvasWorldPosition>,
                            public CanvasWorldPositionFields {
 public:
  using Fields = CanvasWorldPositionFields;

  static constexpr float kDelaySeconds = 1.0f;

  // Create() after a second of scaled time, unless this component is destroyed first.
  void OnEnable() override;
  // A copy of the prefab under the heads-up display, over this object as the main camera sees
  // it. Returns the copy (null without a prefab or a display).
  engine::GameObject* Create();
};

}  // namespace game
