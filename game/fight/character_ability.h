#pragma once
// A designer record of a fighter's abilities; it has no fields yet.

namespace game {

struct CharacterAbility {};

}  // namespace game
