#include "game/frame/game_controller.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/debugpanel/debug_panel.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/sdk/ads.h"
#include "engine/sdk/analytics.h"
#include "engine/sdk/remote_config.h"
#include "engine/sdk/sdk_clock.h"
#include "engine/testing/harness.h"
#include "engine/ui/ui_query.h"
#include "game/frame/dvr.h"
#include "game/progression/tournament_battle.h"
#include "game/scenes/scenes.h"

namespace {

using engine::Analytics;
using engine::AnalyticsEvent;
using game::GameController;
using game::GameState;
using game::SceneType;

// The controllers built here point at the fixture's preset and channels, so these carry over from
// one scene to the next while the controllers do not.
class GameControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The state is static and keeps what the previous test left in it; no controller resets it on
    // load.
    GameController::state = GameState::STARTING;
    engine::RemoteConfig::Reset();
    game::DVR::Reset();
    engine::RenderSettings::SetSkybox(sky);
  }
  void TearDown() override {
    engine::RemoteConfig::Reset();
    game::DVR::Reset();
    engine::RenderSettings::Reset();
  }

  // The build list: boot, map, laboratory, fight. The two gameplay scenes hold a controller
  // (and the fight scene a tournament side); `adjust` sets designer values before creation.
  void Scenes(std::function<void(GameController&)> adjust = {}, bool tournamentTest = false) {
    auto& w = h.world();
    w.AddScene("Boot", [](engine::Scene&) {});
    w.AddScene("Progression", [](engine::Scene&) {});
    // Makes the builder for one gameplay scene. It runs only when that scene loads, after Scenes
    // has returned, so the arguments are captured by value; capturing them by reference would
    // leave them dangling.
    auto gameplay = [this, adjust, tournamentTest](SceneType type) {
      return [this, adjust, tournamentTest, type](engine::Scene&) {
        auto& world = h.world();
        auto* c = world.CreateObject("GameController")->AddComponent<GameController>();
        c->_sceneType = type;
        c->_core = &core;
        c->winEvent = &win;
        c->loseEvent = &lose;
        c->gamePlay = &play;
        c->bar = world.CreateObject("bar");
        engine::GameObject* cam = world.CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        if (type == SceneType::FIGHT)
          world.CreateObject("Tournament")->AddComponent<game::TournamentBattle>()->test =
              tournamentTest;
        game::scenes::AddHeadsUpDisplay();
        c->_cutOut = game::scenes::AddTransition();
        // The end of the transition calls Refresh, which picks the next scene. The tournament test
        // relies on this link to leave the fight.
        c->_cutOut->onComplete.AddListener(c, &GameController::Refresh);
        Listen(win, &winHeard);
        Listen(lose, &loseHeard);
        Listen(play, &playHeard);
        // Runs last, so a test's designer values override the ones set above.
        if (adjust) adjust(*c);
      };
    };
    w.AddScene("Main", gameplay(SceneType::INJECTION));
    w.AddScene("Fight", gameplay(SceneType::FIGHT));
  }
  // Counts raises of one channel. The listener belongs to the scene being built, but the counter
  // belongs to the fixture, so counts add up over several loads.
  void Listen(game::GameEvent& channel, int* counter) {
    auto* l = h.world().CreateObject("listener")->AddComponent<game::GameEventListener>();
    l->_gameEvent = &channel;
    l->_onRaised.AddListener([counter] { ++*counter; });
  }
  // Loads the scene at once and returns its controller. The reference is good only until another
  // scene replaces this one.
  GameController& Open(const std::string& scene) {
    h.Load(scene);
    return *GameController::Instance();
  }
  static std::vector<std::string> Design() { return Analytics::Get().designIds(); }
  static bool Sent(const std::string& id) {
    const auto ids = Design();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
  // Looks only at events of the Default kind, so a design event with the same id does not count.
  static bool SentDefault(const std::string& id) {
    for (const AnalyticsEvent& e : Analytics::Get().events())
      if (e.kind == AnalyticsEvent::Kind::Default && e.id == id) return true;
    return false;
  }

  // Starting at 1000 gives stored start times a known value: a sub-level begun before the clock
  // moves is saved as "1000".
  engine::FakeSdkClock clock{1000.0};
  std::shared_ptr<engine::Material> sky = std::make_shared<engine::Material>("Sky");
  game::CoreOptions core;
  game::GameEvent win, lose, play;
  int winHeard = 0, loseHeard = 0, playHeard = 0;
  // Declared last and so destroyed first: the world and its controllers go while the clock, sky,
  // preset and channels they point at still exist.
  engine::testing::Harness h;
};

