/*
 * Plays whole duels through the fixture and checks what each fight leads to: the fever gauge, the
 * tap phase, the finishing move and the one win or loss at the end. A typical test sets up a duel,
 * writes the winner's list of moves, makes a fighter fall and then runs the clock. Results are
 * read from the fixture's counters, wins, losses and finishingPhases. Most time checks come in
 * pairs, one just before the expected moment and one just after, so a change to a duration in the
 * fight code breaks them. The order matters: a list counts only if it is written before the move
 * is chosen.
 */
#include "game/fight/battle.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/anim/clip_player.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "fight_fixture.h"
#include "game/body/body_part_animate.h"
#include "game/fight/fight_controller.h"
#include "game/fight/follower_late.h"

namespace fight_test {
namespace {

using M = MutatedParts;

// The fighters stand far apart, so only the test's own calls land blows.
class BattleTest : public FightTest {
 protected:
  // The distance is set after the base set-up, so nothing the base writes there can replace it,
  // and before the test body places the fighters.
  void SetUp() override {
    FightTest::SetUp();
    enemyDistance = 50.0f;
  }
  // Hands out the live list, so an assignment changes what the fighter can draw. For the player it
  // must be written before BattleBegin(), for the opponent before the player's fall, because that
  // fall draws the opponent's move within the same call.
  std::vector<M>& Finishers(Character* c) { return c->bodyDataController()->GetFatalities(); }
  // The opponent falls and the player taps: the player's finishing move starts.
  void PlayerFinishes() {
    // The damage only opens the tap phase. No move is drawn until BattleBegin(), which stands in
    // for the tap.
    enemy->ApplyDamage(10000.0f);
    battle->BattleBegin();
  }
  // The player falls: the opponent's finishing move starts at once.
  void OpponentFinishes() { player->ApplyDamage(10000.0f); }
};

// ---- Fever ---------------------------------------------------------------------------------

struct FeverCase {
  const char* name;
  // Written to progressAdd before the duel starts: the share of the gauge that one AddProgress()
  // adds, where 1 is full.
  float step;
  int blows;
  bool fever;
};

class FeverGaugeTest : public BattleTest, public ::testing::WithParamInterface<FeverCase> {};

// With step 0.25 and four blows, the blows land at 0, 0.6, 1.2 and 1.8 s. The value is then 1.0,
// there is no fever at 2.2 s, and there is one at 2.35 s, because it waits for the last
// half-second fill tween.
TEST_P(FeverGaugeTest, TheGaugeFillsByItsStepAndTheFeverStartsHalfASecondAfterItIsFull) {
  const FeverCase& c = GetParam();
  progressAdd = c.step;
  Duel();
  for (int i = 0; i < c.blows; ++i) {
    // Longer than the half-second tween, so each fill completes before the next blow. There is no
    // wait after the last blow, so the checks below count from it.
    if (i > 0) Seconds(0.6f);
    battle->AddProgress();
  }
  // The value jumps with the blow itself, while the image follows by tween. It is not capped
  // either: 4 x 0.3 gives 1.2, though the image stops at 1.
  EXPECT_NEAR(battle->currentProgress(), c.step * static_cast<float>(c.blows), 1e-5f);
  Seconds(0.4f);
  EXPECT_FALSE(battle->hasFever()) << "the last fill tween has not completed";
  Seconds(0.15f);
  EXPECT_EQ(battle->hasFever(), c.fever);
  EXPECT_NEAR(battle->progress->fillAmount(), std::min(1.0f, c.step * static_cast<float>(c.blows)), 0.1f);
  if (!c.fever) return;
  EXPECT_GT(battle->currentProgress(), 0.99f) << "the value drops only when the combo ends";
  // The combo began about 0.5 s after the last blow and lasts 2.2 s, so it ends near 2.7 s; this
  // wait reaches 2.75 s.
  Seconds(2.2f);
  EXPECT_FALSE(battle->hasFever());
  EXPECT_FLOAT_EQ(battle->currentProgress(), 0.0f);
  EXPECT_NEAR(battle->progress->fillAmount(), 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Battle, FeverGaugeTest,
                         ::testing::Values(FeverCase{"ThreeQuarters", 0.25f, 3, false},
                                           FeverCase{"ExactlyFull", 0.25f, 4, true},
                                           FeverCase{"PastFull", 0.3f, 4, true}),
                         [](const ::testing::TestParamInfo<FeverCase>& p) {
                           // Test names may hold only letters and digits here, so the case names
                           // are written without spaces.
                           return std::string(p.param.name);
                         });

TEST_F(BattleTest, BlowsThatOverfillTheGaugeStartOneCombo) {
  progressAdd = 0.5f;
  Duel();
  battle->AddProgress();
  Seconds(0.1f);
  battle->AddProgress();  // full: its tween starts the fever at 0.6 s
  Seconds(0.2f);
  battle->AddProgress();  // its tween, started before the fever, completes at 0.8 s
  // Stops at the first frame with the fever on, so the waits below count from the combo's real
  // start and not from the blows.
  ASSERT_TRUE(h.FramesUntil([&] { return battle->hasFever(); }, 60));
  // The combo ends 2.2 s after it started. Had a second one started 0.2 s later, its end would
  // wipe the gauge that a blow after the first fever has begun to fill again.
  Seconds(2.25f);
  ASSERT_FALSE(battle->hasFever());
  battle->AddProgress();
  // Exactly one step: the combo's end emptied the gauge before this blow.
  EXPECT_FLOAT_EQ(battle->currentProgress(), 0.5f);
  // On the clock of the first blow this runs from 2.85 s to 3.35 s. A second combo started at 0.8
  // s would end at 3.0 s, inside this wait, and bring the value to 0.
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(battle->currentProgress(), 0.5f);
  EXPECT_FALSE(battle->hasFever());
}

TEST_F(BattleTest, ABlowOnThePlayerResetsTheValueButLeavesTheFillUntilTheNextBlow) {
  progressAdd = 0.25f;
  Duel();
  battle->AddProgress();
  battle->AddProgress();
  Seconds(0.6f);
  // Only the value goes to 0; the image keeps its 0.5. The next blow sets the value to 0.25 and
  // its tween takes the image down from 0.5 to 0.25, so the bar can shrink on a blow that adds.
  battle->ClearProgress();
  EXPECT_FLOAT_EQ(battle->currentProgress(), 0.0f);
  EXPECT_NEAR(battle->progress->fillAmount(), 0.5f, 1e-4f);
  battle->AddProgress();
  Seconds(0.6f);
  EXPECT_NEAR(battle->progress->fillAmount(), 0.25f, 1e-4f);
}

TEST_F(BattleTest, DuringTheFeverBlowsNeitherAddNorReset) {
  progressAdd = 1.0f;
  Duel();
  battle->AddProgress();
  Seconds(0.55f);
  ASSERT_TRUE(battle->hasFever());
  battle->AddProgress();
  battle->ClearProgress();
  // A counted blow would give 2.0 here and a counted reset 0, so 1.0 shows that both calls were
  // ignored.
  EXPECT_FLOAT_EQ(battle->currentProgress(), 1.0f);
}

// The state is looked at when the tween completes, not only when the blow lands. The next test is
// the counterpart, where the tap phase is still open at that moment.
TEST_F(BattleTest, AGaugeThatFillsAfterTheTapPhaseEndsStartsNoCombo) {
  progressAdd = 1.0f;
  Duel();
  enemy->ApplyDamage(10000.0f);
  battle->AddProgress();  // still PLAYING during the tap phase ...
  battle->WithoutFatality();  // ... but GAMEOVER when its tween completes
  Seconds(0.6f);
  EXPECT_FALSE(battle->hasFever());
}

TEST_F(BattleTest, AKillingBlowDuringTheTapPhaseStillStartsTheCombo) {
  progressAdd = 1.0f;
  Duel();
  enemy->ApplyDamage(10000.0f);
  battle->AddProgress();
  Seconds(0.6f);
  EXPECT_TRUE(battle->hasFever());
}

// ---- Deaths and the result -----------------------------------------------------------------

TEST_F(BattleTest, TheOpponentsFallOpensTheTapPhaseAndNoTapEndsInOneWinTwoSecondsLater) {
  Duel();
  enemy->ApplyDamage(10000.0f);
  EXPECT_TRUE(tapPhase->activeSelf());
  // The fall alone does not end the game: the state stays PLAYING through the tap phase and
  // changes only in WithoutFatality().
  EXPECT_TRUE(game::GameController::isPlaying());
  EXPECT_EQ(popImage->sprite, canvas->_fatality);
  battle->WithoutFatality();
  // The ending without a move counts as a finishing phase too, just as a real move does.
  EXPECT_EQ(finishingPhases, 1);
  EXPECT_FALSE(tapPhase->activeSelf());
  EXPECT_FALSE(battle->_button->activeSelf());
  EXPECT_TRUE(game::GameController::isGameOver());
  // A body that is no longer kinematic is driven by physics, which is how the tests here recognise
  // a ragdoll.
  EXPECT_FALSE(Animate(enemy)._rigidbodies[0]->isKinematic) << "the opponent falls";
  EXPECT_EQ(Animate(player).clipPlayer()->currentState()->clip(), Animate(player)._Win);
  Seconds(1.95f);
  EXPECT_EQ(wins, 0);
  Seconds(0.1f);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(losses, 0);
  // Leaves time for a second report, which would raise the counter to 2.
  Seconds(5.0f);
  EXPECT_EQ(wins, 1);
}

TEST_F(BattleTest, AfterTheOpponentsFallABlowThatKillsThePlayerStartsNothing) {
  // The first fall decides: with a tap the player's own move ends in the win, without one the
  // plain ending does.
  for (const bool tap : {false, true}) {
    SCOPED_TRACE(tap ? "a tap" : "no tap");
    // Both rounds share the fixture's counters, so they start again from zero.
    wins = losses = 0;
    Duel();
    // The opponent gets a move as well, so if the player's death did start one, lastMove() would
    // show it instead of -1.
    Finishers(enemy) = {M::KONG};
    Finishers(player) = {M::BEAR};
    enemy->ApplyDamage(10000.0f);
    player->ApplyDamage(10000.0f);
    EXPECT_TRUE(player->isLose);
    EXPECT_FALSE(Battle::FatalityStarted());
    EXPECT_EQ(battle->lastMove(), -1);
    if (tap) {
      battle->BattleBegin();
      EXPECT_EQ(battle->winner(), CharacterType::Player);
      EXPECT_EQ(battle->lastMove(), static_cast<int>(M::BEAR));
      // BEAR reports 5 s after its start, the plain ending after 2 s; each wait passes its own
      // report by 0.1 s.
      Seconds(5.1f);
    } else {
      battle->WithoutFatality();
      Seconds(2.1f);
    }
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
    // Leaving the scene and running a frame clears away this duel, so the next round does not
    // begin beside it.
    h.Load("Blank");
    h.Frame();
  }
}

TEST_F(BattleTest, AShortHandSequenceAfterTheOpponentsFallReportsThePlayersWin) {
  Duel();
  Finishers(player) = {M::KONG};
  enemy->ApplyDamage(10000.0f);
  player->ApplyDamage(150.0f);  // the sequence's 100 at 2.6 s finishes the player off
  battle->BattleBegin();
  battle->PLAYERSHORT();
  // Passes the sequence's report at 4 s but not KONG's own at 6 s, so the win counted here comes
  // from the sequence.
  Seconds(4.1f);
  EXPECT_TRUE(player->isLose);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(losses, 0);
}

TEST_F(BattleTest, ThePlayersFallStartsTheOpponentsMoveAtOnceAndEndsInOneLoss) {
  Duel();
  Finishers(enemy) = {M::KONG};
  player->ApplyDamage(10000.0f);
  // The tap phase belongs to the player's win only; the opponent does not wait for a tap.
  EXPECT_FALSE(tapPhase->activeSelf());
  EXPECT_TRUE(game::GameController::isPlaying());
  EXPECT_EQ(battle->winner(), CharacterType::Enemy);
  EXPECT_EQ(battle->lastMove(), static_cast<int>(M::KONG));
  EXPECT_FALSE(Animate(player).enabled()) << "the loser is prepared for the timeline";
  EXPECT_TRUE(enemy->gameObject().GetComponent<game::FightController>()->enabled())
      << "the winning opponent keeps choosing";
  Seconds(6.05f);
  EXPECT_EQ(losses, 1);
  EXPECT_EQ(wins, 0);
}

// The fallen player's controls go before the opponent's finishing move plays.
TEST_F(BattleTest, ThePlayersFallHidesTheControls) {
  Duel();
  Finishers(enemy) = {M::KONG};
  ASSERT_TRUE(battle->_button->activeSelf());
  player->ApplyDamage(10000.0f);
  EXPECT_FALSE(battle->_button->activeSelf());
}

// The activation tracks switch the loser's hit and stunned effects on; switched on, they emit.
TEST_F(BattleTest, AFinishingMovesHitAndSleepEffectsEmitWhenTheTimelineSwitchesThemOn) {
  for (const M move : {M::BEAR, M::KONG, M::ZEBRA}) {
    Duel();
    Finishers(player) = {move};
    PlayerFinishes();
    const auto* hit = enemy->GetHitParticle()->GetComponent<engine::ParticleSystem>();
    const auto* sleep = enemy->GetSleepParticle()->GetComponent<engine::ParticleSystem>();
    bool hitOn = false, hitSeen = false, sleepOn = false, sleepSeen = false;
    // The three rounds add to the same counter, so a round ends when wins rises above its value at
    // the start, not when it reaches 1.
    const int before = wins;
    // The effects can be on for just part of the move, so each frame is sampled and the findings
    // are latched. The limit of 420 frames keeps the loop finite if no win comes.
    for (int frame = 0; frame < 60 * 7 && wins == before; ++frame) {
      h.Frame();
      hitOn = hitOn || hit->gameObject().activeInHierarchy();
      hitSeen = hitSeen || !hit->particles().empty();
      sleepOn = sleepOn || sleep->gameObject().activeInHierarchy();
      sleepSeen = sleepSeen || !sleep->particles().empty();
    }
    // Asserted first, so a track that switches nothing on is not mistaken for an effect that is on
    // but does not emit.
    ASSERT_TRUE(hitOn && sleepOn) << game::ToString(move) << ": the tracks switch them on";
    EXPECT_TRUE(hitSeen) << game::ToString(move);
    EXPECT_TRUE(sleepSeen) << game::ToString(move);
  }
}

TEST_F(BattleTest, WithAFighterMissingTheDuelStillReportsOneResult) {
  struct Case {
    const char* name;
    bool playerMissing;  // at the duel's start; else the player is gone when its move starts
    int wins, losses;
  };
  // A player absent from the start counts as a loss. Once the opponent has fallen the win is
  // decided, and it is still reported when the player is gone before the move.
  for (const Case c : {Case{"no player at the start", true, 0, 1},
                       Case{"no player for its finishing move", false, 1, 0}}) {
    const int wins0 = wins, losses0 = losses;
    Laboratory();
    Fight();
    if (c.playerMissing) {
      battle->_player = nullptr;
      battle->BattleStart();
    } else {
      battle->BattleStart();
      enemy->ApplyDamage(10000.0f);
      battle->_player = nullptr;
      battle->BattleBegin();
    }
    // Longer than the slowest finishing move, which reports at 6 s, so a late or second result
    // would be counted as well.
    Seconds(6.5f);
    EXPECT_EQ(wins - wins0, c.wins) << c.name;
    EXPECT_EQ(losses - losses0, c.losses) << c.name;
  }
}

TEST_F(BattleTest, AWinnerCalledTwiceHandsOverOnce) {
  Duel();
  Finishers(player) = {M::BEAR};
  PlayerFinishes();
  Seconds(2.0f);
  battle->PLAYERSHORT();  // reports at 4 s through the same guard as the move's own 5 s
  // The clock reaches 8 s, past both the move's report at 5 s and the sequence's at 2 + 4 = 6 s.
  Seconds(6.0f);
  EXPECT_EQ(wins + losses, 1);
}

// ---- The finishing moves -------------------------------------------------------------------

struct MoveCase {
  const char* name;
  std::vector<M> list;
  int timeline;  // -1: played by code or the plain ending
  // Whether the loser's CharacterAnimate is switched off, which leaves its animator to the
  // timeline. Moves played by code need it on.
  bool prepared;
  // Seconds from the start of the move to the reported win or loss.
  float winnerAt;
  bool camera;
};

// The bool is true when the player wins. Running each move from both sides shows that nothing in
// it is tied to one fighter.
class FinisherTest : public BattleTest,
                     public ::testing::WithParamInterface<std::tuple<MoveCase, bool>> {};

TEST_P(FinisherTest, TheWinnersListChoosesTheMoveAndItsTimeToTheResult) {
  const auto& [c, playerWins] = GetParam();
  Laboratory();
  Fight();
  battle->BattleStart();
  Character* winner = playerWins ? player : enemy;
  Character* loser = playerWins ? enemy : player;
  Finishers(winner) = c.list;
  if (playerWins) {
    PlayerFinishes();
  } else {
    OpponentFinishes();
  }
  EXPECT_EQ(finishingPhases, 1);
  EXPECT_EQ(battle->winner(), playerWins ? CharacterType::Player : CharacterType::Enemy);
  // Checks the idle directors as well as the playing one. A timeline of -1 equals no index, so
  // then none may play.
  for (int i = 0; i < game::art::kFinisherTimelineCount; ++i) {
    const bool playing = battle->_playable[static_cast<size_t>(i)]->state() == engine::PlayState::Playing;
    EXPECT_EQ(playing, i == c.timeline) << "timeline " << i;
  }
  if (c.timeline >= 0) {
    const engine::PlayableDirector* director = battle->_playable[static_cast<size_t>(c.timeline)].Get();
    // The tracks called "Player" and "Enemy" stand for winner and loser, not for the two sides.
    // When the opponent wins, "Player" is bound to the opponent's animator, and the hit and sleep
    // effects are those of the fallen player.
    EXPECT_EQ(director->GetGenericBinding("Player"), winner->GetAnimator());
    EXPECT_EQ(director->GetGenericBinding("Enemy"), loser->GetAnimator());
    EXPECT_EQ(director->GetGenericBinding("Hit"), loser->GetHitParticle());
    EXPECT_EQ(director->GetGenericBinding("Sleep"), loser->GetSleepParticle());
  }
  EXPECT_EQ(!Animate(loser).enabled(), c.prepared);
  EXPECT_EQ(startCamera->activeSelf(), c.camera);
  int& result = playerWins ? wins : losses;
  // For Hulk, at 3.3 s, the counter must still be 0 at 3.25 s and be 1 at 3.35 s.
  Seconds(c.winnerAt - 0.05f);
  EXPECT_EQ(result, 0);
  Seconds(0.1f);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(wins + losses, 1);
}

// The timeline numbers follow the order of _playable, so moving an entry there means changing them
// here. BUNNY is no finishing move, and a list holding only that ends like an empty one: no
// timeline, the loser not prepared, the result after 2 s.
const MoveCase kMoveCases[] = {
    {"Bear", {M::BEAR}, 0, true, 5.0f, false},
    {"Hulk", {M::HULK}, 1, true, 3.3f, false},
    {"Kong", {M::KONG}, 2, true, 6.0f, false},
    {"Kitty", {M::KITTY}, 3, true, 4.0f, false},
    {"Shark", {M::SHARK}, 4, true, 4.0f, false},
    {"Zebra", {M::ZEBRA}, 5, true, 4.0f, false},
    {"Thanos", {M::THANOS}, 6, true, 5.0f, false},
    {"Kangaroo", {M::KANGAROO}, 7, true, 4.0f, false},
    {"Spiderman", {M::SPIDERMAN}, 8, true, 6.0f, false},
    {"Harley", {M::HARLEY}, 9, true, 6.0f, false},
    {"Marvel", {M::MARVEL}, 10, true, 4.0f, false},
    {"Ironman", {M::IRONMAN}, -1, false, 4.2f, true},
    {"BlackPanther", {M::BLACKPANTHER}, -1, false, 3.5f, true},
    {"NotAMove", {M::BUNNY}, -1, false, 2.0f, false},
    {"EmptyList", {}, -1, false, 2.0f, false},
};

// Fifteen moves with either winner make 30 tests, with names such as KongByThePlayer.
INSTANTIATE_TEST_SUITE_P(Battle, FinisherTest,
                         ::testing::Combine(::testing::ValuesIn(kMoveCases), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<MoveCase, bool>>& p) {
                           return std::string(std::get<0>(p.param).name) +
                                  (std::get<1>(p.param) ? "ByThePlayer" : "ByTheOpponent");
                         });

TEST_F(BattleTest, ThePlainEndingDropsTheLoserAndPlaysTheWinnersWin) {
  Duel();
  Finishers(player).clear();
  PlayerFinishes();
  EXPECT_FALSE(Animate(enemy)._rigidbodies[0]->isKinematic);
  EXPECT_EQ(Animate(player).clipPlayer()->currentState()->clip(), Animate(player)._Win);
}

TEST_F(BattleTest, EveryKindOfAMixedListIsDrawn) {
  Laboratory();
  std::set<int> drawn;
  // One draw shows one kind, so fights are repeated until both have been seen, at most twelve
  // times. The set folds repeats, so SHARK being listed twice does not count as two kinds.
  for (int round = 0; round < 12 && drawn.size() < 2; ++round) {
    Fight();
    battle->BattleStart();
    Finishers(player) = {M::SHARK, M::SHARK, M::HULK};
    PlayerFinishes();
    drawn.insert(battle->lastMove());
    // The same body goes into the next fight.
    world().DontDestroyOnLoad(&player->bodyDataController()->gameObject());
    player->bodyDataController()->transform().SetParent(nullptr);
  }
  EXPECT_EQ(drawn, (std::set<int>{static_cast<int>(M::SHARK), static_cast<int>(M::HULK)}));
}

TEST_F(BattleTest, ThePlayerWinningWithAWeaponHidesItAndTheOpponentsWinLeavesIt) {
  for (const bool playerWins : {true, false}) {
    SCOPED_TRACE(playerWins ? "player wins" : "opponent wins");
    Laboratory(game::WeaponType::HAMMER);
    Fight();
    battle->BattleStart();
    GameObject* weapon = player->bodyDataController()->hideWeapon.Get();
    ASSERT_NE(weapon, nullptr);
    ASSERT_TRUE(weapon->activeSelf());
    // Both fighters get the same move, so the winner is the only difference between the rounds.
    Finishers(player) = {M::KONG};
    Finishers(enemy) = {M::KONG};
    if (playerWins) {
      PlayerFinishes();
    } else {
      OpponentFinishes();
    }
    EXPECT_EQ(weapon->activeSelf(), !playerWins);
    h.Load("Blank");
    h.Frame();
  }
}

TEST_F(BattleTest, TheHulkCarriesTheLoserByTheHandUntilItsThrow) {
  Duel();
  Finishers(player) = {M::HULK};
  PlayerFinishes();
  game::FollowerLate* hips = enemy->GetHipsFollower();
  ASSERT_NE(hips, nullptr);
  // The loser's hips follow the winner's hand object. The body is already a ragdoll then, so this
  // follower is what keeps it in the grip.
  EXPECT_EQ(hips->follower.Get(), player->GetHandFollow());
  EXPECT_FALSE(Animate(enemy)._rigidbodies[0]->isKinematic);
  Seconds(0.5f);
  EXPECT_TRUE(hips->following());
  const glm::vec3 gap = hips->transform().position() - player->GetHandFollow()->transform().position();
  EXPECT_LT(glm::length(gap), 1e-4f);
  // Now 1.4 s into the move, after the throw: the follower has let go, and the animator is off so
  // that it cannot pull the flying body back into a pose.
  Seconds(0.9f);
  EXPECT_FALSE(hips->enabled());
  EXPECT_FALSE(enemy->GetAnimator()->enabled());
  EXPECT_FALSE(battle->shake.Get() != nullptr && battle->shake->enabled());
}

TEST_F(BattleTest, TheCodeMovesKnockTheLoserDownOnTheirBeat) {
  struct Case {
    M kind;
    // Seconds from the start of the move to the knock-down. The result follows 2 s later: 2.2 and
    // 1.5 here match 4.2 and 3.5 in kMoveCases.
    float knockAt;
  };
  for (const Case c : {Case{M::IRONMAN, 2.2f}, Case{M::BLACKPANTHER, 1.5f}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Laboratory();
    Fight();
    battle->BattleStart();
    Finishers(player) = {c.kind};
    PlayerFinishes();
    const CharacterAnimate& loser = Animate(enemy);
    Seconds(c.knockAt - 0.05f);
    EXPECT_NE(loser.clipPlayer()->currentState()->clip(), loser._Knocked);
    Seconds(0.1f);
    EXPECT_EQ(loser.clipPlayer()->currentState()->clip(), loser._Knocked);
    h.Load("Blank");
    h.Frame();
  }
}

TEST_F(BattleTest, TheFailedSharkBiteHandsOverAtFourSecondsThroughTheOneShotGuard) {
  Duel();
  Finishers(enemy) = {M::KONG};  // its own result would come at 6 s
  OpponentFinishes();
  battle->StartRoutine(battle->CO_SHARKFAIL());
  Seconds(3.95f);
  EXPECT_EQ(losses, 0);
  Seconds(0.1f);
  EXPECT_EQ(losses, 1);
  // Reaches 7.05 s, so KONG's own report at 6 s falls inside the wait.
  Seconds(3.0f);
  EXPECT_EQ(wins + losses, 1) << "the move's own result meets the one-shot guard";
}

TEST_F(BattleTest, TheSharkMovesLoserStopsAnimatingASecondAfterTheResult) {
  for (const bool playerWins : {true, false}) {
    SCOPED_TRACE(playerWins ? "player wins" : "opponent wins");
    wins = losses = 0;
    Duel();
    Character* winner = playerWins ? player : enemy;
    Character* loser = playerWins ? enemy : player;
    Finishers(winner) = {M::SHARK};
    playerWins ? PlayerFinishes() : OpponentFinishes();
    Seconds(4.1f);
    ASSERT_EQ(wins + losses, 1);
    // Something brings the loser's animator back between the result and the bite's last step.
    loser->GetAnimator()->SetEnabled(true);
    // At 4.9 s the animator is still on, and at 5.05 s it must be off. Without switching it on by
    // hand, the final check could pass through an earlier switch-off alone.
    Seconds(0.8f);
    EXPECT_TRUE(loser->GetAnimator()->enabled());
    Seconds(0.15f);
    EXPECT_FALSE(loser->GetAnimator()->enabled()) << "switched off at 5 s";
    EXPECT_TRUE(winner->GetAnimator()->enabled());
    h.Load("Blank");
    h.Frame();
  }
}

TEST_F(BattleTest, TheHideTakesTheLosersHeadOnly) {
  for (const bool playerWins : {true, false}) {
    SCOPED_TRACE(playerWins ? "player wins" : "opponent wins");
    Inject({{BodyType::HEAD, M::BEAR}});
    Laboratory();
    labBody->SetMutantData(M::BEAR, BodyType::HEAD, false, false);  // shown, as injected
    Fight(1);  // the opponent's body of level 1 has a BEAR head too
    battle->BattleStart();
    Character* winner = playerWins ? player : enemy;
    Character* loser = playerWins ? enemy : player;
    Finishers(winner).clear();  // the plain ending: no timeline signals of its own
    playerWins ? PlayerFinishes() : OpponentFinishes();
    ASSERT_EQ(battle->winner(), playerWins ? CharacterType::Player : CharacterType::Enemy);
    // Both fighters wear the same kind of head, and both are asserted visible first. A hide that
    // went by the kind of part, or took the wrong fighter, would show in one of the two checks.
    GameObject* loserHead =
        &loser->bodyDataController()->GetBodyAnimation(M::BEAR, BodyType::HEAD)->gameObject();
    GameObject* winnerHead =
        &winner->bodyDataController()->GetBodyAnimation(M::BEAR, BodyType::HEAD)->gameObject();
    ASSERT_TRUE(loserHead->activeSelf());
    ASSERT_TRUE(winnerHead->activeSelf());
    battle->HideHead();
    EXPECT_FALSE(loserHead->activeSelf());
    EXPECT_TRUE(winnerHead->activeSelf());
    h.Load("Blank");
    h.Frame();
  }
}

// The bite opens the part that is the shark: its head, or its arms when those are the shark's.
TEST_F(BattleTest, TheBiteOpensThePartThatIsTheShark) {
  for (const BodyType worn : {BodyType::HEAD, BodyType::ARMS}) {
    SCOPED_TRACE(std::string(game::ToString(worn)));
    const BodyType other = worn == BodyType::HEAD ? BodyType::ARMS : BodyType::HEAD;
    Inject({{worn, M::SHARK}});
    Laboratory();
    labBody->SetMutantData(M::SHARK, worn, false, false);  // shown, as injected
    Fight(1);
    battle->BattleStart();
    Finishers(player).clear();
    PlayerFinishes();
    // Reads the weight from the table of parts by index, so it works for the part that is not worn
    // as well.
    const auto weight = [&](BodyType part) {
      const GameObject* o = player->bodyDataController()
                                ->mutatedData()
                                .at(M::SHARK)
                                ._parts[static_cast<size_t>(part)]
                                .Get();
      return o->GetComponent<engine::SkinnedMeshRenderer>()->GetBlendShapeWeight(0);
    };
    // The unworn part is compared with its own earlier weight, since only a change matters here,
    // not the value it rests at.
    const float otherBefore = weight(other);
    battle->SharkHeadScale();
    Seconds(0.25f);
    EXPECT_GT(weight(worn), 0.0f);
    EXPECT_FLOAT_EQ(weight(other), otherBefore) << "the part the fighter does not wear stays still";
    h.Load("Blank");
    h.Frame();
  }
}

TEST_F(BattleTest, TheSharkHeadOpensToAHundredInHalfASecondAndClosesInThreeTenths) {
  Duel();
  auto* renderer = player->bodyDataController()
                       ->GetBodyAnimation(M::SHARK, BodyType::HEAD)
                       ->gameObject()
                       .GetComponent<engine::SkinnedMeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  // Called directly on the fighter; the opening needs no finishing move. The samples fall at 0.25
  // s (opening), 0.5 s (open), 0.65 s (halfway through closing) and 0.82 s (shut).
  player->SharkHead();
  EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(0), 0.0f);
  Seconds(0.25f);
  const float opening = renderer->GetBlendShapeWeight(0);
  EXPECT_GT(opening, 0.0f);
  EXPECT_LT(opening, 100.0f);
  Seconds(0.25f);
  EXPECT_NEAR(renderer->GetBlendShapeWeight(0), 100.0f, 1.0f) << "open at 0.5 s";
  Seconds(0.15f);
  const float closing = renderer->GetBlendShapeWeight(0);
  EXPECT_GT(closing, 0.0f);
  EXPECT_LT(closing, 100.0f);
  Seconds(0.17f);
  EXPECT_NEAR(renderer->GetBlendShapeWeight(0), 0.0f, 1.0f) << "shut at 0.8 s";
}

// ---- The short-hand sequence ---------------------------------------------------------------

TEST_F(BattleTest, ThePlayersShortHandFailsTheOpponentHoldsAndTheResultComesAtFourSeconds) {
  Duel();
  Finishers(player) = {M::KONG};  // its own result would come at 6 s
  PlayerFinishes();
  battle->PLAYERSHORT();
  EXPECT_TRUE(enemy->GetAnimator()->GetBool("HOLD"));
  EXPECT_TRUE(player->GetAnimator()->GetBool("SHORTFAIL"));
  const float full = player->CurrentHealth();
  // The 100 points are taken at 2.6 s, between the checks at 2.55 s and 2.65 s. The next two waits
  // bring the clock to 3.95 s and 4.05 s, either side of the result.
  Seconds(2.55f);
  EXPECT_FLOAT_EQ(player->CurrentHealth(), full);
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(player->CurrentHealth(), full - 100.0f);
  Seconds(1.3f);
  EXPECT_EQ(wins, 0);
  Seconds(0.1f);
  EXPECT_EQ(wins, 1);
  // Runs to 7.05 s, past KONG's own report at 6 s, which must add nothing.
  Seconds(3.0f);
  EXPECT_EQ(wins + losses, 1);
}

// ---- Time ----------------------------------------------------------------------------------

TEST_F(BattleTest, SlowMotionScalesTimeAndTheFixedStepAndStopRestoresThem) {
  Duel();
  battle->timeScale = 0.35f;
  battle->SlowMotion();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.35f);
  // The fixed step shrinks by the same factor as time, so physics still runs as many steps per
  // real second and slow motion does not look jerky.
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), nominalFixedStep * 0.35f);
  battle->StopSlowMotion();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), nominalFixedStep);
}

