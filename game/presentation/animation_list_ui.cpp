#include "game/presentation/animation_list_ui.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"

namespace game {

void AnimationListUI::Hide() {
  for (const engine::Ref<engine::RectTransform>& element : _animations)
    if (engine::RectTransform* rt = element.Get()) engine::DOScale(rt->transform(), kTo, kSeconds);
}

void AnimationListUI::OnDisable() {
  // Every element was started by Hide, so every element's shrink stops with the list.
  for (const engine::Ref<engine::RectTransform>& element : _animations)
    if (engine::RectTransform* rt = element.Get()) engine::Tweens::Kill(&rt->transform());
}

}  // namespace game
