// The main road of a first launch: the boot scene opens the laboratory, the tutorial's two
// injections are played with the syringe, the mutant leaves for the fight, the duel is won and
// the result reaches the frame, which leads on to the map.

#include "tests/e2e/fight_fixture.h"

#include <algorithm>
#include <vector>

#include "game/fight/character_animate.h"
#include "game/frame/on_launch.h"

namespace fight_e2e {
namespace {

using game::GameController;
using game::GameState;

class FightRoadTest : public FightFixture {};

TEST_F(FightRoadTest, BootLaboratoryFightAndTheWinHandedToTheFrame) {
  h.Load(game::scenes::kBootScene);
  ASSERT_TRUE(
      h.FramesUntil([&] { return h.activeSceneName() == game::scenes::kLaboratoryScene; }, 600));
  h.Seconds(1.0f);  // the shelf glides to its slot
  EXPECT_EQ(engine::ReadUiText(world(), "LevelLabel"), "1");

  // The tutorial, as a player plays it: the two hinted potions into the two hinted parts.
  lab_e2e::LabPlayer hands{h, assets};
  game::BodyDataController* labBody = &lab_e2e::LabPlayer::body();
  std::vector<MutatedParts> injected;
  for (int injection = 0; injection < 2; ++injection) {
    game::Introduction* hints = game::Introduction::Instance();
    ASSERT_NE(hints, nullptr);
    const MutatedParts potion = hints->GetMutation();
    const BodyType part = hints->GetBodyType();
    hands.Inject(potion, part);
    ASSERT_NE(assets.playerBody.Slot(part).Get(), nullptr) << game::ToString(part);
    injected.push_back(potion);
  }
  EXPECT_EQ(GameController::state, GameState::PLAYING);
  ASSERT_TRUE(hands.PressFight());
  h.Frame();

  // The player's fighter wears the laboratory's body; the opponent a copy of it.
  EXPECT_EQ(player().bodyDataController(), labBody);
  ASSERT_NE(enemy().bodyDataController(), nullptr);
  EXPECT_NE(enemy().bodyDataController(), labBody);
  EXPECT_NE(player().GetAnimate(), nullptr) << "the kept body got its fight pieces";
  EXPECT_EQ(GameController::state, GameState::PLAYING) << "carried over from the laboratory";
  EXPECT_GT(player().health, enemy().health) << "two mutated parts against the tutorial's opponent";
  EXPECT_EQ(engine::ReadUiText(world(), "PlayerHealth/Number"), std::to_string(player().health));

  WaitForTheDuel();
  ASSERT_GT(FightUntilTheOpponentFalls(), 0);
  ASSERT_TRUE(h.FramesUntil([&] { return TapPhaseOpen(); }, 10));
  TapTheScreen();
  ASSERT_TRUE(WaitForTheResult(0));
  EXPECT_NE(
      std::find(injected.begin(), injected.end(), static_cast<MutatedParts>(battle().lastMove())),
      injected.end())
      << "the finishing move is one of the injected animals'";
  EXPECT_EQ(Reports("Complete", 0), 1);
  EXPECT_EQ(Reports("Fail", 0), 0);

  ASSERT_TRUE(TakeThePlainReward());
  ASSERT_TRUE(h.FramesUntil([&] { return h.activeSceneName() == game::scenes::kMapScene; }, 300));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // The map places its bosses as bodies of their own, under its "Dummies"; no other body is left.
  size_t others = 0;
  for (const game::BodyDataController* body :
       world().FindObjectsByType<game::BodyDataController>(true)) {
    const engine::GameObject* parent = body->gameObject().parentObject();
    if (parent == nullptr || parent->name() != "Dummies") ++others;
  }
  EXPECT_EQ(others, 0u) << "the kept body ended with the fight scene";
}

}  // namespace
}  // namespace fight_e2e
