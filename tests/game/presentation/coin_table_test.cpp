/*
 * Checks the reward table's path from JSON text to the values that CoinSystem::RewardFor uses.
 * ParseCoinTable returns an empty optional and fills `error` on bad input, while LoadCoinTable
 * reports on stderr and still returns a usable table. The game's own data file is loaded too, so
 * an edit to it can fail these tests.
 */
#include "game/presentation/coin_table.h"

#include <gtest/gtest.h>

#include <string>

#include "game/presentation/coin_system.h"

namespace {

TEST(CoinTable, TheGamesTableHasTwentyRisingRewardsAndContinuesWithoutAJump) {
  std::string error;
  // Loading reports problems on stderr, so an empty capture shows that the file was read and not
  // replaced by the fallback.
  testing::internal::CaptureStderr();
  const game::CoinTable table = game::LoadCoinTable(game::CoinTablePath());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // The checks below index the table and call back(), so a wrong size has to end the test here.
  ASSERT_EQ(table.coins.size(), 20u);
  EXPECT_GT(table.coinIncreaseEach, 0);
  for (size_t i = 1; i < table.coins.size(); ++i)
    EXPECT_GT(table.coins[i], table.coins[i - 1]) << "a later level pays more, index " << i;
  auto reward = [&](int level) {
    return game::CoinSystem::RewardFor(level, table.coins, table.coinIncreaseEach);
  };
  // RewardFor counts its steps from index 19, which is the last of 20 entries. A table of another
  // length would jump where the steps take over.
  EXPECT_EQ(reward(20) - reward(19), table.coinIncreaseEach);
  EXPECT_EQ(reward(19), table.coins.back());
}

TEST(CoinTable, ParsesAWellFormedTable) {
  std::string error;
  const auto table =
      game::ParseCoinTable(R"({"coins": [5, 0, 7], "coinIncreaseEach": 3})", "t.json", error);
  ASSERT_TRUE(table.has_value()) << error;
  // A zero reward and a falling order are both accepted by the parser; the rising order is checked
  // for the game's own file only.
  EXPECT_EQ(table->coins, (std::vector<int>{5, 0, 7}));
  EXPECT_EQ(table->coinIncreaseEach, 3);
}

TEST(CoinTable, AMalformedTableNamesTheFileAndTheField) {
  struct Case {
    const char* text;
    const char* field;
  };
  // Each text is paired with a fragment the error must contain. A bad element is named by its
  // zero-based index, so [1, -2] reports "coins"[1].
  for (const Case& c :
       {Case{"not json", "JSON object"}, Case{"[1, 2]", "JSON object"},
        Case{R"({"coinIncreaseEach": 3})", "\"coins\""},
        Case{R"({"coins": [], "coinIncreaseEach": 3})", "\"coins\""},
        Case{R"({"coins": 12, "coinIncreaseEach": 3})", "\"coins\""},
        Case{R"({"coins": [1, -2], "coinIncreaseEach": 3})", "\"coins\"[1]"},
        Case{R"({"coins": [1, 2.5], "coinIncreaseEach": 3})", "\"coins\"[1]"},
        Case{R"({"coins": [1, "2"], "coinIncreaseEach": 3})", "\"coins\"[1]"},
        Case{R"({"coins": [1]})", "\"coinIncreaseEach\""},
        Case{R"({"coins": [1], "coinIncreaseEach": -1})", "\"coinIncreaseEach\""}}) {
    std::string error;
    EXPECT_FALSE(game::ParseCoinTable(c.text, "data/coins.json", error).has_value()) << c.text;
    EXPECT_NE(error.find("data/coins.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.field), std::string::npos) << error;
  }
}

TEST(CoinTable, AMissingFileSaysSoAndPaysAFlatReward) {
  testing::internal::CaptureStderr();
  const game::CoinTable table = game::LoadCoinTable("/nonexistent/coins.json");
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find("/nonexistent/coins.json"), std::string::npos) << message;
  EXPECT_EQ(table.coins, std::vector<int>{100});
  EXPECT_EQ(table.coinIncreaseEach, 0);
  // A step of 0 makes the formula flat: 100 + 0 * (30 - 19) = 100.
  EXPECT_EQ(game::CoinSystem::RewardFor(30, table.coins, table.coinIncreaseEach), 100);
}

}  // namespace
