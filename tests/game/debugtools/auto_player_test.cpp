// The auto player plays the whole game headless, as the `--autoplay` run does: from a first
// launch through the tutorial's laboratory and duel to the map, and on from the map into the
// next level, within a bounded number of frames.

#include "game/debugtools/auto_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"
#include "game/fight/battle.h"
#include "game/fight/character.h"
#include "game/frame/game_controller.h"
#include "game/frame/saved_values.h"
#include "game/lab/player.h"
#include "game/scenes/scenes.h"

namespace game {
namespace {

// Frames one level may take, from entering the laboratory (or the map) to the map after the duel.
constexpr int kLevelFrames = 60 * 90;

class AutoPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameController::state = GameState::STARTING;
    engine::Time::SetTimeScale(1.0f);
    scenes::RegisterScenes(h.world(), assets);
  }
  void TearDown() override { engine::Time::SetTimeScale(1.0f); }

  // Launches the game with an auto player in it.
  void Launch() {
    h.Load(scenes::kBootScene);
    player = AutoPlayer::AddTo(h.world());
    ASSERT_NE(player.Get(), nullptr);
  }

  // Frames until `condition` holds, at most `maxFrames`; the frames it took, or -1.
  int Play(const std::function<bool()>& condition, int maxFrames) {
    for (int frame = 0; frame <= maxFrames; ++frame) {
      if (condition()) return frame;
      h.Frame();
    }
    return -1;
  }
  bool In(const char* scene) { return h.activeSceneName() == scene; }
  int SavedLevel() { return h.save().GetInt(saved::kLevel, -1); }
  const AutoPlayer::Tally& tally() { return player->tally(); }

  scenes::GameAssets assets;
  engine::testing::Harness h;
  engine::Ref<AutoPlayer> player;
};

TEST_F(AutoPlayerTest, FromAFirstLaunchItMutatesTwoPartsWinsTheTutorialDuelAndReachesTheMap) {
  Launch();
  ASSERT_GE(Play([&] { return In(scenes::kLaboratoryScene); }, 600), 0);
  EXPECT_EQ(GameController::Level(), 0) << "a first launch opens the tutorial";

  const int toFight = Play([&] { return In(scenes::kFightScene); }, kLevelFrames);
  ASSERT_GE(toFight, 0) << "the laboratory was never left; at step "
                        << static_cast<int>(player->step());
  EXPECT_EQ(tally().injections, 2);
  int parts = 0;
  for (BodyType part : kBodyTypes) parts += assets.playerBody.Slot(part).Get() != nullptr ? 1 : 0;
  EXPECT_EQ(parts, 2) << "the player's record holds the two injected parts";

  const int toMap = Play([&] { return In(scenes::kMapScene); }, kLevelFrames);
  ASSERT_GE(toMap, 0) << "the fight never ended; at step " << static_cast<int>(player->step());
  EXPECT_EQ(tally().fights, 1);
  EXPECT_EQ(tally().wins, 1) << "two mutated parts beat the tutorial's opponent";
  EXPECT_EQ(tally().losses, 0);
  EXPECT_EQ(SavedLevel(), 1) << "the next level is saved";
  EXPECT_FALSE(h.world().Service<engine::Input>().held()) << "the finger is lifted";
  std::printf("[ level 1 ] laboratory %d frames, fight %d frames\n", toFight, toMap);
}

