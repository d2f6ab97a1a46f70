#include "game/fight/weapon_system.h"

#include "game/fight/character.h"

namespace game {

std::optional<size_t> WeaponRow(WeaponType type) {
  switch (type) {
    case WeaponType::SPEAR:
      return 0;
    case WeaponType::HAMMER:
      return 1;
    case WeaponType::SHIELD:
      return 2;
    case WeaponType::NONE:
      break;
  }
  return std::nullopt;
}

void WeaponSystem::Awake() {
  _character = gameObject().GetComponent<Character>();
}

void WeaponSystem::AddWeaponStatus() {
  Character* fighter = _character.Get();
  if (fighter == nullptr) return;
  const std::optional<size_t> row = WeaponRow(fighter->GetWeaponType());
  // A short table is reported when the scene is built; here it only means no bonus.
  if (!row || *row >= WeaponsData.size() || !WeaponsData[*row]) return;
  fighter->AddDamage(*WeaponsData[*row]);
  fighter->hasWeapon = true;
}

}  // namespace game
