#include "game/presentation/progress_bar.h"

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/ui_tweens.h"

namespace game {

void ProgressBar::Awake() {
  _fill = gameObject().GetComponent<engine::Image>();
}

void ProgressBar::Start() {
  FillFromEmpty(kFirstFillSeconds);
}

void ProgressBar::Update() {
  if (_time > duration) {
    FillFromEmpty(duration);
    _time = 0.0f;
    _event.Invoke();
  }
  _time += engine::Time::deltaTime();
}

void ProgressBar::FillFromEmpty(float seconds) {
  engine::Image* image = _fill.Get();
  if (image == nullptr) return;
  // The first fill is longer than a refill; two fills at once would fight over the bar.
  fill_.Kill();
  fill_ = engine::DOFillAmount(*image, 1.0f, seconds).From(0.0f);
}

}  // namespace game
