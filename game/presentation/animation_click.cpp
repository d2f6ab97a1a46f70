/*
 * Punches the scale of the object's own rectangle, looked up once in Awake; without one a click
 * does nothing.
 */
#include "game/presentation/animation_click.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"

namespace game {

void AnimationClick::Awake() {
  rect = gameObject().GetComponent<engine::RectTransform>();
}

void AnimationClick::OnDestroy() {
  engine::Tweens::Kill(&transform());
}

void AnimationClick::Click() {
  engine::RectTransform* element = rect.Get();
  if (element == nullptr) return;
  engine::Transform& t = element->transform();
  // Puts the scale back first, so the new punch starts from the resting size.
  engine::Tweens::Rewind(&t);
  engine::DOPunchScale(t, glm::vec3(endValue), duration, kVibrato, 1.0f);
}

}  // namespace game