// Levels count from zero, so level 2 is the third one shown to the player and level 6 the seventh;
// both leave 2 when divided by 4.
TEST(GameControllerBoss, EveryFourthLevelFromTheThirdIsABossLevel) {
  for (int level : {2, 6, 10, 50}) EXPECT_TRUE(GameController::IsBonusLevel(level)) << level;
  for (int level : {0, 1, 3, 4, 5, 51}) EXPECT_FALSE(GameController::IsBonusLevel(level)) << level;
  for (int level = 0; level < 200; ++level)
    EXPECT_EQ(GameController::IsBonusLevel(level), level % 4 == 2) << level;
}

TEST_F(GameControllerTest, WithoutAControllerTheStaticPropertiesReadDefaults) {
  // This scene holds no controller, so the static properties have no instance to read and must
  // answer by themselves.
  h.AddScene("Progression", [](engine::Scene&) {});
  h.Load("Progression");
  EXPECT_EQ(GameController::Level(), 0);
  EXPECT_EQ(GameController::Coin(), 0);
  EXPECT_FALSE(GameController::IsBonusLevel());
  EXPECT_FALSE(GameController::Test());
  EXPECT_FALSE(GameController::DebugEnabled());
  EXPECT_EQ(GameController::Scene(), SceneType::INJECTION);
  EXPECT_EQ(GameController::TutorialType(), game::TutorialType::NONE);
  GameController::ChangeEnvironment.Raise(3);  // nobody listens: nothing happens
}

TEST_F(GameControllerTest, FirstLaunchStoresCoinAndLevelAsZeroAndReportsTheLevelStart) {
  Scenes();
  Open("Main");
  EXPECT_TRUE(h.save().HasKey("coin"));
  EXPECT_TRUE(h.save().HasKey("level"));
  // The fallback of -1 tells a stored zero from a key that was never written.
  EXPECT_EQ(h.save().GetInt("coin", -1), 0);
  EXPECT_EQ(h.save().GetInt("level", -1), 0);
  h.Frame();
  EXPECT_EQ(GameController::Level(), 0);
  EXPECT_EQ(GameController::Coin(), 0);
  // The stored level is 0, while analytics and the level label carry the level plus one, here 1.
  EXPECT_EQ(Design(), (std::vector<std::string>{"Design:Start_Sublevel:1:Injecting",
                                                "Progression1:Start:1"}));
  EXPECT_TRUE(SentDefault("MainMenuLoaded"));
  EXPECT_TRUE(SentDefault("GameplayStarted"));
  // Checks by position, so the level start must stay the fourth event recorded after launch.
  EXPECT_EQ(Analytics::Get().events()[3],
            (AnalyticsEvent{AnalyticsEvent::Kind::Default, "LevelStarted", 1.0, ""}));
  EXPECT_EQ(h.save().GetString("SubLevelDuration"), "1000");
  EXPECT_EQ(engine::ReadUiText(h.world(), "CoinLabel"), "0");
  EXPECT_EQ(engine::ReadUiText(h.world(), "LevelLabel"), "1");
}

TEST_F(GameControllerTest, StoredLevelAndCoinsAreRead) {
  h.save().SetInt("coin", 120);
  h.save().SetInt("level", 6);
  Scenes();
  Open("Main");
  EXPECT_EQ(GameController::Level(), 6);
  EXPECT_EQ(GameController::Coin(), 120);
  EXPECT_TRUE(GameController::IsBonusLevel());
  h.Frame();
  EXPECT_EQ(engine::ReadUiText(h.world(), "CoinLabel"), "120");
  EXPECT_EQ(engine::ReadUiText(h.world(), "LevelLabel"), "7");
}

