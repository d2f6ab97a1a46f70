#pragma once
// A punch of its own element's scale on a button press.

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace game {

struct AnimationClickFields {
  float duration = 0.25f;  // seconds
  float endValue = 0.15f;  // punch strength on every axis
};

class AnimationClick : public engine::Behaviour<AnimationClick>, public AnimationClickFields {
 public:
  using Fields = AnimationClickFields;

  static constexpr int kVibrato = 10;

  // Takes its own rectangle.
  void Awake() override;
  // Kills the element's tweens.
  void OnDestroy() override;

  // Rewinds the running punch (so presses never stack) and punches again.
  void Click();

 private:
  engine::Ref<engine::RectTransform> rect;
};

}  // namespace game
