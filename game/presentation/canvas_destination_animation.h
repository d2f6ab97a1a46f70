#pragma once
// Flies its own element to a destination one second after it is enabled, then destroys the
// element's object.

#include "engine/core/component.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"

namespace game {

struct CanvasDestinationAnimationFields {
  engine::Ref<engine::RectTransform> _destination;
  engine::Ease ease = engine::Ease::InOutBack;
  float duration = 0.8f;  // seconds
};

class CanvasDestinationAnimation : public engine::Behaviour<CanvasDestinationAnimation>,
                                   public CanvasDestinationAnimationFields {
 public:
  using Fields = CanvasDestinationAnimationFields;

  static constexpr float kDelaySeconds = 1.0f;

  // Takes its own rectangle.
  void Start() override;
  // The flight after a second of scaled time, unless this component is destroyed first.
  void OnEnable() override;

 private:
  void Fly();

  engine::Ref<engine::RectTransform> _rect;
};

}  // namespace game
