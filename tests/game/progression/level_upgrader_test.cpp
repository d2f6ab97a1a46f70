/*
 * Plays the win screen from a won fight to the scene that follows and checks what is shown, saved,
 * paid and requested as ads. WinAt writes the save, loads the fight scene, which runs BuildFight,
 * and calls Win on the controller; the tests then press UI objects by name and step frames. The
 * usual path is the filling picture, an unlock offer on the earlier levels, the wheel, one payment
 * and the map. Ad scripts, the screen size and brokenWheel have to be set before WinAt, because
 * the scene is built and won inside it.
 */
#include "game/progression/level_upgrader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/sdk/ads.h"
#include "engine/sdk/analytics.h"
#include "engine/sdk/remote_config.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "game/art/unlock_pictures.h"
#include "game/debugtools/core_options.h"
#include "game/frame/dvr.h"
#include "game/frame/game_controller.h"
#include "game/frame/game_event.h"
#include "game/frame/saved_values.h"
#include "game/presentation/coin_system.h"
#include "game/presentation/coins_manager.h"
#include "game/progression/tournament_battle.h"
#include "game/scenes/hud_builder.h"
#include "game/scenes/scenes.h"
#include "game/scenes/win_screen_build.h"

namespace {

using engine::AdOutcome;
using engine::AdRequest;
using game::GameController;
using game::LevelUpgrader;
using game::MutatedParts;

// The waits in the fill test are worked out from this value, so they hold whatever duration the
// default design has.
constexpr float kFill = 2.0f;  // the test screen's fill seconds
constexpr int kReward = 150;   // every level's reward in these tests

// The fight scene's pieces the win screen works with: the frame on a chosen level, the display
// with its coins, the reward keeper, the transition back, and the win screen itself; the map and
// the laboratory are empty scenes, so a test sees where the transition leads.
class WinScreenTest : public ::testing::Test {
 protected:
  // The game state, time scale, remote config and DVR are reached through static calls and outlive
  // a single test, so they are put back to a known start. The fight scene is only registered here;
  // BuildFight runs when a test loads it.
  void SetUp() override {
    GameController::state = game::GameState::STARTING;
    engine::Time::SetTimeScale(1.0f);
    engine::RemoteConfig::Reset();
    game::DVR::Reset();
    auto& w = h.world();
    w.AddScene(game::scenes::kBootScene, [](engine::Scene&) {});
    w.AddScene(game::scenes::kMapScene, [](engine::Scene&) {});
    w.AddScene(game::scenes::kLaboratoryScene, [](engine::Scene&) {});
    w.AddScene(game::scenes::kFightScene, [this](engine::Scene&) { BuildFight(); });
  }
  // WinAt may have fetched a remote config flag, which must not reach the next test.
  void TearDown() override {
    engine::RemoteConfig::Reset();
    game::DVR::Reset();
  }

  void BuildFight() {
    auto& w = h.world();
    auto* c = w.CreateObject("GameController")->AddComponent<GameController>();
    c->_sceneType = game::SceneType::FIGHT;
    c->_core = &core;
    c->winEvent = &win;
    c->loseEvent = &lose;
    c->gamePlay = &play;
    engine::GameObject* cam = w.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    w.CreateObject("TournamentBattle")->AddComponent<game::TournamentBattle>();
    game::CanvasController* hud = game::scenes::AddHeadsUpDisplay();
    game::scenes::AddCoinRewards(*hud);
    game::CoinSystem* coins = game::CoinSystem::Instance();
    // A flat list with no increase keeps the expected sums simple: a plain reward takes the 1000
    // starting coins to 1150, even at level 20, which lies past the last index, 19.
    coins->coins = std::vector<int>(20, kReward);
    coins->coinIncreaseEach = 0;
    game::CutOut* transition = game::scenes::AddTransition();
    // The wiring goes both ways: the controller holds the transition in _cutOut, and the
    // transition calls the controller's Refresh when it completes.
    transition->onComplete.AddListener(c, &GameController::Refresh);
    c->_cutOut = transition;
    touchPad = w.CreateObject("TouchPad");
    environment = w.CreateObject("Arena");
    game::scenes::WinScreenLinks links;
    // The screen gets the same event object as the controller's winEvent, which is how a win
    // called on the controller can open the screen.
    links.winEvent = &win;
    links.touchPad = touchPad;
    links.environment = {environment};
    links.transition = transition;
    game::scenes::WinScreenDesign design = game::scenes::DefaultWinScreenDesign();
    design.fillSeconds = kFill;
    // Read while the scene is being built, so a test has to set the flag before WinAt; setting it
    // later changes nothing.
    if (brokenWheel) {
      design.speedRotate = 0.0f;
      design.rows.pop_back();
    }
    // Kept so that a test can name the potion it expects, such as unlocks[3] for a win at level 3.
    unlocks = design.unlocks;
    screen = game::scenes::BuildWinScreen(links, design);
  }

