// The main road of a first launch: the boot scene opens the laboratory, the mutant leaves for
// the fight, the duel is won and the result reaches the frame, which leads on to the map.

#include "tests/e2e/fight_fixture.h"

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
  h.Frame();
  EXPECT_EQ(engine::ReadUiText(world(), "LevelLabel"), "1");

  // The laboratory, as its mutant will: the body from the launch's template, kept across the
  // load; a shark's head injected into the player's record.
  ASSERT_TRUE(game::OnLaunch::isInstanceAlive());
  engine::GameObject* made = world().Instantiate(*game::OnLaunch::Instance()->GetChararacter(),
                                                 glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
  made->SetActive(true);
  auto* labBody = made->GetComponent<game::BodyDataController>();
  const auto& shark =
      assets.mutations.table()[static_cast<size_t>(game::Index(MutatedParts::SHARK))];
  assets.playerBody.head = shark._Parts[static_cast<size_t>(game::Index(BodyType::HEAD))];
  GameController::Instance()->StartGame();
  EXPECT_EQ(GameController::state, GameState::PLAYING);
  LeaveForTheFight();

  // The player's fighter wears the laboratory's body; the opponent a copy of it.
  EXPECT_EQ(player().bodyDataController(), labBody);
  ASSERT_NE(enemy().bodyDataController(), nullptr);
  EXPECT_NE(enemy().bodyDataController(), labBody);
  EXPECT_NE(player().GetAnimate(), nullptr) << "the kept body got its fight pieces";
  EXPECT_EQ(GameController::state, GameState::PLAYING) << "carried over from the laboratory";
  EXPECT_EQ(player().health, 230) << "0.5 stars and the shark head's health stars";
  EXPECT_EQ(engine::ReadUiText(world(), "PlayerHealth/Number"), "230");

  WaitForTheDuel();
  ASSERT_GT(FightUntilTheOpponentFalls(), 0);
  ASSERT_TRUE(h.FramesUntil([&] { return TapPhaseOpen(); }, 10));
  TapTheScreen();
  ASSERT_TRUE(WaitForTheResult(0));
  EXPECT_EQ(battle().lastMove(), static_cast<int>(MutatedParts::SHARK));
  EXPECT_EQ(Reports("Complete", 0), 1);
  EXPECT_EQ(Reports("Fail", 0), 0);

  ASSERT_TRUE(h.FramesUntil([&] { return h.activeSceneName() == game::scenes::kMapScene; }, 300));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(world().FindObjectsByType<game::BodyDataController>(true).size(), 0u)
      << "the kept body ended with the fight scene";
}

}  // namespace
}  // namespace fight_e2e
