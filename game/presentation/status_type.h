#pragma once
// Which star row a value belongs to: the laboratory's panel and the heads-up display share it.

namespace game {

enum class StatusType { NONE = 0, ARM_STRENGTH = 1, LEG_STRENGTH = 2, HEALTH = 3 };

}  // namespace game
