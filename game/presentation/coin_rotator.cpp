#include "game/presentation/coin_rotator.h"

#include "engine/core/game_object.h"

namespace game {

void CoinRotator::Start() {
  if (!Coin.HasListeners()) gameObject().SetActive(false);
}

void CoinRotator::Update() {
  if (Coin.HasListeners()) Coin.Raise(rotator);
}

}  // namespace game
