#pragma once
// The weapon offer's designer data, read from data/weapons.json: the bonus each of the three
// weapons adds to the star rows, in weapon order.
//
//   { "weapons": [ { "weapon": "HAMMER", "armStrength": 1, "legStrength": 0, "health": 0 },
//                  { "weapon": "SPEAR", ... }, { "weapon": "SHIELD", ... } ] }
//
// Exactly the three weapons, in the order HAMMER, SPEAR, SHIELD; bonuses are half steps from 0
// to 5 stars.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/lab/weapon_data.h"

namespace game {

class WeaponsData {
 public:
  static constexpr int kWeaponCount = 3;

  // One star of arms for the hammer, of legs for the spear, of health for the shield.
  [[nodiscard]] static WeaponsData Defaults();
  [[nodiscard]] static std::optional<WeaponsData> Parse(std::string_view text,
                                                        std::string_view fileName,
                                                        std::string& error);
  // Reads the file; on any fault a message on stderr and the defaults.
  [[nodiscard]] static WeaponsData Load(const std::string& path);
  // data/weapons.json of the source tree.
  [[nodiscard]] static std::string DefaultPath();

  std::vector<WeaponData> weapons;  // row r is WeaponType r + 1
};

}  // namespace game
