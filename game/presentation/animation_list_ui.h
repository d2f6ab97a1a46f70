#pragma once
// A list of elements that shrink away together (the win screen's unlock progress).

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace game {

struct AnimationListUIFields {
  std::vector<engine::Ref<engine::RectTransform>> _animations;
};

class AnimationListUI : public engine::Behaviour<AnimationListUI>, public AnimationListUIFields {
 public:
  using Fields = AnimationListUIFields;

  static constexpr float kTo = 0.1f;
  static constexpr float kSeconds = 0.3f;

  // Every listed element scales down to 0.1; an empty list does nothing.
  void Hide();
  // Kills every listed element's tweens.
  void OnDisable() override;
};

}  // namespace game