TEST_F(GameControllerTest, DesignerTestModeTakesItsLevelAndReadsNoCoins) {
  // The stored 9 must lose to the designer's 4. The coin key stays absent because this mode skips
  // the step that would write it.
  h.save().SetInt("level", 9);
  Scenes([](GameController& c) {
    c.test = true;
    c.levelI = 4;
  });
  Open("Main");
  EXPECT_EQ(GameController::Level(), 4);
  EXPECT_EQ(GameController::Coin(), 0);
  EXPECT_FALSE(h.save().HasKey("coin"));
}

TEST_F(GameControllerTest, PresetTestModeCopiesTheOptionsAndSkipsTheDefaultSky) {
  // The preset's 500 must win over this stored balance.
  h.save().SetInt("coin", 40);
  core.test = true;
  core.coin = 500;
  core.ads = false;
  core.removeUI = true;
  core.colorBackgroundTop = "#112233";
  int removed = 0;
  // Subscribed before the scene opens, since the action is raised during the load or the first
  // frame.
  GameController::RemoveUIAction.Subscribe([&] { ++removed; }, this);
  Scenes();
  Open("Main");
  h.Frame();
  GameController::RemoveUIAction.UnsubscribeAll(this);
  EXPECT_EQ(GameController::Coin(), 500);
  EXPECT_TRUE(GameController::Test());
  EXPECT_FALSE(GameController::Ads());
  EXPECT_TRUE(GameController::RemoveUI());
  EXPECT_EQ(GameController::ColorBackgroundTop(), "#112233");
  EXPECT_EQ(removed, 1);
}

TEST_F(GameControllerTest, OutsideTestModeTheDefaultSkyIsAppliedAndKeptInThePreset) {
  Scenes();
  Open("Main");
  h.Frame();
  EXPECT_EQ(GameController::ColorBackgroundBottom(), "#FF00F0");
  EXPECT_EQ(GameController::ColorBackgroundTop(), "#00FFBE");
  EXPECT_FLOAT_EQ(GameController::ColorTop(), 917.8f);
  // The controller also writes the defaults back into the shared preset, so the next scene's
  // controller finds them there.
  EXPECT_EQ(core.colorBackgroundBottom, "#FF00F0");
  EXPECT_FLOAT_EQ(core.topColor, 917.8f);
  // Each pair of hex digits is divided by 255: F0 is 240 and gives 240/255 for blue. In the next
  // check BE is 190.
  EXPECT_EQ(sky->GetColor("_BottomColor"), glm::vec4(1.0f, 0.0f, 240.0f / 255.0f, 1.0f));
  EXPECT_EQ(sky->GetColor("_TopColor"), glm::vec4(0.0f, 1.0f, 190.0f / 255.0f, 1.0f));
  // The top value goes into the second component of the vector; the 31.18 beside it stays the same
  // when SetColorTop changes the value.
  EXPECT_EQ(sky->GetVector("_Up"), glm::vec4(0.0f, 917.8f, 31.18f, 0.0f));
}

TEST_F(GameControllerTest, SkyAndCameraSettersActAtOnceAndIgnoreWhatDoesNotParse) {
  Scenes();
  GameController& lab = Open("Main");
  h.Frame();
  lab.SetColorBG("#336699");
  EXPECT_EQ(engine::Camera::main()->backgroundColor,
            glm::vec4(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1.0f));
  EXPECT_EQ(GameController::ColorRGB(), "#336699");
  lab.SetColorTop(927.8f);
  EXPECT_EQ(sky->GetVector("_Up"), glm::vec4(0.0f, 927.8f, 31.18f, 0.0f));
  const glm::vec4 before = sky->GetColor("_TopColor");
  // Text that cannot be parsed must leave the material, the static value and the preset alone, so
  // the three stay in step.
  lab.SetColorBackgroundTop("not a colour");
  EXPECT_EQ(sky->GetColor("_TopColor"), before);
  EXPECT_EQ(GameController::ColorBackgroundTop(), "#00FFBE");
  EXPECT_EQ(core.colorBackgroundTop, "#00FFBE");
}