  // The fight at `level` is won; the screen's start step has run.
  LevelUpgrader& WinAt(int level, bool eolPlacement = false) {
    // The flag is fetched before the scene loads, so it is in place when the fight is built and
    // won. DVR is reset after the fetch so that it starts afresh with the new config.
    if (eolPlacement) {
      engine::RemoteConfig::StartFetchOf(nlohmann::json{{game::DVR::kEolIsPlacement, true}}, 0.0);
      game::DVR::Reset();
    }
    // Written before the load so that the scene starts from these values; the 1000 coins are the
    // base of the later payment checks.
    h.save().SetInt(game::saved::kLevel, level);
    h.save().SetInt(game::saved::kCoin, 1000);
    h.Load(game::scenes::kFightScene);
    h.Frame();
    GameController::Instance()->Win();
    h.Frame();
    // BuildFight set this pointer during the load above. It belongs to the fight scene, so tests
    // read what they need from the screen before they wait for the map.
    return *screen;
  }

  bool Shown(const std::string& name) { return engine::FindUiObject(h.world(), name) != nullptr; }
  std::string Read(const std::string& name) {
    return engine::ReadUiText(h.world(), name).value_or("<none>");
  }
  void Press(const std::string& name) {
    // A failed ASSERT leaves this helper but not the test that called it, so the name in the
    // message tells which press went wrong when later checks fail too.
    ASSERT_TRUE(engine::TapUiObject(h.world(), name).has_value()) << name << " is not on screen";
    h.Frame(3);
  }
  int Coins() { return h.save().GetInt(game::saved::kCoin, 0); }
  // An absent level reads as -1, which cannot be mistaken for the valid level 0.
  int SavedLevel() { return h.save().GetInt(game::saved::kLevel, -1); }
  int Requests(AdRequest::Kind kind) {
    int n = 0;
    // The comparison counts as 1 or 0, so n ends as the number of requests of this kind, whatever
    // their placement.
    for (const AdRequest& r : engine::Ads::Get().requests()) n += r.kind == kind;
    return n;
  }
  bool Requested(AdRequest::Kind kind, const std::string& placement) {
    for (const AdRequest& r : engine::Ads::Get().requests())
      if (r.kind == kind && r.placement == placement) return true;
    return false;
  }
  // Frames until the offer's decline shows (the fill, then the offer).
  void WaitForTheOffer() {
    // The decline is the last part to appear, after about 4.5 s: 2 s of fill, 0.5 s until the
    // offer and 2 s until the decline. Once it shows, both choices are up. The frame limit turns a
    // screen that is stuck into a failure.
    ASSERT_TRUE(h.FramesUntil([&] { return Shown("DeclineUnlock"); }, 600));
  }
  void WaitForTheWheel() {
    ASSERT_TRUE(h.FramesUntil([&] { return Shown("WheelVideo"); }, 600));
  }

