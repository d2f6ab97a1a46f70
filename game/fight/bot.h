#pragma once
// A marker on the fight's fighter objects; it carries no behaviour.

#include "engine/core/component.h"

namespace game {

class Bot : public engine::Behaviour<Bot> {};

}  // namespace game