TEST_F(GameControllerTest, WithoutASkyMaterialTheSkyColoursAreNotStored) {
  // Takes away the skybox that SetUp installed. This has to come before the scene opens, because
  // the controller applies the default sky as it starts.
  engine::RenderSettings::Reset();
  Scenes();
  GameController& lab = Open("Main");
  h.Frame();
  lab.SetColorBackgroundBottom("#000000");
  EXPECT_EQ(GameController::ColorBackgroundBottom(), "");
  lab.SetColorTop(5.0f);  // stored before the sky is touched
  EXPECT_FLOAT_EQ(GameController::ColorTop(), 5.0f);
}

// One row for the fight scene. The rows show level 0 skipping the run whatever the remote value,
// levels 1 and 4 skipping it only when the runner is off, and levels 5 and 12 keeping it even
// then.
struct RunCase {
  int level;
  bool runnerPresent;
  bool skipsRun;
};

class StartWithoutRunTable : public GameControllerTest,
                             public ::testing::WithParamInterface<RunCase> {};

TEST_P(StartWithoutRunTable, TheFightSceneSkipsTheRunByLevelAndRemoteValue) {
  // The fetch ends at once and is started before the scene opens, since DVR reads its values a
  // single time.
  engine::RemoteConfig::StartFetchOf({{"B_RUNNER_PRESENT", GetParam().runnerPresent}}, 0.0);
  h.save().SetInt("level", GetParam().level);
  int skipped = 0;
  std::vector<int> environments;
  GameController::StartWithoutRun.Subscribe([&] { ++skipped; }, this);
  GameController::ChangeEnvironment.Subscribe([&](int l) { environments.push_back(l); }, this);
  Scenes();
  Open("Fight");
  h.Frame();
  GameController::StartWithoutRun.UnsubscribeAll(this);
  GameController::ChangeEnvironment.UnsubscribeAll(this);
  EXPECT_EQ(skipped, GetParam().skipsRun ? 1 : 0);
  // The environment is raised exactly once and carries the level counted from zero, unlike the
  // analytics text below.
  EXPECT_EQ(environments, std::vector<int>{GetParam().level});
  // The start of the running part is reported in every row, also where the run is skipped.
  EXPECT_TRUE(Sent("Design:Start_Sublevel:" + std::to_string(GetParam().level + 1) + ":Running"));
}

INSTANTIATE_TEST_SUITE_P(Frame, StartWithoutRunTable,
                         ::testing::Values(RunCase{0, true, true}, RunCase{0, false, true},
                                           RunCase{1, false, true}, RunCase{4, false, true},
                                           RunCase{1, true, false}, RunCase{4, true, false},
                                           RunCase{5, false, false}, RunCase{12, false, false}));

TEST_F(GameControllerTest, OnABossLevelTheFightSceneHidesTheBar) {
  h.save().SetInt("level", 6);
  Scenes();
  Open("Fight");
  // Fetched before the frame that hides the bar, so the check reads the object itself. Level 6 is
  // a boss level because 6 % 4 is 2.
  engine::GameObject* bar = GameController::Instance()->bar.Get();
  h.Frame();
  EXPECT_FALSE(bar->activeSelf());
}

TEST_F(GameControllerTest, StartGameActsOncePerController) {
  Scenes();
  GameController& lab = Open("Main");
  h.Frame();
  lab.StartGame();
  // The second call must change nothing; otherwise a double tap would raise the channel twice.
  lab.StartGame();
  EXPECT_EQ(playHeard, 1);
  EXPECT_EQ(GameController::state, GameState::PLAYING);

  // Set back by hand because the static state would still read PLAYING in the fight scene and hide
  // what StartGame does there.
  GameController::state = GameState::STARTING;
  int runs = 0;
  GameController::StartRun.Subscribe([&] { ++runs; }, this);
  GameController& fight = Open("Fight");
  h.Frame();
  fight.StartGame();
  fight.StartGame();
  GameController::StartRun.UnsubscribeAll(this);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(GameController::state, GameState::STARTING);  // the duel sets PLAYING, not the tap
}

