#pragma once
// A component of the laboratory's scene layout with no state and no behaviour; the shelf's
// swipes are read by the snap carousel itself.

#include "engine/core/component.h"

namespace game {

class SwipeManager : public engine::Behaviour<SwipeManager> {};

}  // namespace game
