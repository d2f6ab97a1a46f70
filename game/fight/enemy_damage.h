#pragma once
// The opponent stat table of the fight scene: one row per 0-based level index. The opponent's
// fighter references it; levels past the last row are extrapolated from it (OpponentStats).

#include <vector>

#include "engine/core/component.h"
#include "game/fight/enemy_data.h"

namespace game {

struct EnemyDamageFields {
  std::vector<::game::EnemyData> EnemyData;  // row = level index
};

class EnemyDamage : public engine::Behaviour<EnemyDamage>, public EnemyDamageFields {
 public:
  using Fields = EnemyDamageFields;
};

}  // namespace game
