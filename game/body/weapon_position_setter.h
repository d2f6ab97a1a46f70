#pragma once
// Shows, places and hides the weapon model a mutant carries. The collider bakers of the body's
// arm parts relay the laboratory's weapon events here: the hide event shrinks the model away,
// the show event seats the weapon root under this placer's parent and pops the carried
// weapon's model in at its mount pose.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/body/body_types.h"

namespace game {

// One weapon's model and the transform whose local pose is the model's mount pose.
struct WeaponPos {
  engine::Ref<engine::GameObject> weapon;
  engine::Ref<engine::GameObject> position;
};

struct WeaponPositionSetterFields {
  engine::Ref<engine::GameObject> weapon;  // the weapon root, under which the models hang
  std::vector<WeaponPos> _weaponPos;       // row 0 HAMMER, 1 SPEAR, 2 SHIELD
};

class WeaponPositionSetter : public engine::Behaviour<WeaponPositionSetter>,
                             public WeaponPositionSetterFields {
 public:
  using Fields = WeaponPositionSetterFields;

  static constexpr float kPopSeconds = 0.4f;
  static constexpr float kPopFromScale = 0.3f;
  static constexpr float kShrinkSeconds = 0.2f;

  // Moves the root under this object's parent at zero local pose, then pops the model of the
  // carried weapon in at its mount pose (nothing more for NONE).
  void PositionSet(WeaponType type);
  // Pops row `index`'s model in (from 0.3 to 1 in 0.4 s, out-back) unless it already shows.
  // Nothing for a row out of range.
  void ShowWeapon(int index);
  // Shrinks a model away in 0.2 s and then deactivates it, while the root is active. `index` is
  // a weapon type value: row index - 1, raised to 0 (so NONE shrinks the hammer). Nothing for a
  // value past the last row.
  void HideWeapon(int index);

 private:
  [[nodiscard]] engine::GameObject* Model(int row) const;
};

}  // namespace game
