#pragma once
// BossLevelBadge: the laboratory's cue that the coming fight is a boss level. When the scene
// starts, its badge shows (with a slow pulse) on a boss level and stays hidden on any other,
// so the player sees it before pressing FIGHT.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

struct BossLevelBadgeFields {
  engine::Ref<engine::GameObject> badge;  // the shown plate; hidden until the scene starts
  float pulseScale = 1.08f;               // the pulse's largest local scale
  float pulseSeconds = 0.7f;              // one swell of the pulse
};

class BossLevelBadge : public engine::Behaviour<BossLevelBadge>, public BossLevelBadgeFields {
 public:
  using Fields = BossLevelBadgeFields;

  void Start() override;
  void OnDestroy() override;
};

}  // namespace game
