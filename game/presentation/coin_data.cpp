#include "game/presentation/coin_data.h"

#include <string>

#include "engine/store/store.h"
#include "game/frame/saved_reader.h"
#include "game/frame/saved_values.h"
#include "game/presentation/coin_count.h"

namespace game {
namespace {
// Any balance reads; spending and rewards saturate (SumCoins), so none can wrap.
constexpr saved::IntRange kCoinRange = saved::kAnyInt;
}  // namespace

void CoinData::Awake() {
  coin = saved::ReadInt(engine::Store(), saved::kCoin, 0, kCoinRange);
  Show();
}

void CoinData::SetCoin(int data) {
  // Spend from the saved balance, not from the copy read at creation: coins saved since then
  // (a reward, another panel's purchase) must not be written away.
  coin = SumCoins(saved::ReadInt(engine::Store(), saved::kCoin, coin, kCoinRange),
                  -static_cast<long long>(data));
  Show();
  engine::Store().SetInt(saved::kCoin, coin);
}

void CoinData::Show() const {
  if (engine::Text* label = _coin.Get()) label->text = std::to_string(coin);
}

}  // namespace game
