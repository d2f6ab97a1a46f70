#pragma once
// Delayed actions: run an action once a delay in scaled seconds has passed.
//
// The action runs on the world's shared routine runner, not on the owner: disabling the owner
// or stopping its step sequences does not stop it, but it is dropped when the owner is
// destroyed before the delay has passed. A delay of 0 runs the action inside Wait.

#include <functional>

#include "engine/core/component.h"
#include "engine/task/routine.h"

namespace game {

class WaitExtension {
 public:
  static void Wait(engine::Component* owner, float delay, std::function<void()> action);

  // The routine Wait starts: count scaled frame time until the delay, then act.
  static engine::Routine ExecuteAction(engine::Ref<engine::Component> owner, float delay,
                                       std::function<void()> action);
};

}  // namespace game
