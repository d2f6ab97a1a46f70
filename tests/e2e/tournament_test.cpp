// A tournament played as a player plays it: the switch in the laboratory turns tournament mode
// on, the bracket shows and hides, the player mutates and fights round after round with the
// tournament's opponents (a boss in the fourth fight), each won round leading back to the
// laboratory and the next round, a lost one to a retry of the same round; after the boss the
// bracket starts afresh. The saved level never moves.

#include "tests/e2e/fight_fixture.h"

#include <string>

#include "game/frame/saved_values.h"
#include "game/progression/tournament.h"
#include "game/progression/tournament_battle.h"
#include "game/scenes/tournament_build.h"

namespace fight_e2e {
namespace {

using game::Tournament;
using game::TournamentBattle;

constexpr int kLevel = 1;

class TournamentTest : public FightFixture {
 protected:
  int Saved(const std::string& key) { return h.save().GetInt(key, -99); }
  bool InTheLaboratory() { return h.activeSceneName() == "Main"; }
  bool BracketShown() {
    const Tournament* bracket = Tournament::Instance();
    return bracket != nullptr && bracket->gameObject().activeSelf();
  }
  // The bracket's whole showing, from the laboratory's start to its hiding.
  void WatchTheBracket() {
    ASSERT_TRUE(h.FramesUntil([&] { return BracketShown(); }, 120)) << "no bracket";
    EXPECT_EQ(game::InputManager::Type(), game::InputType::NONE);
    ASSERT_TRUE(h.FramesUntil([&] { return !BracketShown(); }, 60 * 15)) << "it never hid";
    EXPECT_EQ(game::InputManager::Type(), game::InputType::SLIDE);
  }
  // The laboratory at the saved level, the switch pressed, the bracket watched.
  void SwitchTournamentsOn() {
    h.save().SetInt(game::saved::kLevel, kLevel);
    lab_e2e::LabPlayer hands{h, assets};
    hands.EnterLaboratory();
    EXPECT_FALSE(BracketShown());
    ASSERT_TRUE(engine::TapUiObject(world(), "TourSwitch").has_value());
    ASSERT_TRUE(h.FramesUntil([&] { return Saved(game::saved::kIsTournament) == 1; }, 90));
    WatchTheBracket();
  }
  // From the laboratory into the fight with strong arms and body, up to the duel.
  void GoToTheFight(int round) {
    assets.playerBody.Slot(BodyType::ARMS) =
        assets.mutations.table()[static_cast<size_t>(game::Index(MutatedParts::HULK))]
            ._Parts[static_cast<size_t>(game::Index(BodyType::ARMS))];
    game::GameController::Instance()->StartGame();
    h.Frame();
    LeaveForTheFight();
    ASSERT_TRUE(TournamentBattle::IsTournament());
    ASSERT_EQ(TournamentBattle::Instance()->round(), round);
    EXPECT_EQ(TournamentBattle::IsBoss(), round == TournamentBattle::kBossRound);
    if (Shown("TapToStart")) {
      ASSERT_TRUE(engine::TapUiObject(world(), "TapToStart").has_value());
      h.Frame(2);
      ASSERT_TRUE(FinishTheRun());
    }
    WaitForTheDuel();
    EXPECT_EQ(enemy().health, game::scenes::TournamentRounds()[static_cast<size_t>(round)].health)
        << "the round's own opponent stats";
  }
  // The duel won with a tap for the finishing move; no win screen, straight to the laboratory.
  void WinTheRound() {
    ASSERT_GT(FightUntilTheOpponentFalls(400), 0) << "the opponent never fell";
    ASSERT_TRUE(h.FramesUntil([&] { return TapPhaseOpen(); }, 10));
    TapTheScreen();
    bool winScreen = false;
    ASSERT_TRUE(h.FramesUntil(
        [&] {
          winScreen = winScreen || Shown("WinPanel");
          return InTheLaboratory();
        },
        60 * 20))
        << "the laboratory never came back";
    EXPECT_FALSE(winScreen) << "a won tournament fight skips the win screen";
  }
  // The player lets the opponent win and goes on from the lose panel.
  void LoseTheRound() {
    ASSERT_TRUE(h.FramesUntil([&] { return player().isLose; }, 60 * 120)) << "the player stood";
    ASSERT_TRUE(h.FramesUntil([&] { return Shown("LosePanel/Continue"); }, 60 * 15));
    ASSERT_TRUE(engine::TapUiObject(world(), "LosePanel/Continue").has_value());
    ASSERT_TRUE(h.FramesUntil([&] { return InTheLaboratory(); }, 120));
  }
};

TEST_F(TournamentTest, FourWonRoundsEndTheTournamentAndAFreshBracketFollows) {
  SwitchTournamentsOn();
  for (int round = 0; round <= TournamentBattle::kBossRound; ++round) {
    SCOPED_TRACE(round);
    if (round > 0) WatchTheBracket();
    EXPECT_EQ(Tournament::Instance()->round(), round);
    GoToTheFight(round);
    WinTheRound();
    EXPECT_EQ(Saved(game::saved::kTourIndex), round) << "the round won is saved";
    EXPECT_EQ(Saved(game::saved::kLevel), kLevel) << "the saved level never moves";
    EXPECT_EQ(Saved(game::saved::kIsTournament), 1);
  }
  // The champion's showing, then a fresh tournament.
  WatchTheBracket();
  EXPECT_EQ(Saved(game::saved::kTourIndex), -1);
  for (int i = 0; i < Tournament::kEntrants; ++i) EXPECT_EQ(Saved(game::saved::CntrKey(i)), 0) << i;
  EXPECT_EQ(Tournament::Instance()->round(), 0);
  GoToTheFight(0);
}

TEST_F(TournamentTest, ALostRoundIsFoughtAgain) {
  SwitchTournamentsOn();
  GoToTheFight(0);
  WinTheRound();
  WatchTheBracket();
  const int columnAfterTheDraws = Saved(game::saved::CntrKey(0));
  GoToTheFight(1);
  LoseTheRound();
  EXPECT_EQ(Saved(game::saved::kTourIndex), 0) << "a loss stores nothing";
  EXPECT_EQ(Saved(game::saved::kLevel), kLevel);
  WatchTheBracket();
  EXPECT_EQ(Saved(game::saved::CntrKey(0)), columnAfterTheDraws) << "nobody moves twice";
  EXPECT_EQ(Tournament::Instance()->round(), 1) << "the same round again";
  GoToTheFight(1);
  WinTheRound();
  EXPECT_EQ(Saved(game::saved::kTourIndex), 1);
}

}  // namespace
}  // namespace fight_e2e
