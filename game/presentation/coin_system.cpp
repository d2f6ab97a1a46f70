/*
 * Computes a level's reward and pays it into the store as two separate steps. Reward must run
 * before SaveReward(0), which pays the number it left in rewardCoin_.
 */
#include "game/presentation/coin_system.h"

#include <algorithm>

#include "engine/store/store.h"
#include "game/frame/game_controller.h"
#include "game/frame/saved_reader.h"
#include "game/frame/saved_values.h"
#include "game/presentation/coin_count.h"

namespace game {

int CoinSystem::RewardFor(int level, const std::vector<int>& table, int step) {
  if (table.empty()) return 0;
  const int n = static_cast<int>(table.size());
  // The last entry is not returned here but serves as the base of the formula below. With 20
  // entries and a step of 25, level 19 pays the last entry and level 21 pays 50 more.
  if (level < n - 1) return table[static_cast<size_t>(level)];
  // A short table reaches back below index 19 here; a reward is never a debt.
  const long long reward =
      table.back() + static_cast<long long>(step) * (static_cast<long long>(level) - kStepFrom);
  return static_cast<int>(std::clamp(reward, 0LL, 2'000'000'000LL));
}

int CoinSystem::RewardCoin() {
  const CoinSystem* system = Instance();
  return system != nullptr ? system->rewardCoin_ : 0;
}

void CoinSystem::Reward() {
  rewardCoin_ = RewardFor(GameController::Level(), coins, coinIncreaseEach);
}

void CoinSystem::SaveReward(int amount) {
  engine::KeyValueStore& store = engine::Store();
  // Each call pays again, as rewardCoin_ is not cleared.
  const int paid = amount != 0 ? amount : rewardCoin_;
  store.SetInt(saved::kCoin,
               SumCoins(saved::ReadInt(store, saved::kCoin, 0, saved::kAnyInt), paid));
}

}  // namespace game