TEST_F(GameControllerTest, FightRaisesToFightSceneReportsTheLaboratoryAndLoadsTheFight) {
  Scenes();
  GameController& lab = Open("Main");
  h.Frame();
  int heard = 0;
  GameController::ToFightScene.Subscribe([&] { ++heard; }, this);
  // The injecting part started at 1000 when the scene opened, so finishing it at 1042 must report
  // 42 seconds.
  clock.Advance(42.0);
  lab.Fight();
  GameController::ToFightScene.UnsubscribeAll(this);
  // Fight only requests the load; the scene changes during the next frame.
  h.Frame();
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(h.world().activeScene().buildIndex(), GameController::kFightScene);
  const auto& events = Analytics::Get().events();
  const auto it = std::find_if(events.begin(), events.end(), [](const AnalyticsEvent& e) {
    return e.id == "SubLevel_Duration:Completed:1:Injecting";
  });
  ASSERT_NE(it, events.end());
  EXPECT_EQ(it->value, 42.0);
}

// Holds the expected build index after a win and after a loss: 1 is the map and 2 the laboratory,
// in the order in which Scenes adds them.
struct RouteCase {
  int level;
  bool tournament;
  int afterWin;
  int afterLoss;
};

class RefreshRouting : public GameControllerTest,
                       public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RefreshRouting, LeavesTheFightForTheMapOrTheLaboratory) {
  h.save().SetInt("level", GetParam().level);
  Scenes({}, GetParam().tournament);
  // Each pass opens a new fight, since the refresh of the pass before has left it, and sets the
  // state again because a loss may change it.
  for (bool won : {true, false}) {
    GameController& fight = Open("Fight");
    GameController::state = GameState::GAMEOVER;
    if (won) {
      fight.Refresh();
    } else {
      fight.RefreshLose();
    }
    h.Frame();
    EXPECT_EQ(h.world().activeScene().buildIndex(),
              won ? GetParam().afterWin : GetParam().afterLoss)
        << (won ? "win" : "loss");
    // Only a loss outside a tournament puts the state back to STARTING; a win, or either result in
    // a tournament, leaves GAMEOVER in place.
    const GameState expected =
        won || GetParam().tournament ? GameState::GAMEOVER : GameState::STARTING;
    EXPECT_EQ(GameController::state, expected) << (won ? "win" : "loss");
  }
}

// Levels 50 and 51 sit on both sides of the limit: up to 50 the fight leads to the map, from 51 to
// the laboratory. A tournament leads to the laboratory at level 3 as well as at 60.
INSTANTIATE_TEST_SUITE_P(Frame, RefreshRouting,
                         ::testing::Values(RouteCase{0, false, 1, 1}, RouteCase{50, false, 1, 1},
                                           RouteCase{51, false, 2, 2}, RouteCase{3, true, 2, 2},
                                           RouteCase{60, true, 2, 2}));

TEST_F(GameControllerTest, GameOverAfterLevelCompletedKeepsComplete) {
  Scenes();
  GameController& c = Open("Main");
  c.LevelCompleted(true);
  c.GameOver();
  EXPECT_EQ(GameController::state, GameState::COMPLETE);
  // The same call does work from PLAYING, which shows that it was the COMPLETE state that blocked
  // it above.
  GameController::state = GameState::PLAYING;
  c.GameOver();
  EXPECT_EQ(GameController::state, GameState::GAMEOVER);
}

// One row for ShowAd. The `ads` option counts only in test mode: the row "Shown" has it off
// outside test mode and still expects an ad.
struct AdCase {
  const char* name;
  int level;
  bool test;
  bool ads;
  bool eolPlacement;
  bool available;
  bool shown;
  bool reportsFighting;
  // Lets gtest print the row's name in messages instead of the raw bytes of the struct.
  friend void PrintTo(const AdCase& c, std::ostream* os) { *os << c.name; }
};

