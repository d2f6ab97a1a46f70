#pragma once
// The weapons' bonus in the fight: the player's fighter carries the weapon its body was given
// in the laboratory, and WeaponSystem hands that weapon's record (arm damage and health stars)
// to the fighter at set-up. Rows of WeaponsData: 0 SPEAR, 1 HAMMER, 2 SHIELD.

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/body/body_types.h"

namespace game {

class Character;

// One weapon's fight bonus (an asset record).
struct Weapon {
  WeaponType type = WeaponType::NONE;  // for the designer; the row order decides
  float damage = 0.0f;                 // arm damage stars added
  float health = 0.0f;                 // health stars added
};

// How many of a weapon the player holds; a record nothing reads.
struct WeaponStatus {
  WeaponType type = WeaponType::NONE;
  int availableCount = 0;
};

inline constexpr size_t kWeaponRows = 3;

// The row of WeaponsData a carried weapon reads; none for NONE.
[[nodiscard]] std::optional<size_t> WeaponRow(WeaponType type);

struct WeaponSystemFields {
  std::vector<std::optional<Weapon>> WeaponsData;  // an unset row adds nothing
  WeaponStatus status;
};

class WeaponSystem : public engine::Behaviour<WeaponSystem>, public WeaponSystemFields {
 public:
  using Fields = WeaponSystemFields;

  // Finds the fighter on the same object.
  void Awake() override;
  // The carried weapon's record raises the fighter's stars and arms it.
  void AddWeaponStatus();

 private:
  engine::Ref<Character> _character;
};

struct WeaponSetterFields {
  engine::Ref<engine::GameObject> position;  // the weapon's mount
};

// A weapon's mount on a model; nothing calls it.
class WeaponSetter : public engine::Behaviour<WeaponSetter>, public WeaponSetterFields {
 public:
  using Fields = WeaponSetterFields;
  [[nodiscard]] engine::GameObject* GetPosition() const { return position.Get(); }
};

}  // namespace game
