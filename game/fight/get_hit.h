#pragma once
// A hurtbox: one of a fighter's head, body and leg colliders. A blow that reaches it is turned
// into damage by its zone (see ZoneDamage) and handed to its fighter.

#include "engine/core/component.h"
#include "game/fight/character_type.h"

namespace game {

class Character;

struct GetHitFields {
  HitPart _hitPart = HitPart::HEAD;
};

class GetHit : public engine::Behaviour<GetHit>, public GetHitFields {
 public:
  using Fields = GetHitFields;

  // Puts the hurtbox on the layer "Player" for the player's side and "Enemy" for any other,
  // and sets its fighter.
  void SetType(CharacterType type, Character* character);
  // A blow of `damage` (its minimum `minDamage`) on this zone; nothing without a fighter or
  // for a zone outside the three.
  void Hit(float damage, int minDamage);

  [[nodiscard]] Character* character() const { return _character.Get(); }

 private:
  engine::Ref<Character> _character;
};

}  // namespace game
