/*
 * Picks the opponent's moves on a timer. Awake fetches the fighter, and Start asks it for the
 * animation component that Update then drives.
 */
#include "game/fight/fight_controller.h"

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "game/fight/character.h"
#include "game/fight/character_animate.h"
#include "game/frame/game_controller.h"

namespace game {

void FightController::Awake() {
  _character = gameObject().GetComponent<Character>();
}

void FightController::Start() {
  if (Character* c = _character.Get()) _Character = c->GetAnimate();
}

void FightController::Update() {
  const Character* c = _character.Get();
  // Returning here freezes the timer without resetting it.
  if ((c != nullptr && c->isLose) || !GameController::isPlaying()) return;
  if (time_ > attackTimeDelay) {
    const int choice = engine::Random::Range(0, 3);
    if (CharacterAnimate* animate = _Character.Get()) {
      if (choice == 0) {
        animate->Punch();
      } else if (choice == 1) {
        animate->Kick();
      } else {
        animate->Dodge();
      }
    }
    // Any overshoot is dropped, and the timer restarts even when there is no animation to drive.
    time_ = 0.0f;
  }
  time_ += engine::Time::deltaTime();
}

}  // namespace game
