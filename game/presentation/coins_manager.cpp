/*
 * Forwards each call to its pool, passing itself as the settings: camera at creation, icons at the
 * first frame, flights after that.
 */
#include "game/presentation/coins_manager.h"

namespace game {

void CoinsManager::Awake() {
  pool_.TakeCamera();
}

void CoinsManager::Start() {
  pool_.Fill(*this);
}

void CoinsManager::AddCoins(const glm::vec3& point, int amount) {
  pool_.FlyFromWorld(*this, point, amount);
}

void CoinsManager::AddCoinsCanvas(const glm::vec2& point, int amount) {
  pool_.FlyFromScreen(*this, point, amount);
}

}  // namespace game
