/*
 * Looks the rectangle up once in Awake and starts a new scale tween on each enable; without a
 * rectangle, enabling does nothing.
 */
#include "game/presentation/ui_scaler.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"

namespace game {

void UiScaler::Awake() {
  _rectTransform = gameObject().GetComponent<engine::RectTransform>();
}

void UiScaler::OnEnable() {
  if (engine::RectTransform* rt = _rectTransform.Get())
    engine::DOScale(rt->transform(), endScale, duration).From(glm::vec3(from)).SetEase(ease);
}

}  // namespace game
