// Duels played as a player: the buttons until the opponent falls, the tap phase, the finishing
// move and the one result the frame is told; and the duel the opponent wins.

#include "tests/e2e/fight_fixture.h"

#include "engine/anim/clip_player.h"
#include "game/fight/character_animate.h"
#include "game/presentation/canvas_controller.h"

namespace fight_e2e {
namespace {

using game::CharacterType;
using game::GameController;
using game::GameState;

class FightDuelTest : public FightFixture {
 protected:
  // The tutorial level with a bear's arms: the duel starts without a run, and the bear's hug
  // is the player's one finishing move.
  void FightToTheFall() {
    EnterFight(0, {{MutatedParts::BEAR, BodyType::ARMS}});
    WaitForTheDuel();
    ASSERT_GT(FightUntilTheOpponentFalls(), 0) << "the opponent never fell";
    h.Frame();
  }
};

TEST_F(FightDuelTest, TheOpponentFallsATapAndThePlayersFinishingMoveWinsOnce) {
  FightToTheFall();
  ASSERT_TRUE(TapPhaseOpen());
  EXPECT_TRUE(Shown("TapTap/Prompt"));
  EXPECT_FALSE(Shown("Controls/Punch")) << "the blow buttons give way to the tap prompt";
  EXPECT_EQ(GameController::state, GameState::PLAYING) << "the tap phase is still the duel";

  TapTheScreen();
  // The move waits for the whole window, however early the tap came.
  EXPECT_FALSE(battle().fatalityStarted());
  ASSERT_TRUE(h.FramesUntil([&] { return battle().fatalityStarted(); }, 200));
  EXPECT_FALSE(TapPhaseOpen());
  EXPECT_EQ(GameController::state, GameState::GAMEOVER);
  EXPECT_EQ(battle().winner(), CharacterType::Player);
  EXPECT_EQ(battle().lastMove(), static_cast<int>(MutatedParts::BEAR));
  EXPECT_EQ(Reports("Complete", 0), 0) << "the result waits for the move";

  ASSERT_TRUE(WaitForTheResult(0));
  EXPECT_EQ(Reports("Complete", 0), 1);
  EXPECT_EQ(Reports("Fail", 0), 0);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the move's slow motion is over";
  // The win leads through the win screen and back through the transition; at level 1 that is
  // the map.
  ASSERT_TRUE(TakeThePlainReward());
  ASSERT_TRUE(h.FramesUntil([&] { return h.activeSceneName() == game::scenes::kMapScene; }, 300));
  EXPECT_EQ(Reports("Complete", 0), 1);
  EXPECT_EQ(Reports("Fail", 0), 0);
}

TEST_F(FightDuelTest, WithoutATapTheOpponentCollapsesAndThePlayerWinsTwoSecondsLater) {
  FightToTheFall();
  ASSERT_TRUE(TapPhaseOpen());
  // 2.5 s of tap phase, and nobody taps.
  ASSERT_TRUE(h.FramesUntil([&] { return !TapPhaseOpen(); }, 200));
  EXPECT_TRUE(battle().fatalityStarted());
  EXPECT_EQ(battle().lastMove(), -1) << "no finishing move without a tap";
  EXPECT_EQ(GameController::state, GameState::GAMEOVER);
  const engine::ClipPlayer* clips = enemy().GetAnimate()->clipPlayer();
  ASSERT_NE(clips, nullptr);
  EXPECT_FALSE(clips->enabled()) << "the opponent falls as a ragdoll";

  h.Seconds(1.8f);
  EXPECT_EQ(Reports("Complete", 0), 0);
  h.Seconds(0.4f);
  EXPECT_EQ(Reports("Complete", 0), 1);
  h.Seconds(3.0f);
  EXPECT_EQ(Reports("Complete", 0), 1);
  EXPECT_EQ(Reports("Fail", 0), 0);
}

TEST_F(FightDuelTest, TheOpponentWinsWithItsFinishingMoveAndThePlayerGetsTheLosePanel) {
  // A level with a run: the player taps to start, runs the course without steering, then lets
  // the opponent fight.
  EnterFight(30);
  EXPECT_TRUE(Shown("TapToStart"));
  EXPECT_FALSE(Shown("Versus/FightBanner"));
  ASSERT_TRUE(engine::TapUiObject(world(), "TapToStart").has_value());
  h.Frame(2);
  EXPECT_FALSE(Shown("TapToStart"));
  EXPECT_FALSE(Shown("Versus/FightBanner")) << "the run comes first";
  ASSERT_TRUE(FinishTheRun());
  h.Frame();
  EXPECT_TRUE(Shown("Versus/FightBanner"));
  WaitForTheDuel();

  ASSERT_TRUE(h.FramesUntil([&] { return player().isLose; }, 60 * 120)) << "the player stood";
  h.Frame();
  EXPECT_FALSE(TapPhaseOpen()) << "no tap prompt when the player falls";
  EXPECT_TRUE(battle().fatalityStarted());
  EXPECT_EQ(battle().winner(), CharacterType::Enemy);
  // The opponent of that level wears Thanos's body and Captain Marvel's head: one of theirs.
  const int move = battle().lastMove();
  EXPECT_TRUE(move == static_cast<int>(MutatedParts::THANOS) ||
              move == static_cast<int>(MutatedParts::MARVEL))
      << move;
  EXPECT_EQ(GameController::state, GameState::PLAYING) << "through the opponent's move";
  EXPECT_FALSE(Shown("LosePanel"));

  ASSERT_TRUE(WaitForTheResult(30));
  EXPECT_EQ(Reports("Fail", 30), 1);
  EXPECT_EQ(Reports("Complete", 30), 0);
  h.Frame();
  ASSERT_TRUE(Shown("LosePanel/Continue"));
  // A blow of the winner's that ends untouched now pops nothing over the panel.
  game::CanvasController::Instance()->Dodge();
  h.Frame();
  EXPECT_FALSE(Shown("Pop")) << "a combat pop shows over the lose panel";
  h.Seconds(3.0f);
  EXPECT_EQ(Reports("Fail", 30), 1);

  ASSERT_TRUE(engine::TapUiObject(world(), "LosePanel/Continue").has_value());
  ASSERT_TRUE(h.FramesUntil([&] { return h.activeSceneName() == game::scenes::kMapScene; }, 60));
  EXPECT_EQ(GameController::state, GameState::STARTING);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(FightDuelTest, LeavingTheSceneInTheMiddleOfAFinishingMoveRestoresTheTimeScale) {
  FightToTheFall();
  const float fixedStep = engine::Time::fixedDeltaTime();
  TapTheScreen();
  ASSERT_TRUE(h.FramesUntil([&] { return battle().slowMotion(); }, 400));
  EXPECT_LT(engine::Time::timeScale(), 1.0f);
  world().LoadScene(game::scenes::kMapScene);
  h.Frame(2);
  EXPECT_EQ(h.activeSceneName(), game::scenes::kMapScene);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), fixedStep);
}

}  // namespace
}  // namespace fight_e2e
