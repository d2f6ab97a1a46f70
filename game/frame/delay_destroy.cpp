/*
 * Destroys its own object after the configured wait, unless the component has gone by then.
 */
#include "game/frame/delay_destroy.h"

#include "engine/core/world.h"
#include "game/frame/wait_extension.h"

namespace game {

void DelayDestroy::Start() {
  WaitExtension::Wait(this, duration, [self = engine::Ref<DelayDestroy>(this)] {
    if (self) engine::Destroy(&self->gameObject());
  });
}

}  // namespace game