  game::CoreOptions core;
  game::GameEvent win, lose, play;
  engine::GameObject* touchPad = nullptr;
  engine::GameObject* environment = nullptr;
  LevelUpgrader* screen = nullptr;
  std::vector<MutatedParts> unlocks;
  bool brokenWheel = false;  // a designer's wheel that stands still and lacks a row
  // Declared last so that it is destroyed first: objects in its world hold pointers to core and
  // the events above, which have to outlive them.
  engine::testing::Harness h;
};

struct OrderCase {
  int level;
  bool offer;   // the unlock-progress panel and its offer
  int picture;  // the picture shown, -1 for none
};

class WinScreenOrder : public WinScreenTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(WinScreenOrder, OfferUpToLevelEighteenThenTheWheelOnEveryLevel) {
  const OrderCase c = GetParam();
  LevelUpgrader& s = WinAt(c.level);
  EXPECT_TRUE(Shown("WinPanel"));
  EXPECT_FALSE(touchPad->activeSelf()) << "the fight's controls hide";
  EXPECT_FALSE(engine::Ads::Get().bannerShown());
  // Saved levels count from 0 and the title from 1, so a win at level 5 reads "LEVEL 6 COMPLETE!".
  EXPECT_EQ(Read("WinPanel/Title"), "LEVEL " + std::to_string(c.level + 1) + " COMPLETE!");
  EXPECT_EQ(Shown("NewPotion"), c.offer);
  const engine::Image* fill = s.fill.Get();
  if (c.picture < 0) {
    EXPECT_EQ(fill->sprite, nullptr) << "no picture past level index 33";
  } else {
    ASSERT_NE(fill->sprite, nullptr);
    EXPECT_EQ(fill->sprite->name,
              game::art::UnlockPictureName(unlocks[static_cast<size_t>(c.picture)]));
    EXPECT_EQ(s.lastIndex(), c.picture);
  }
  if (c.offer) {
    WaitForTheOffer();
    EXPECT_TRUE(Shown("GetUnlock"));
    EXPECT_FALSE(Shown("Wheel")) << "the wheel waits for the player's choice";
    // The saved level moves on with the wheel, not with the win: at level 5 it is still 5 while
    // the offer stands and becomes 6 once the wheel shows.
    EXPECT_EQ(SavedLevel(), c.level);
    Press("DeclineUnlock");
  }
  WaitForTheWheel();
  EXPECT_FALSE(Shown("WinPanel"));
  EXPECT_EQ(SavedLevel(), c.level + 1);
  h.Seconds(1.0f);
  EXPECT_FALSE(environment->activeSelf()) << "the fight's surroundings hide after a second";
}

// The cases sit on the edges: 18 is the last level with the offer and 19 the first without. Level
// 25 still shows picture 19, so the picture no longer follows the level there, and 34 is the first
// level with none.
INSTANTIATE_TEST_SUITE_P(WinScreen, WinScreenOrder,
                         ::testing::Values(OrderCase{0, true, 0}, OrderCase{5, true, 5},
                                           OrderCase{18, true, 18}, OrderCase{19, false, 19},
                                           OrderCase{25, false, 19}, OrderCase{34, false, -1}));

// Apart from the frames run by WinAt, the checks fall at 1.0 s in mid-fill, 2.05 s just after the
// fill, 2.55 s when the offer is up and 4.6 s when the decline has joined it.
TEST_F(WinScreenTest, ThePictureFillsOverTheDurationThenTheRewardAndTheOfferShow) {
  LevelUpgrader& s = WinAt(3);
  EXPECT_LT(s.fillValue(), 0.02f) << "the fill starts from 0";
  EXPECT_FALSE(Shown("GetUnlock"));
  h.Seconds(kFill * 0.5f);
  // The bounds are wide because the fill need not run evenly; halfway through the time it only has
  // to be clearly under way and not yet full.
  EXPECT_GT(s.fillValue(), 0.2f);
  EXPECT_LT(s.fillValue(), 0.95f);
  // Compared with the screen's own fill value rather than a fixed number, so label, image and
  // value must agree whatever the curve.
  EXPECT_EQ(Read("Percent"), LevelUpgrader::PercentText(s.fillValue()));
  EXPECT_EQ(s.fill.Get()->fillAmount(), s.fillValue());
  h.Seconds(kFill * 0.5f + 0.05f);
  EXPECT_EQ(Read("Percent"), "100%");
  EXPECT_EQ(Read("Reward/Coins/Amount"), std::to_string(kReward));
  EXPECT_FALSE(Shown("GetUnlock")) << "the offer comes half a second after the fill";
  h.Seconds(0.5f);
  EXPECT_TRUE(Shown("GetUnlock"));
  EXPECT_EQ(Read("Plus"), "+150");
  EXPECT_FALSE(Shown("DeclineUnlock"));
  h.Seconds(2.05f);
  EXPECT_TRUE(Shown("DeclineUnlock"));
}

TEST(WinScreenTexts, PercentAndPlusLabels) {
  // The percentage is cut, not rounded: 0.499 gives 49% and 0.999 gives 99%, so 100% does not
  // appear before the picture is practically full.
  for (const auto& [value, text] : std::vector<std::pair<float, std::string>>{
           {0.0f, "0%"}, {0.499f, "49%"}, {0.5f, "50%"}, {0.999f, "99%"}, {1.0f, "100%"}})
    EXPECT_EQ(LevelUpgrader::PercentText(value), text) << value;
  // Up to 999 the number is written out; from 1000 it is given in thousands without trailing
  // zeros, so 1250 becomes +1.25K, 1500 becomes +1.5K and 2000 becomes +2K.
  for (const auto& [reward, text] : std::vector<std::pair<int, std::string>>{{150, "+150"},
                                                                             {999, "+999"},
                                                                             {1000, "+1K"},
                                                                             {1250, "+1.25K"},
                                                                             {1500, "+1.5K"},
                                                                             {2000, "+2K"}})
    EXPECT_EQ(LevelUpgrader::PlusText(reward), text) << reward;
}

TEST_F(WinScreenTest, TheUnlockVideoUnlocksTheNextShelfPotionThenTheWheel) {
  LevelUpgrader& s = WinAt(3);
  WaitForTheOffer();
  const MutatedParts potion = unlocks[3];
  const std::string key = game::saved::UnlockKey(game::Index(potion));
  // The key must be absent first, or the 1 read later could not be credited to the video.
  EXPECT_FALSE(h.save().HasKey(key));
  Press("GetUnlock");
  EXPECT_TRUE(Requested(AdRequest::Kind::ShowRewarded,
                        "UnlockRewardedVideo_" + std::string(game::ToString(potion))));
  h.Frame(3);  // the reward event arrives at the next delivery
  EXPECT_EQ(h.save().GetInt(key, 0), 1);
  EXPECT_FALSE(s.unlocker()) << "the mark is cleared when it acts";
  EXPECT_FALSE(Shown("GetUnlock"));
  EXPECT_FALSE(Shown("DeclineUnlock"));
  WaitForTheWheel();
  EXPECT_EQ(SavedLevel(), 4);
  // A player who watched the unlock video goes on to the wheel without an interstitial.
  EXPECT_EQ(Requests(AdRequest::Kind::ShowInterstitial), 0);
}

TEST_F(WinScreenTest, AnUnlockVideoClosedEarlyKeepsTheOfferAndTheDeclineSkipsTheInterstitial) {
  // Scripted before the win so that the unlock video, the first rewarded one shown, ends without
  // its reward.
  engine::Ads::Get().ScriptRewarded({true, AdOutcome::ClosedEarly});
  LevelUpgrader& s = WinAt(5);
  WaitForTheOffer();
  Press("GetUnlock");
  h.Frame(3);
  EXPECT_TRUE(Shown("GetUnlock"));
  EXPECT_TRUE(Shown("DeclineUnlock"));
  EXPECT_FALSE(h.save().HasKey(game::saved::UnlockKey(game::Index(unlocks[5]))));
  Press("DeclineUnlock");
  EXPECT_TRUE(s.openMultiplier());
  WaitForTheWheel();
  // Declining at level 5 normally brings an interstitial, as the OnTheDecline case below shows;
  // having opened the unlock video, even without finishing it, spares the player that one.
  EXPECT_EQ(Requests(AdRequest::Kind::ShowInterstitial), 0);
}

// One row of the interstitial rule: the level and remote flag that go in, and the place where the
// ad is expected, if at all.
struct DeclineCase {
  const char* name;
  int level;
  bool eolPlacement;
  bool interstitialBeforeTheScreen;
  bool interstitialOnTheDecline;
};

class WinScreenDecline : public WinScreenTest, public ::testing::WithParamInterface<DeclineCase> {};

TEST_P(WinScreenDecline, TheInterstitialStandsAtTheEndOfTheLevelOrOnTheDeclineNeverBoth) {
  const DeclineCase c = GetParam();
  WinAt(c.level, c.eolPlacement);
  h.Frame(3);
  EXPECT_EQ(Requested(AdRequest::Kind::ShowInterstitial, "Interstitial"),
            c.interstitialBeforeTheScreen);
  WaitForTheOffer();
  Press("DeclineUnlock");
  h.Frame(3);
  // Counting the requests, not just looking for one, catches an ad shown at both places.
  EXPECT_EQ(Requests(AdRequest::Kind::ShowInterstitial),
            (c.interstitialBeforeTheScreen ? 1 : 0) + (c.interstitialOnTheDecline ? 1 : 0));
  WaitForTheWheel();
  EXPECT_EQ(SavedLevel(), c.level + 1);
  EXPECT_EQ(Coins(), 1000) << "declining pays nothing yet";
}

// Level 0 gets no interstitial under either rule. Level 5 gets exactly one, and the flag moves it
// from the decline to the time before the panel opens.
INSTANTIATE_TEST_SUITE_P(WinScreen, WinScreenDecline,
                         ::testing::Values(DeclineCase{"Tutorial", 0, false, false, false},
                                           DeclineCase{"TutorialEndOfLevelRule", 0, true, false,
                                                       false},
                                           DeclineCase{"OnTheDecline", 5, false, false, true},
                                           DeclineCase{"AtTheEndOfTheLevel", 5, true, true, false}),
                         [](const ::testing::TestParamInfo<DeclineCase>& param) {
                           // The name becomes part of the test's name, so it must be unique and
                           // made of letters, digits or underscores.
                           return std::string(param.param.name);
                         });

class WinScreenAfterTheAd : public WinScreenTest, public ::testing::WithParamInterface<AdOutcome> {
 protected:
  // Asking is switched off here as well because TearDown still runs when an ASSERT ends the test
  // early; otherwise ads in later tests could wait for an answer that never comes.
  void TearDown() override {
    engine::Ads::Get().SetAskPlayer(false);
    WinScreenTest::TearDown();
  }
};

TEST_P(WinScreenAfterTheAd, TheEndOfLevelInterstitialHoldsThePanelUntilItsOutcome) {
  // With asking on, a show stays pending until AnswerShow, which gives the test time to see that
  // the panel is held back.
  engine::Ads::Get().SetAskPlayer(true);
  WinAt(5, true);
  h.Frame(5);
  ASSERT_TRUE(engine::Ads::Get().pendingShow().has_value());
  EXPECT_FALSE(Shown("WinPanel")) << "the panel waits behind the interstitial";
  // Asking goes off before the answer so that ads after this one do not wait; the show already
  // pending still takes its outcome.
  engine::Ads::Get().SetAskPlayer(false);
  engine::Ads::Get().AnswerShow(GetParam());
  h.Frame(3);
  EXPECT_TRUE(Shown("WinPanel"));
  WaitForTheOffer();
  Press("DeclineUnlock");
  WaitForTheWheel();
  // Still one after the decline: the interstitial at the end of the level counts even when it
  // failed or was closed early, and the decline adds no second.
  EXPECT_EQ(Requests(AdRequest::Kind::ShowInterstitial), 1);
}

INSTANTIATE_TEST_SUITE_P(WinScreen, WinScreenAfterTheAd,
                         ::testing::Values(AdOutcome::Completed, AdOutcome::ClosedEarly,
                                           AdOutcome::Failed));

// The way to the wheel must hang on the ad being over, not on its success, or a failed ad would
// leave the player stuck on the panel.
TEST_F(WinScreenTest, AFailedDeclineInterstitialStillLeadsToTheWheel) {
  engine::Ads::Get().ScriptInterstitial({true, AdOutcome::Failed});
  WinAt(5);
  WaitForTheOffer();
  Press("DeclineUnlock");
  WaitForTheWheel();
  EXPECT_EQ(SavedLevel(), 6);
  EXPECT_FALSE(Shown("WinPanel"));
}

// Level 19 has no offer, so the panel gives way to the wheel within 0.35 s instead of waiting for
// fill and decline. The plain reward then appears by 4.65 s in all.
TEST_F(WinScreenTest, PastLevelEighteenTheWheelFollowsAfterAFewTenthsAndTheRewardAfterFourMore) {
  WinAt(19);
  EXPECT_TRUE(Shown("WinPanel"));
  EXPECT_EQ(SavedLevel(), 19);
  h.Seconds(0.35f);
  EXPECT_TRUE(Shown("WheelVideo"));
  EXPECT_FALSE(Shown("WinPanel"));
  EXPECT_EQ(SavedLevel(), 20);
  EXPECT_FALSE(Shown("TakeReward"));
  h.Seconds(4.3f);
  EXPECT_TRUE(Shown("TakeReward"));
}

TEST_F(WinScreenTest, TheWheelVideoPaysTheAmountShownOnceAndLeadsToTheMap) {
  LevelUpgrader& s = WinAt(20);
  WaitForTheWheel();
  // Gives the wheel time to turn, so the press stops it on an amount it has really shown.
  h.Seconds(0.6f);
  Press("WheelVideo");
  // Read after the press, once the wheel has settled, as this is the sum to be paid. It is at
  // least twice the level's reward, so 300 here, which makes 1300 coins or more.
  const int amount = s._multiplierSystem.Get()->reward;
  EXPECT_GE(amount, 2 * kReward);
  EXPECT_TRUE(Requested(AdRequest::Kind::ShowRewarded, "MultiplierRewardedVideo"));
  h.Frame(3);
  EXPECT_EQ(Coins(), 1000 + amount);
  EXPECT_TRUE(s.paid());
  EXPECT_FALSE(s.multiplier());
  // A later video's reward (another placement's) pays nothing more.
  engine::Ads::Get().ShowRewardedVideo("PotionsRewardedVideo_BEAR");
  h.Frame(3);
  EXPECT_EQ(Coins(), 1000 + amount);
  EXPECT_LT(game::CoinsManager::Instance()->idleCount(), 12u) << "coins fly from the button";
  ASSERT_TRUE(h.FramesUntil([&] { return h.activeSceneName() == game::scenes::kMapScene; }, 400));
  // Checked again on the map, so a second payment during the transition would be noticed.
  EXPECT_EQ(h.save().GetInt(game::saved::kCoin, 0), 1000 + amount);
  EXPECT_EQ(h.save().GetInt(game::saved::kLevel, 0), 21);
}

TEST_F(WinScreenTest, ThePlainRewardPaysOnceAndLeadsOnOnceHoweverOftenPressed) {
  LevelUpgrader& s = WinAt(20);
  WaitForTheWheel();
  ASSERT_TRUE(h.FramesUntil([&] { return Shown("TakeReward"); }, 600));
  Press("TakeReward");
  EXPECT_EQ(Coins(), 1000 + kReward);
  EXPECT_FALSE(Shown("TakeReward"));
  EXPECT_FALSE(Shown("WheelVideo")) << "the video is no longer offered once paid";
  // More presses, by code and by a reward event, pay nothing more.
  s.SaveReward();
  s.MultiplierRewardedVideo();
  engine::Ads::Get().ShowRewardedVideo("MultiplierRewardedVideo");
  h.Frame(3);
  EXPECT_EQ(Coins(), 1000 + kReward);
  ASSERT_TRUE(h.FramesUntil([&] { return h.activeSceneName() == game::scenes::kMapScene; }, 400));
  EXPECT_EQ(Coins(), 1000 + kReward);
  EXPECT_EQ(SavedLevel(), 21);
}

class WinScreenVideoEnds : public WinScreenTest, public ::testing::WithParamInterface<AdOutcome> {};

TEST_P(WinScreenVideoEnds, AWheelVideoWithoutItsRewardBringsBackThePlainReward) {
  engine::Ads::Get().ScriptRewarded({true, GetParam()});
  LevelUpgrader& s = WinAt(20);
  WaitForTheWheel();
  Press("WheelVideo");
  // The plain reward normally comes about four seconds after the wheel. Here it has to show
  // straight after the failed video, with no further wait.
  EXPECT_TRUE(Shown("TakeReward")) << "the player is not left without a way on";
  EXPECT_EQ(Coins(), 1000);
  // The wheel stays stopped, yet the next press pays the plain 150 and not the amount it stands
  // on.
  EXPECT_FALSE(s._multiplierSystem.Get()->turning()) << "the wheel keeps the amount it showed";
  Press("TakeReward");
  EXPECT_EQ(Coins(), 1000 + kReward);
  ASSERT_TRUE(h.FramesUntil([&] { return h.activeSceneName() == game::scenes::kMapScene; }, 400));
  EXPECT_EQ(Coins(), 1000 + kReward);
}

INSTANTIATE_TEST_SUITE_P(WinScreen, WinScreenVideoEnds,
                         ::testing::Values(AdOutcome::ClosedEarly, AdOutcome::Failed));

// Two rewarded videos are watched in one visit and both report through the same ads service. The
// first must set the unlock key and the second pay the wheel, so the mark left by one may not
// decide what the other gives.
TEST_F(WinScreenTest, TheWheelVideoAfterTheUnlockVideoPaysTheWheel) {
  LevelUpgrader& s = WinAt(2);
  WaitForTheOffer();
  Press("GetUnlock");
  WaitForTheWheel();
  Press("WheelVideo");
  const int amount = s._multiplierSystem.Get()->reward;
  h.Frame(3);
  EXPECT_EQ(Coins(), 1000 + amount);
  EXPECT_EQ(h.save().GetInt(game::saved::UnlockKey(game::Index(unlocks[2])), 0), 1);
}

TEST_F(WinScreenTest, EnablingTheScreenAgainListensOnce) {
  LevelUpgrader& s = WinAt(20);
  // Taken while the screen is already listening. A second OnEnable and an off-and-on cycle must
  // both leave the count as it is, and switching off must lower it by exactly one, which shows
  // that no extra listener was added.
  const size_t listeners = engine::Ads::Get().rewardedVideoRewarded.listenerCount();
  s.OnEnable();
  s.gameObject().SetActive(false);
  s.gameObject().SetActive(true);
  EXPECT_EQ(engine::Ads::Get().rewardedVideoRewarded.listenerCount(), listeners);
  s.gameObject().SetActive(false);
  EXPECT_EQ(engine::Ads::Get().rewardedVideoRewarded.listenerCount(), listeners - 1);
}

TEST_F(WinScreenTest, AWheelThatCouldNeverPayIsReplacedWhenTheSceneIsBuilt) {
  brokenWheel = true;
  LevelUpgrader& s = WinAt(20);
  const game::Multiplier& wheel = *s._multiplierSystem.Get();
  EXPECT_EQ(wheel.speedRotate, game::Multiplier::kDefaultSpeed);
  EXPECT_EQ(wheel._multiplier.size(), static_cast<size_t>(game::Multiplier::kRowCount));
  WaitForTheWheel();
  // Half a second of turning is enough for the repaired wheel to show a sum; one left at speed 0
  // would not move.
  h.Seconds(0.5f);
  EXPECT_GE(wheel.reward, 2 * kReward) << "the replaced wheel turns and shows an amount";
}

// Goes through WinAt's steps by hand with the tournament flag saved first. The win leads to the
// laboratory, not the map, and the saved level stays 7.
TEST_F(WinScreenTest, ATournamentWinSkipsTheScreen) {
  h.save().SetInt(game::saved::kIsTournament, 1);
  h.save().SetInt(game::saved::kLevel, 7);
  h.Load(game::scenes::kFightScene);
  h.Frame();
  GameController::Instance()->Win();
  h.Frame(3);
  EXPECT_FALSE(Shown("WinPanel"));
  ASSERT_TRUE(
      h.FramesUntil([&] { return h.activeSceneName() == game::scenes::kLaboratoryScene; }, 400));
  EXPECT_EQ(SavedLevel(), 7);
}

}  // namespace
namespace {

// Phones, a tall phone and a desktop window: the whole panel stays on screen and its controls
// take taps.
class WinScreenShapes : public WinScreenTest,
                        public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void TearDown() override {
    // The screen size is static and would otherwise carry over to later tests.
    engine::Screen::SetSize(720, 1280);
    WinScreenTest::TearDown();
  }
};

