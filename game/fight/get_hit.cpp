/*
 * Passes a blow on to the owning fighter with the zone's damage, the hurtbox's position and the
 * colour for the number.
 */
#include "game/fight/get_hit.h"

#include "engine/core/game_object.h"
#include "game/fight/character.h"
#include "game/fight/fight_layers.h"
#include "game/fight/fighter_rules.h"
#include "game/frame/game_controller.h"

namespace game {

void GetHit::SetType(CharacterType type, Character* character) {
  gameObject().SetLayer(FightLayers::HurtboxLayer(type == CharacterType::Player));
  _character = character;
}

void GetHit::Hit(float damage, int minDamage) {
  Character* c = _character.Get();
  if (c == nullptr) return;
  // A damage of 12.7 becomes 12 on the head and 10 on the body (10.16 truncated).
  const std::optional<float> dealt = ZoneDamage(_hitPart, damage, minDamage);
  if (!dealt) return;
  c->GetHit(*dealt, _hitPart, transform().position(), ZoneColor(_hitPart, GameController::Orange()));
}

}  // namespace game
