/*
 * Shows the banner at once and leaves the rest to a delayed callback.
 */
#include "game/fight/vs_manager.h"

#include "engine/render/particle_system.h"
#include "game/fight/battle.h"
#include "game/frame/wait_extension.h"

namespace game {

void VSManager::Call() {
  if (engine::GameObject* banner = _fight.Get()) {
    banner->SetActive(true);
    if (banner->transform().childCount() > 0) {
      auto& effect = banner->transform().GetChild(0).gameObject();
      if (auto* particles = effect.GetComponent<engine::ParticleSystem>()) particles->Play();
    }
  }
  // The callback runs later, so it holds a Ref instead of a raw pointer and gives up when the
  // manager has gone by then.
  WaitExtension::Wait(this, kDelaySeconds, [self = engine::Ref<VSManager>(this)] {
    VSManager* me = self.Get();
    if (me == nullptr) return;
    if (Battle* battle = me->_battle.Get()) battle->BattleStart();
    if (engine::GameObject* banner = me->_fight.Get()) banner->SetActive(false);
  });
}

}  // namespace game
