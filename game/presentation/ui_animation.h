#pragma once
// Scales an element in when enabled and blocks a button's image from the pointer until the
// scale-in has completed, so the button takes no press half-grown.

#include "engine/core/component.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

struct UIAnimationFields {
  engine::Ref<engine::RectTransform> lose;  // the element to scale
  float endScale = 1.0f;
  float duration = 0.4f;               // seconds
  engine::Ref<engine::Image> _button;  // optional; blocked during the tween
  engine::Ease ease = engine::Ease::OutBack;
};

class UIAnimation : public engine::Behaviour<UIAnimation>, public UIAnimationFields {
 public:
  using Fields = UIAnimationFields;

  // The scale the element starts from.
  static constexpr float kFrom = 0.15f;

  void OnEnable() override;
};

}  // namespace game
