#pragma once
// The coin reward of a won level and the paying of rewards into the saved balance; the win
// screen and the reward wheel use it. It declares no creation step, so it registers when
// created.

#include <vector>

#include "game/frame/singleton.h"

namespace game {

struct CoinSystemFields {
  int coinIncreaseEach = 0;  // added per level beyond the table
  std::vector<int> coins;    // the reward of level index 0, 1, 2 ...
};

class CoinSystem : public Singleton<CoinSystem>, public CoinSystemFields {
 public:
  using Fields = CoinSystemFields;

  // The step beyond the table counts from this level index, whatever the table's length.
  static constexpr int kStepFrom = 19;

  // The reward of a level index for a table and step; never below 0, and 0 for an empty table.
  [[nodiscard]] static int RewardFor(int level, const std::vector<int>& table, int step);
  // The scene's last computed reward (0 without a CoinSystem).
  [[nodiscard]] static int RewardCoin();

  // rewardCoin := the reward of the current level index.
  void Reward();
  // Adds `amount` coins to the saved balance, or the computed reward when `amount` is 0.
  void SaveReward(int amount);

  [[nodiscard]] int rewardCoin() const { return rewardCoin_; }

 private:
  int rewardCoin_ = 0;
};

}  // namespace game
