/*
 * Counts a delay in a detached routine that checks its owner before every step, so a destroyed
 * owner ends it without the action.
 */
#include "game/frame/wait_extension.h"

#include "engine/core/world.h"
#include "engine/time/time.h"

namespace game {

void WaitExtension::Wait(engine::Component* owner, float delay, std::function<void()> action) {
  engine::World::Current().routines().StartDetached(
      ExecuteAction(engine::Ref<engine::Component>(owner), delay, std::move(action)));
}

engine::Routine WaitExtension::ExecuteAction(engine::Ref<engine::Component> owner, float delay,
                                             std::function<void()> action) {
  float elapsed = 0.0f;
  while (true) {
    if (!owner) co_return;
    if (elapsed >= delay) {
      if (action) action();
      co_return;
    }
    // The starting frame's delta counts too: at 0.2 s a frame, a delay of 0.5 passes at 0.6.
    elapsed += engine::Time::deltaTime();
    co_yield engine::NextFrame{};
  }
}

}  // namespace game
