// The win screen played as a player: a won duel opens it, the unlock picture fills, the offer
// is taken or declined, the reward wheel turns, its video pays the multiplied reward (or the
// plain reward is taken), the next level is saved and the transition leads to the map.

#include "tests/e2e/fight_fixture.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/sdk/ads.h"
#include "game/frame/saved_values.h"
#include "game/presentation/coin_system.h"
#include "game/progression/level_upgrader.h"
#include "game/progression/multiplier.h"

namespace fight_e2e {
namespace {

class WinScreenTest : public FightFixture {
 protected:
  // The tutorial level with a bear's arms, won with a tap for the finishing move.
  void WinTheDuel() {
    h.save().SetInt(game::saved::kCoin, 500);
    EnterFight(0, {{MutatedParts::BEAR, BodyType::ARMS}});
    WaitForTheDuel();
    ASSERT_GT(FightUntilTheOpponentFalls(), 0) << "the opponent never fell";
    ASSERT_TRUE(h.FramesUntil([&] { return TapPhaseOpen(); }, 10));
    TapTheScreen();
    ASSERT_TRUE(WaitForTheResult(0));
    ASSERT_TRUE(h.FramesUntil([&] { return Shown("WinPanel"); }, 10)) << "no win screen";
  }
  void Press(const std::string& name) {
    ASSERT_TRUE(h.FramesUntil([&] { return Shown(name); }, 900)) << name << " never showed";
    ASSERT_TRUE(engine::TapUiObject(world(), name).has_value());
    h.Frame(3);
  }
  int Saved(const char* key) { return h.save().GetInt(key, -1); }
  bool OnTheMap() { return h.activeSceneName() == game::scenes::kMapScene; }
};

TEST_F(WinScreenTest, AWonDuelTheWheelVideoPaysTheMultipliedRewardAndTheMapFollows) {
  WinTheDuel();
  game::LevelUpgrader* screen = engine::FindFirstObjectByType<game::LevelUpgrader>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(engine::ReadUiText(world(), "WinPanel/Title"), "LEVEL 1 COMPLETE!");
  EXPECT_EQ(Saved(game::saved::kLevel), 0) << "the next level is saved with the wheel";
  EXPECT_FALSE(Shown("Controls/Punch")) << "the fight's controls hide";

  Press("DeclineUnlock");
  ASSERT_TRUE(h.FramesUntil([&] { return Shown("WheelVideo"); }, 60));
  EXPECT_EQ(Saved(game::saved::kLevel), 1);
  h.Seconds(0.7f);  // the pointer turns on
  Press("WheelVideo");
  const game::Multiplier* wheel = screen->_multiplierSystem.Get();
  const int amount = wheel->reward;
  const int reward = game::CoinSystem::RewardCoin();
  EXPECT_GT(reward, 0);
  EXPECT_EQ(amount % reward, 0) << "the wheel pays a whole multiple of the level's reward";
  EXPECT_GE(amount, 2 * reward);
  EXPECT_EQ(Saved(game::saved::kCoin), 500 + amount);
  EXPECT_EQ(engine::ReadUiText(world(), "Prize/Amount"), game::ShortCoinText(amount));

  ASSERT_TRUE(h.FramesUntil([&] { return OnTheMap(); }, 400));
  EXPECT_EQ(Saved(game::saved::kCoin), 500 + amount) << "paid once";
  EXPECT_EQ(Saved(game::saved::kLevel), 1) << "saved once: the level just won + 1";
  EXPECT_EQ(Reports("Complete", 0), 1);
}

TEST_F(WinScreenTest, TheUnlockVideoFreesTheNextPotionBeforeTheWheel) {
  WinTheDuel();
  game::LevelUpgrader* screen = engine::FindFirstObjectByType<game::LevelUpgrader>();
  const std::optional<MutatedParts> potion = screen->OfferedPotion();
  ASSERT_TRUE(potion.has_value());
  Press("GetUnlock");
  EXPECT_EQ(Saved(game::saved::UnlockKey(game::Index(*potion)).c_str()), 1);
  Press("WheelVideo");
  ASSERT_TRUE(h.FramesUntil([&] { return OnTheMap(); }, 400));
  EXPECT_EQ(Saved(game::saved::kLevel), 1);
}

TEST_F(WinScreenTest, DecliningEverythingPaysThePlainRewardOnceAndLeadsToTheMap) {
  WinTheDuel();
  const int reward = game::CoinSystem::RewardCoin();
  Press("DeclineUnlock");
  Press("TakeReward");
  EXPECT_EQ(Saved(game::saved::kCoin), 500 + reward);
  // Tapping where the control stood again changes nothing.
  h.Tap({360.0f, 640.0f});
  h.Frame(3);
  ASSERT_TRUE(h.FramesUntil([&] { return OnTheMap(); }, 400));
  EXPECT_EQ(Saved(game::saved::kCoin), 500 + reward);
  EXPECT_EQ(Saved(game::saved::kLevel), 1);
  const std::vector<engine::AdRequest>& asked = engine::Ads::Get().requests();
  EXPECT_TRUE(std::none_of(asked.begin(), asked.end(), [](const engine::AdRequest& r) {
    return r.kind == engine::AdRequest::Kind::ShowInterstitial;
  })) << "no interstitial at the tutorial";
}

}  // namespace
}  // namespace fight_e2e
