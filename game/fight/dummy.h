#pragma once
// A marker on the fight's fighter objects; it carries no behaviour. (Unrelated to the Dummy
// side of CharacterType.)

#include "engine/core/component.h"

namespace game {

class Dummy : public engine::Behaviour<Dummy> {};

}  // namespace game
