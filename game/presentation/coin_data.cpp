#include "game/presentation/coin_data.h"

#include <string>

#include "engine/store/store.h"
#include "game/frame/saved_values.h"
#include "game/presentation/coin_count.h"

namespace game {

void CoinData::Awake() {
  coin = engine::Store().GetInt(saved::kCoin, 0);
  Show();
}

void CoinData::SetCoin(int data) {
  coin = SumCoins(coin, -static_cast<long long>(data));
  Show();
  engine::Store().SetInt(saved::kCoin, coin);
}

void CoinData::Show() const {
  if (engine::Text* label = _coin.Get()) label->text = std::to_string(coin);
}

}  // namespace game