// The time scale and the fixed step belong to the engine, not to the duel, so they would outlive
// it and slow down whatever runs next. Both ways of ending early must restore them.
TEST_F(BattleTest, AMoveCutShortInSlowMotionLeavesTheEngineAtItsNominalTime) {
  for (const bool sceneEnds : {true, false}) {
    SCOPED_TRACE(sceneEnds ? "the scene ends" : "the duel is switched off");
    Laboratory();
    Fight();
    battle->BattleStart();
    Finishers(player) = {M::KONG};
    PlayerFinishes();
    battle->SlowMotion();
    h.Frame();
    if (sceneEnds) {
      h.Load("Blank");
    } else {
      battle->SetEnabled(false);
    }
    h.Frame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), nominalFixedStep);
    h.Load("Blank");
    h.Frame();
  }
}

TEST_F(BattleTest, SwitchingTheDuelOffStopsItsMovesBeforeTheirResult) {
  Duel();
  Finishers(player) = {M::KONG};
  PlayerFinishes();
  battle->SetEnabled(false);
  // KONG would report at 6 s, so a routine that survived the switch-off would be counted within
  // this wait.
  Seconds(7.0f);
  EXPECT_EQ(wins + losses, 0);
}

TEST_F(BattleTest, CheckDesignNamesAMissingTimeline) {
  Duel();
  EXPECT_TRUE(battle->CheckDesign());
  // Leaves 10 of the 11 timelines, and the next line empties one of those that remain. One call
  // must name both: the short list and the empty entry.
  battle->_playable.pop_back();
  battle->_playable[3] = nullptr;
  // The messages go to the error stream, so the capture has to start before the call.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(battle->CheckDesign());
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("_playable[3]"), std::string::npos);
  EXPECT_NE(said.find("holds 10"), std::string::npos);
}

}  // namespace
}  // namespace fight_test
