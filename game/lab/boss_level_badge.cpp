/*
 * Settles the badge's visibility once at start; the pulse loops without end, so OnDestroy has to
 * kill it.
 */
#include "game/lab/boss_level_badge.h"

#include "engine/tween/transform_tweens.h"
#include "game/frame/game_controller.h"

namespace game {

void BossLevelBadge::Start() {
  engine::GameObject* shown = badge.Get();
  if (shown == nullptr) return;
  const bool boss = GameController::Instance() != nullptr && GameController::IsBonusLevel();
  shown->SetActive(boss);
  if (!boss) return;
  // The yoyo swings back to the scale it started from, so this sets the pulse's low end.
  shown->transform().SetLocalScale(glm::vec3(1.0f));
  engine::DOScale(shown->transform(), pulseScale, pulseSeconds)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void BossLevelBadge::OnDestroy() {
  if (engine::GameObject* shown = badge.Get()) engine::Tweens::Kill(&shown->transform());
}

}  // namespace game
