/*
 * Moves an interface element in two steps: OnEnable starts a timer, and Fly, run when it ends,
 * uses the rectangle that Start looked up in the meantime.
 */
#include "game/presentation/canvas_destination_animation.h"

#include "engine/core/world.h"
#include "engine/tween/transform_tweens.h"
#include "game/frame/wait_extension.h"

namespace game {

void CanvasDestinationAnimation::Start() {
  _rect = gameObject().GetComponent<engine::RectTransform>();
}

void CanvasDestinationAnimation::OnEnable() {
  WaitExtension::Wait(this, kDelaySeconds, [self = engine::Ref<CanvasDestinationAnimation>(this)] {
    // The component may be gone when the wait ends, so the callback goes through a reference, not
    // a bare `this`.
    if (self) self->Fly();
  });
}

void CanvasDestinationAnimation::Fly() {
  engine::RectTransform* element = _rect.Get();
  const engine::RectTransform* destination = _destination.Get();
  if (element == nullptr || destination == nullptr) return;
  // The destination's position is read once, as the flight starts.
  engine::DOMove(element->transform(), destination->position(), duration)
      .SetEase(ease)
      .OnComplete([self = engine::Ref<CanvasDestinationAnimation>(this)] {
        if (self) engine::Destroy(&self->gameObject());
      });
}

}  // namespace game
