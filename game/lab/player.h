#pragma once
// The laboratory mutant. Only its two weapon events exist so far; the body's collider bakers
// hear them (the laboratory raises them around every change of part).

#include "engine/core/event.h"
#include "game/frame/singleton.h"

namespace game {

class Player : public Singleton<Player> {
 public:
  // The weapon model should (re)appear on the body.
  static inline engine::Event<> WeaponShow;
  // The weapon model should leave the body.
  static inline engine::Event<> WeaponHide;
};

}  // namespace game