class ShowAdDecision : public GameControllerTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(ShowAdDecision, ShowsTheEndOfLevelInterstitialOnlyWhenEveryRuleHolds) {
  const AdCase& c = GetParam();
  // Must be in place before the first DVR read, as the placement value is loaded once and then
  // kept.
  engine::RemoteConfig::StartFetchOf({{"B_EOL_IS_PLACEMENT", c.eolPlacement}}, 0.0);
  engine::Ads::Get().ScriptInterstitial({c.available, engine::AdOutcome::Completed});
  core.test = c.test;
  core.ads = c.ads;
  h.save().SetInt("level", c.level);
  Scenes();
  GameController& fight = Open("Fight");
  EXPECT_EQ(fight.ShowAd(), c.shown);
  const auto& requests = engine::Ads::Get().requests();
  const bool requested = std::any_of(requests.begin(), requests.end(), [](const auto& r) {
    return r.kind == engine::AdRequest::Kind::ShowInterstitial && r.placement == "Interstitial";
  });
  // A refused ad must not even be requested, so the request log has to agree with the return
  // value.
  EXPECT_EQ(requested, c.shown);
  const std::string fighting =
      "Design:Complete_Sublevel:" + std::to_string(c.level + 1) + ":Fighting";
  // The end of the fighting is reported also when no ad is shown, except in test mode with ads
  // off, where ShowAd stops before the report.
  EXPECT_EQ(Sent(fighting), c.reportsFighting);
}

// The closing lambda turns the row's name into the test's suffix, so names must be unique and use
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Frame, ShowAdDecision,
    ::testing::Values(AdCase{"TestWithAdsOff", 5, true, false, true, true, false, false},
                      AdCase{"TestWithAdsOn", 5, true, true, true, true, true, true},
                      AdCase{"Tutorial", 0, false, false, true, true, false, true},
                      AdCase{"PlacementAtTheMultiplier", 5, false, false, false, true, false, true},
                      AdCase{"NoneAvailable", 5, false, false, true, false, false, true},
                      AdCase{"Shown", 5, false, false, true, true, true, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(GameControllerTest, WinRaisesTheWinChannelAndReportsTheLevel) {
  Scenes();
  GameController& fight = Open("Fight");
  fight.Win();
  EXPECT_EQ(winHeard, 1);
  // This save is new, so the win is at level 0, where the tutorial step is reported as well.
  EXPECT_TRUE(SentDefault("TutorialStepCompleted"));
  EXPECT_TRUE(SentDefault("LevelCompleted"));
  EXPECT_TRUE(Sent("Progression1:Complete:1"));
}

TEST_F(GameControllerTest, ATournamentWinStoresTheRoundAndRaisesNoWinScreen) {
  // These keys must be stored before the fight opens. The win moves TourIndex from 1 to 2 and
  // leaves the level at 8, so a tournament round does not advance the normal levels.
  h.save().SetInt("IsTournament", 1);
  h.save().SetInt("TourIndex", 1);
  h.save().SetInt("level", 8);
  Scenes();
  GameController& fight = Open("Fight");
  h.Frame();
  fight.Win();
  EXPECT_EQ(winHeard, 0);
  // The transition closes over 1.5 s and its end leads back to the laboratory.
  h.Seconds(1.4f);
  EXPECT_EQ(h.activeSceneName(), "Fight");
  // 1.4 s and 0.2 s make 1.6 s, just past the end of the transition, whose completion calls
  // Refresh.
  h.Seconds(0.2f);
  EXPECT_EQ(h.activeSceneName(), "Main");
  EXPECT_EQ(h.save().GetInt("TourIndex"), 2);
  EXPECT_EQ(h.save().GetInt("level"), 8);
  EXPECT_FALSE(SentDefault("TutorialStepCompleted"));
  EXPECT_TRUE(Sent("Progression1:Complete:9"));
}

TEST_F(GameControllerTest, LoseRaisesTheLoseChannelAndReportsTheFailure) {
  h.save().SetInt("level", 3);
  Scenes();
  GameController& fight = Open("Fight");
  fight.Lose();
  EXPECT_EQ(loseHeard, 1);
  // At level 3 the tutorial is over, so only the level's own failure is reported, with the number
  // 4.
  EXPECT_FALSE(SentDefault("TutorialStepFailed"));
  EXPECT_TRUE(SentDefault("LevelFailed"));
  EXPECT_TRUE(Sent("Design:Fail_Sublevel:4:Fighting"));
  EXPECT_TRUE(Sent("Progression1:Fail:4"));
}

TEST_F(GameControllerTest, RunnerCompleteEndsTheRunnerAndStartsTheFighting) {
  Scenes();
  GameController& fight = Open("Fight");
  // Drops the events sent while the scene opened, so the exact list below holds only what
  // RunnerComplete sends.
  Analytics::Get().Clear();
  fight.RunnerComplete();
  // The order matters: the runner's duration has to be taken from the stored start time before the
  // start of the fighting overwrites it.
  EXPECT_EQ(Design(), (std::vector<std::string>{"Design:Complete_Sublevel:1:Runner",
                                                "SubLevel_Duration:Completed:1:Runner",
                                                "Design:Start_Sublevel:1:Fighting"}));
}

TEST_F(GameControllerTest, AnEnabledControllerLoadsAndShowsTheBanner) {
  Scenes();
  Open("Main");
  // Loading the scene is not enough; the banner appears with the first frame.
  EXPECT_FALSE(engine::Ads::Get().bannerShown());
  h.Frame();
  EXPECT_TRUE(engine::Ads::Get().bannerShown());
  const auto& events = Analytics::Get().events();
  EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const AnalyticsEvent& e) {
    return e.id == "SuggestedRewardedAd" && e.text == "Banner";
  }));
}