TEST_P(WinScreenShapes, ThePanelFitsTheScreenAndItsControlsTakeTaps) {
  const auto [width, height] = GetParam();
  // Set before WinAt so that the scene is built and laid out at this size.
  engine::Screen::SetSize(width, height);
  WinAt(3);
  WaitForTheOffer();
  h.Seconds(0.5f);  // the panel has popped in
  const engine::GameObject* panel = engine::FindUiObject(h.world(), "WinPanel");
  ASSERT_NE(panel, nullptr);
  // The corners are compared in screen pixels, with one pixel of slack on each side for rounding.
  for (const glm::vec3& corner : panel->GetComponent<engine::RectTransform>()->GetWorldCorners()) {
    EXPECT_GE(corner.x, -1.0f);
    EXPECT_LE(corner.x, static_cast<float>(width) + 1.0f);
    EXPECT_GE(corner.y, -1.0f);
    EXPECT_LE(corner.y, static_cast<float>(height) + 1.0f);
  }
  // Fitting is not enough: the tap has to reach the decline button at this shape and lead on to
  // the wheel.
  Press("DeclineUnlock");
  WaitForTheWheel();
}

INSTANTIATE_TEST_SUITE_P(WinScreen, WinScreenShapes,
                         ::testing::Values(std::pair{720, 1280}, std::pair{720, 1600},
                                           std::pair{1280, 720}, std::pair{1920, 1080}));

}  // namespace
