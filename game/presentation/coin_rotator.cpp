/*
 * Raises the unscaled rate, so the frame time is not yet applied.
 */
#include "game/presentation/coin_rotator.h"

namespace game {

void CoinRotator::Update() {
  if (Coin.HasListeners()) Coin.Raise(rotator);
}

}  // namespace game
