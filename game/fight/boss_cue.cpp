/*
 * Sets the badges on or off to match the level, then on a boss level alone hides the plain
 * objects, recolours the pictures and sets the flag that applied() reports.
 */
#include "game/fight/boss_cue.h"

#include "game/frame/game_controller.h"

namespace game {

void BossCue::Start() {
  const bool boss = GameController::IsBonusLevel();
  for (const engine::Ref<engine::GameObject>& badge : badges)
    if (engine::GameObject* b = badge.Get()) b->SetActive(boss);
  if (!boss) return;
  for (const engine::Ref<engine::GameObject>& shown : plain)
    if (engine::GameObject* o = shown.Get()) o->SetActive(false);
  for (const engine::Ref<engine::Graphic>& picture : tinted)
    if (engine::Graphic* g = picture.Get()) g->color = bossColor;
  applied_ = true;
}

}  // namespace game
