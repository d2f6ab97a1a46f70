/*
 * Runs a timed tapping prompt whose taps fill a progress bar, as a small state machine over stat_.
 * Start resets the flags and launches the Window routine, which moves stat_ to ended when the time
 * is up. Update handles the taps until then, and afterwards raises OnNoTap or OnEndEvent and
 * switches the object off. activated_ records that a tap came in time.
 */
#include "game/fight/tap_tap.h"

#include "engine/input/input.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace game {

void TapTap::Start() {
  dis_ = false;
  activated_ = false;
  ended_ = false;
  proBar = gameObject().GetComponent<engine::ProgressBar>();
  StartPhase();
}

engine::GameObject* TapTap::PromptChild(size_t index) const {
  engine::GameObject* prompt = tap2Button.Get();
  if (prompt == nullptr || prompt->transform().childCount() <= index) return nullptr;
  return &prompt->transform().GetChild(index).gameObject();
}

void TapTap::StartPhase() {
  stat_ = tapStat::waiting;
  if (engine::GameObject* prompt = tap2Button.Get()) prompt->SetActive(false);
  if (engine::GameObject* first = PromptChild(0)) {
    if (auto* image = first->GetComponent<engine::Image>())
      engine::DOFade(*image, 0.5f, 0.3f).SetLoops(-1, engine::LoopType::Restart);
  }
  if (engine::GameObject* second = PromptChild(1))
    engine::DOScale(second->transform(), 0.9f, 0.2f).SetLoops(-1, engine::LoopType::Restart);
  StartRoutine(Window());
}

engine::Routine TapTap::Window() {
  co_yield engine::WaitSeconds{kWindowSeconds};
  // Set here, ended_ tells Update that no tap came, which selects OnNoTap over OnEndEvent.
  if (!activated_) ended_ = true;
  if (engine::GameObject* prompt = tap2Button.Get()) prompt->SetActive(false);
  stat_ = tapStat::ended;
}

void TapTap::Update() {
  const bool pressed = engine::Input::GetMouseButtonDown(0);
  switch (stat_) {
    case tapStat::waiting:
      // dis_ makes this switch-over happen once, at the first waiting Update.
      if (!dis_) {
        for (const auto& o : disableObjects)
          if (engine::GameObject* object = o.Get()) object->SetActive(false);
        for (const auto& o : enableObjects)
          if (engine::GameObject* object = o.Get()) object->SetActive(true);
        if (engine::GameObject* prompt = tap2Button.Get()) prompt->SetActive(true);
        dis_ = true;
      }
      if (pressed) {
        // The first tap only opens the ready state and adds nothing to the bar, so five taps
        // request four steps of 0.1.
        stat_ = tapStat::ready;
        activated_ = true;
      }
      break;
    case tapStat::ready:
      if (activated_ && pressed) {
        if (engine::ProgressBar* bar = proBar.Get()) bar->SetValue(bar->value() + 0.1f);
      }
      break;
    case tapStat::ended:
      if (ended_) {
        OnNoTap.Invoke();
      } else {
        OnEndEvent.Invoke();
        ended_ = true;
      }
      // The pulses loop without end, so they are killed here before the object goes inactive.
      StopPulse();
      gameObject().SetActive(false);
      break;
    case tapStat::stable:
      break;
  }
}

void TapTap::StopPulse() {
  if (engine::GameObject* first = PromptChild(0)) {
    if (auto* image = first->GetComponent<engine::Image>())
      engine::Tweens::Kill(static_cast<engine::Graphic*>(image));
  }
  if (engine::GameObject* second = PromptChild(1)) engine::Tweens::Kill(&second->transform());
}

}  // namespace game
