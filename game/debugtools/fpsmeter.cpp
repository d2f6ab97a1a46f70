#include "game/debugtools/fpsmeter.h"

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"

namespace game {

std::string Fpsmeter::Label(float deltaSeconds) {
  const double rate = deltaSeconds > 0.0f ? 1.0 / static_cast<double>(deltaSeconds) : 0.0;
  // The clock's single precision puts a 1/60 s frame a hair under 60; a thousandth of a frame
  // per second of slack keeps it 60 before truncating.
  const double whole = std::trunc(std::min(rate + 1e-3, 1e6));
  return "FPS: " + std::to_string(static_cast<long long>(whole));
}

void Fpsmeter::Update() {
  const float now = engine::Time::unscaledTime();
  if (now <= _timer) return;
  if (engine::Text* label = _fpsText.Get()) label->text = Label(engine::Time::unscaledDeltaTime());
  _timer = now + _hudRefreshRate;
}

}  // namespace game
