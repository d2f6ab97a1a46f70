#pragma once
// Scales its own element in from `from` to `endScale` every time it is enabled.

#include "engine/core/component.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"

namespace game {

struct UiScalerFields {
  float duration = 0.35f;  // seconds
  float endScale = 1.0f;
  float from = 0.0f;
  engine::Ease ease = engine::Ease::OutBack;
};

class UiScaler : public engine::Behaviour<UiScaler>, public UiScalerFields {
 public:
  using Fields = UiScalerFields;

  // Takes its own rectangle.
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace game
