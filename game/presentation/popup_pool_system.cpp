/*
 * Forwards to the pool, which takes its camera in Awake, before Start fills it.
 */
#include "game/presentation/popup_pool_system.h"

namespace game {

void PopupPoolSystem::Awake() {
  pool_.TakeCamera();
}

void PopupPoolSystem::Start() {
  pool_.Fill(*this);
}

void PopupPoolSystem::AddCoins(const glm::vec3& point, int amount) {
  pool_.FlyFromWorld(*this, point, amount);
}

}  // namespace game
