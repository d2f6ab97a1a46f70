/*
 * Latches the first press before invoking onTap, so later presses do nothing.
 */
#include "game/frame/tap_to_start.h"

#include "engine/input/input.h"

namespace game {

void TapToStart::Update() {
  if (tapped_ || !engine::Input::GetMouseButtonDown()) return;
  tapped_ = true;
  onTap.Invoke();
}

}  // namespace game
