#pragma once
// A marker on the fight's fighter objects; it carries no behaviour.

#include "engine/core/component.h"

namespace game {

class Fighter : public engine::Behaviour<Fighter> {};

}  // namespace game
