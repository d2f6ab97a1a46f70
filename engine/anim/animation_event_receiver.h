#pragma once
// The receiver of the animation events of the clips played on its object (by a ClipPlayer or an
// Animator on the same object). The scene builder binds each event name to a public operation:
//
//   auto* r = body->AddComponent<AnimationEventReceiver>();
//   r->events.Bind("ActiveRightHand", animate, &CharacterAnimate::ActiveRightHand);
//
// An event whose name nothing is bound to does nothing.

#include "engine/anim/event_bindings.h"
#include "engine/core/component.h"

namespace engine {

struct AnimationEventReceiverFields {
  EventBindings events;
};

class AnimationEventReceiver : public Behaviour<AnimationEventReceiver>,
                               public AnimationEventReceiverFields {
 public:
  using Fields = AnimationEventReceiverFields;
};

}  // namespace engine
