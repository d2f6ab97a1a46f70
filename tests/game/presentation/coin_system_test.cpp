/*
 * Covers how CoinSystem works out a level's reward and pays it into the saved "coin" balance.
 * Reward() computes the amount from the controller's level, the table and the step, and keeps it
 * for rewardCoin() and the static RewardCoin(). SaveReward() then pays either that amount or the
 * one it is given. The controller is added before Reward() runs, since the level comes from it.
 */
#include "game/presentation/coin_system.h"

#include <gtest/gtest.h>

#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "presentation_fixture.h"

namespace {

using game::CoinSystem;

// Rewards 10, 20, 30 ... for a table of `n` entries.
std::vector<int> Table(int n) {
  std::vector<int> table(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) table[static_cast<size_t>(i)] = 10 * (i + 1);
  return table;
}

// `entries` is the table length, `step` the increase per level, and `level` the zero-based level
// index.
struct RewardCase {
  const char* name;
  int entries;
  int step;
  int level;
  int reward;
};

class RewardByLevel : public presentation_test::Fixture,
                      public ::testing::WithParamInterface<RewardCase> {};

// Levels before the last table entry pay their own entry. From the last entry on, the reward is
// that entry plus step * (level - 19), held at zero or above. With 20 entries, level 25 pays 200 +
// 5 * 6 = 230.
TEST_P(RewardByLevel, PaysTheTableThenStepsFromIndexNineteen) {
  const RewardCase c = GetParam();
  AddController(c.level);
  auto* system = world().CreateObject("CoinSystem")->AddComponent<CoinSystem>();
  system->coins = Table(c.entries);
  system->coinIncreaseEach = c.step;
  system->Reward();
  EXPECT_EQ(system->rewardCoin(), c.reward);
  EXPECT_EQ(CoinSystem::RewardCoin(), c.reward);
}

// With a short table the formula starts before index 19, so the step is subtracted at first. Ten
// entries and step 20 give 100 - 200 at level 9, held to 0, then 100 - 60 = 40 at level 16 and the
// plain 100 at level 19. An empty table pays 0.
INSTANTIATE_TEST_SUITE_P(Presentation, RewardByLevel,
                         ::testing::Values(RewardCase{"FirstLevel", 20, 5, 0, 10},
                                           RewardCase{"Eighteen", 20, 5, 18, 190},
                                           RewardCase{"Nineteen", 20, 5, 19, 200},
                                           RewardCase{"TwentyFive", 20, 5, 25, 200 + 30},
                                           RewardCase{"FarBeyond", 20, 5, 200, 200 + 5 * 181},
                                           RewardCase{"ShortTableInside", 10, 5, 8, 90},
                                           RewardCase{"ShortTableLastEntry", 10, 5, 9, 100 - 50},
                                           RewardCase{"ShortTablePastItsEnd", 10, 5, 12, 100 - 35},
                                           RewardCase{"ShortTableNeverBelowZero", 10, 20, 9, 0},
                                           RewardCase{"ShortTableReachesZero", 10, 20, 14, 0},
                                           RewardCase{"ShortTableClimbsBack", 10, 20, 16, 40},
                                           RewardCase{"ShortTableAtNineteen", 10, 20, 19, 100},
                                           RewardCase{"OneEntryAtTheStart", 1, 4, 0, 0},
                                           RewardCase{"OneEntryLater", 1, 4, 22, 10 + 12},
                                           RewardCase{"EmptyTable", 0, 5, 3, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// Three entries with a step of 30 push the raw value far below zero: level 2 gives 5 - 510, and
// level 18 still gives 5 - 30.
TEST(RewardFor, NeverNegative) {
  for (int level = 0; level < 60; ++level)
    EXPECT_GE(CoinSystem::RewardFor(level, {5, 5, 5}, 30), 0) << level;
}

class CoinSystemTest : public presentation_test::Fixture {
 protected:
  CoinSystemTest() {
    // Level 4 of Table(20) pays 50, the amount behind the expected balances below.
    AddController(4);
    system = world().CreateObject("CoinSystem")->AddComponent<CoinSystem>();
    system->coins = Table(20);
    system->coinIncreaseEach = 25;
  }
  CoinSystem* system = nullptr;
};

TEST_F(CoinSystemTest, SaveRewardOfZeroPaysTheComputedReward) {
  h.save().SetInt("coin", 500);
  system->Reward();
  // Zero stands for "pay the computed reward": 500 + 50.
  system->SaveReward(0);
  EXPECT_EQ(h.save().GetInt("coin"), 550);
}

TEST_F(CoinSystemTest, SaveRewardOfAnAmountPaysThatAmountWhateverTheReward) {
  h.save().SetInt("coin", 500);
  system->Reward();
  system->SaveReward(250);
  EXPECT_EQ(h.save().GetInt("coin"), 750);
}

TEST_F(CoinSystemTest, PayingReadsTheSavedBalanceAfresh) {
  system->Reward();
  h.save().SetInt("coin", 10);
  system->SaveReward(0);
  h.save().SetInt("coin", 1000);  // spent or earned elsewhere in between
  // The first payment left 60 in the save. Adding to a remembered balance would give 65 here and
  // wipe out the 1000.
  system->SaveReward(5);
  EXPECT_EQ(h.save().GetInt("coin"), 1005);
}

TEST_F(CoinSystemTest, ABalanceAtTheLimitStaysThereInsteadOfTurningIntoADebt) {
  h.save().SetInt("coin", std::numeric_limits<int>::max() - 10);
  system->SaveReward(250);
  EXPECT_EQ(h.save().GetInt("coin"), std::numeric_limits<int>::max());
}

TEST_F(CoinSystemTest, RegistersWhenCreatedAndReadsZeroWithoutOne) {
  EXPECT_TRUE(CoinSystem::isInstanceAlive());
  system->Reward();
  EXPECT_EQ(CoinSystem::RewardCoin(), 50);
  // Destroyed at once, with no frame in between, so the next line already reads the static getter
  // without an instance.
  world().DestroyImmediate(&system->gameObject());
  EXPECT_EQ(CoinSystem::RewardCoin(), 0);
}

}  // namespace