TEST_F(AutoPlayerTest, FromTheMapItPlaysTheNextLevelAndComesBackWithTheLevelAfterIt) {
  h.save().SetInt(saved::kLevel, 1);
  Launch();
  ASSERT_GE(Play([&] { return In(scenes::kMapScene); }, 600), 0) << "a saved level opens the map";

  const int toLab = Play([&] { return In(scenes::kLaboratoryScene); }, 60 * 20);
  ASSERT_GE(toLab, 0) << "the map was never left";
  EXPECT_EQ(GameController::Level(), 1);
  const int toFight = Play([&] { return In(scenes::kFightScene); }, kLevelFrames);
  ASSERT_GE(toFight, 0) << "the laboratory was never left; at step "
                        << static_cast<int>(player->step());
  EXPECT_GE(tally().injections, 2);

  const int toMap = Play([&] { return In(scenes::kMapScene); }, kLevelFrames);
  ASSERT_GE(toMap, 0) << "the fight never ended; at step " << static_cast<int>(player->step());
  EXPECT_EQ(tally().wins + tally().losses, 1) << "one duel, finished";
  EXPECT_EQ(SavedLevel(), tally().wins == 1 ? 2 : 1);
  std::printf("[ level 2 ] map %d, laboratory %d, fight %d frames\n", toLab, toFight, toMap);
}

// With more potions than parts to fill, the player also replaces a mutated part with a potion
// worth more there, aiming at the animal part the body shows.
TEST_F(AutoPlayerTest, WithPotionsToSpareItReplacesAMutatedPartWithABetterOne) {
  h.save().SetInt(saved::kLevel, 3);
  for (const MutatedParts potion :
       {MutatedParts::BUNNY, MutatedParts::ZEBRA, MutatedParts::KITTY, MutatedParts::BEAR})
    h.save().SetInt(saved::UnlockKey(Index(potion)), 1);
  Launch();
  ASSERT_GE(Play([&] { return In(scenes::kLaboratoryScene); }, 60 * 30), 0);
  ASSERT_GE(Play([&] { return In(scenes::kFightScene); }, kLevelFrames), 0)
      << "the laboratory was never left; at step " << static_cast<int>(player->step());
  EXPECT_EQ(tally().injections, 3) << "two parts, then one replaced";
  const BodyPartsData* body = assets.playerBody.Slot(BodyType::BODY).Get();
  const BodyPartsData* arms = assets.playerBody.Slot(BodyType::ARMS).Get();
  ASSERT_NE(body, nullptr);
  ASSERT_NE(arms, nullptr);
  // The first two went on from the weaker pair the shelf shows first (BUNNY, ZEBRA); one of them
  // gave way to a stronger animal (KITTY's or BEAR's part is worth more on the body or arms).
  const auto strong = [](MutatedParts m) {
    return m == MutatedParts::KITTY || m == MutatedParts::BEAR;
  };
  EXPECT_TRUE(strong(body->bodyType.animal) || strong(arms->bodyType.animal))
      << ToString(body->bodyType.animal) << " " << ToString(arms->bodyType.animal);
}

// Past level 100 one or two blows of the opponent fell the player. Outside the fever (switched
// off here, where the game ignores the player's buttons) it dodges every punch and kick the
// opponent throws and still wears the opponent down between them.
TEST_F(AutoPlayerTest, InTheDuelItDodgesEveryBlowOfTheOpponent) {
  h.save().SetInt(saved::kLevel, 149);
  Launch();
  // The fighters are set up with the duel's start.
  const auto duelSetUp = [&] {
    const Battle* b = Battle::Instance();
    const Character* c = b != nullptr ? b->_enemy.Get() : nullptr;
    return In(scenes::kFightScene) && c != nullptr && c->defaultHealth > 0.0f;
  };
  ASSERT_GE(Play(duelSetUp, kLevelFrames), 0)
      << "no duel began; at step " << static_cast<int>(player->step());
  Battle* battle = Battle::Instance();
  ASSERT_NE(battle, nullptr);
  battle->progressAdd = 0.0f;
  const Character* self = battle->_player.Get();
  const Character* opponent = battle->_enemy.Get();
  ASSERT_NE(self, nullptr);
  ASSERT_NE(opponent, nullptr);

  (void)Play([] { return false; }, 60 * 40);
  EXPECT_EQ(self->CurrentHealth(), self->defaultHealth) << "a blow got through";
  EXPECT_LT(opponent->CurrentHealth(), opponent->defaultHealth) << "the player never struck";
  EXPECT_GE(tally().dodges, 10) << "forty seconds of the opponent's choices bring many blows";
  EXPECT_FALSE(opponent->isLose);
}