TEST_F(GameControllerTest, ADisabledControllerIgnoresTheBannerAndTheFightRequest) {
  Scenes();
  GameController& lab = Open("Main");
  // Disabled before its first frame, so the banner step never gets to run.
  lab.SetEnabled(false);
  h.Frame();
  EXPECT_FALSE(engine::Ads::Get().bannerShown());
  GameController::GoToFightScene.Raise();
  // Gives a wrongly requested load the frame it would need to take effect; without it the check
  // could pass by accident.
  h.Frame();
  EXPECT_EQ(h.world().activeScene().name(), "Main");
  lab.SetEnabled(true);
  GameController::GoToFightScene.Raise();
  h.Frame();
  EXPECT_EQ(h.world().activeScene().name(), "Fight");
}

TEST_F(GameControllerTest, TheDebugPanelsVisibilityIsMirroredWhileEnabled) {
  Scenes();
  GameController& lab = Open("Main");
  auto& panel = h.world().Service<engine::DebugPanel>();
  panel.Show();
  EXPECT_TRUE(GameController::DebugEnabled());
  panel.Hide();
  EXPECT_FALSE(GameController::DebugEnabled());
  // After this the mirrored value keeps its last state, false, even though the panel is shown
  // again.
  lab.SetEnabled(false);
  panel.Show();
  EXPECT_FALSE(GameController::DebugEnabled());
}

TEST_F(GameControllerTest, SetCoinStoresTheBalanceAndLoadLevelStoresTheLevel) {
  Scenes();
  GameController& lab = Open("Main");
  h.Frame();
  lab.SetCoin(75);
  EXPECT_EQ(GameController::Coin(), 75);
  EXPECT_EQ(h.save().GetInt("coin"), 75);
  EXPECT_EQ(engine::ReadUiText(h.world(), "CoinLabel"), "75");
  lab.LoadLevel(-1);
  // A negative level is stored as 0. The fallback of -5 proves that the key was really written.
  EXPECT_EQ(h.save().GetInt("level", -5), 0);
  lab.LoadLevel(9);
  EXPECT_EQ(h.save().GetInt("level"), 9);
}

TEST_F(GameControllerTest, ThePresetCarriesDebugValuesIntoTheNextScenesController) {
  Scenes();
  GameController& lab = Open("Main");
  lab.SetTest(true);
  // Changes the shared preset and not the running balance. The fight scene's controller copies the
  // 500 when it starts, because test mode was switched on in the same preset.
  lab.SetCoinValue(500);
  EXPECT_EQ(GameController::Coin(), 0);  // the current scene keeps its balance
  lab.Fight();
  h.Frame();
  EXPECT_EQ(GameController::Coin(), 500);
  EXPECT_TRUE(GameController::Test());
}

}  // namespace
