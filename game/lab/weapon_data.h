#pragma once
// What a weapon adds to the star panel's rows, in stars. The panel's weapon list is by row
// r = WeaponType r + 1 (HAMMER, SPEAR, SHIELD); data/weapons.json holds it (weapons_data.h).

namespace game {

struct WeaponData {
  float armStrength = 0.0f;
  float legStrength = 0.0f;
  float health = 0.0f;
};

}  // namespace game