// A laboratory and a map with nothing in them: no vial, no syringe, no button answers. The
// player gives up on each step, never throws, and leaves each scene for the next one once it has
// lasted too long, so a run never hangs on a scene it cannot play.
TEST(AutoPlayerStallTest, ASceneThatNeverAnswersIsLeftForTheNextOne) {
  engine::testing::Harness h;
  h.AddScene(scenes::kMapScene, [](engine::Scene&) {});
  h.AddScene(scenes::kLaboratoryScene, [](engine::Scene&) {});
  h.Load(scenes::kLaboratoryScene);
  const engine::Ref<AutoPlayer> player = AutoPlayer::AddTo(h.world());
  ASSERT_NE(player.Get(), nullptr);

  const int limit = static_cast<int>(AutoPlayer::kSceneLimitSeconds * 60.0f);
  h.Frame(limit / 2);
  EXPECT_EQ(player->step(), AutoPlayer::Step::PressFight) << "nothing to take: on to the fight";
  EXPECT_GT(player->tally().giveUps, 0);
  ASSERT_TRUE(h.FramesUntil([&] { return h.activeSceneName() == scenes::kMapScene; }, limit))
      << "the stalled laboratory was left for the map";
  ASSERT_TRUE(
      h.FramesUntil([&] { return h.activeSceneName() == scenes::kLaboratoryScene; }, limit + 120))
      << "the map without a way on was left for the laboratory";
  EXPECT_EQ(player->tally().injections, 0);
  EXPECT_EQ(player->tally().fights, 0);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Asked for a tournament, the auto player switches it on as a finger does, wins the four rounds
// (the boss's too) without the map, and switches back to the map's levels afterwards.
TEST(AutoPlayerTournamentTest, ItSwitchesTournamentsOnWinsFourRoundsAndSwitchesBack) {
  GameController::state = GameState::STARTING;
  engine::Time::SetTimeScale(1.0f);
  scenes::GameAssets assets;
  engine::testing::Harness h;
  scenes::RegisterScenes(h.world(), assets);
  h.save().SetInt(saved::kLevel, 2);
  h.Load(scenes::kBootScene);
  engine::Ref<AutoPlayer> player = AutoPlayer::AddTo(h.world());
  ASSERT_NE(player.Get(), nullptr);
  player->PlayTournament(4);
  bool sawMapInTournament = false;
  int maxRound = -1;
  bool switchedOn = false;
  const auto backToLevels = [&] {
    return player->tally().tournamentWins == 4 && h.save().GetInt(saved::kIsTournament, 1) == 0;
  };
  for (int frame = 0; frame < 60 * 60 * 8 && !backToLevels(); ++frame) {
    switchedOn = switchedOn || h.save().GetInt(saved::kIsTournament, 0) == 1;
    h.Frame();
    if (h.save().GetInt(saved::kIsTournament, 0) == 1 && h.activeSceneName() == scenes::kMapScene)
      sawMapInTournament = true;
    maxRound = std::max(maxRound, h.save().GetInt(saved::kTourIndex, -1));
  }
  EXPECT_TRUE(switchedOn);
  ASSERT_EQ(player->tally().tournamentWins, 4) << "at step " << static_cast<int>(player->step());
  EXPECT_TRUE(backToLevels()) << "the switch back to the map's levels";
  EXPECT_EQ(maxRound, 3) << "the boss round was won";
  EXPECT_FALSE(sawMapInTournament) << "tournament rounds lead back to the laboratory";
  EXPECT_EQ(h.save().GetInt(saved::kLevel, -1), 2) << "the saved level never moved";
  EXPECT_EQ(h.save().GetInt(saved::kTourIndex, -99), -1);
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace game
