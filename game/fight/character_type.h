#pragma once
// A fighter's side and the zone of a hurtbox.

namespace game {

// The fighter's side; designer-set on each fighter.
//   Player  takes the kept laboratory body; stats from the stars of its body record
//   Enemy   copies the body and dresses it from an opponent record; stats from tables, scale 2
//   Dummy   dressed like the opponent, stats like the player, keeps its designer scale
enum class CharacterType { Player = 0, Enemy = 1, Dummy = 2 };

// The zone a hurtbox covers: how much of a blow it lets through (see ZoneDamage).
enum class HitPart { HEAD = 0, BODY = 1, LEG = 2 };

}  // namespace game
