// The map after a win, played headless from launch: the boot scene opens the map, the token
// walks from the level just won to the next one, and the next-level button leads through the
// transition into the laboratory of that next level.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "engine/ui/ui_query.h"
#include "game/frame/game_controller.h"
#include "game/progression/path.h"
#include "game/progression/progression_player.h"
#include "game/scenes/scenes.h"

namespace {

class MapPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetStore(std::make_unique<engine::MemoryStore>());
    game::GameController::state = game::GameState::STARTING;
    engine::Time::SetCaptureDeltaTime(engine::Time::kDefaultCaptureDeltaTime);
    game::scenes::RegisterScenes(world_, assets_);
  }

  // Launches the program and plays until the boot scene has been left.
  void Launch() {
    world_.LoadSceneNow(0);
    for (int i = 0; i < 600 && world_.activeScene().buildIndex() == 0; ++i) world_.Step();
  }

  bool FramesUntil(const std::function<bool()>& condition, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (condition()) return true;
      world_.Step();
    }
    return condition();
  }

  game::scenes::GameAssets assets_;
  engine::World world_;
};

TEST_F(MapPlayTest, AfterTheFirstWinTheTokenWalksOnAndTheNextLevelButtonOpensLevelTwo) {
  // The save the win screen leaves after the tutorial: the next level is index 1.
  engine::Store().SetInt("level", 1);
  engine::Store().SetInt("coin", 40);
  Launch();
  ASSERT_EQ(world_.activeScene().name(), "Progression");
  world_.Step();
  auto* token = world_.FindFirstObjectByType<game::ProgressionPlayer>();
  ASSERT_NE(token, nullptr);
  const game::Progression::Path* path = game::Progression::Path::Instance.Get();
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(engine::ReadUiText(world_, "NextLevel"), "LEVEL 2");

  // The walk: from point 0 to point 1.
  EXPECT_NEAR(token->transform().position().z, path->_splinePos[0].z, 1e-3f);
  ASSERT_TRUE(FramesUntil([&] { return !token->walking(); }, 240));
  EXPECT_NEAR(
      glm::distance(token->transform().position(), path->_splinePos[1] + glm::vec3(0, 0.07f, 0)),
      0.0f, 1e-3f);
  EXPECT_EQ(engine::Store().GetInt("LastLevel", -99), 0);

  // The player presses the button and lands in the laboratory of level 2.
  ASSERT_TRUE(engine::TapUiObject(world_, "NextLevel").has_value());
  ASSERT_TRUE(FramesUntil([&] { return world_.activeScene().name() == "Main"; }, 400));
  world_.StepFrames(3);
  EXPECT_EQ(engine::ReadUiText(world_, "LevelLabel"), "2");
  EXPECT_EQ(engine::Store().GetInt("level", -99), 1);
  EXPECT_EQ(engine::Store().GetInt("coin", -99), 40);

  // Back on the map without a new win (a lost level): the token stands on point 1 at once.
  world_.LoadScene("Progression");
  world_.StepFrames(2);
  token = world_.FindFirstObjectByType<game::ProgressionPlayer>();
  path = game::Progression::Path::Instance.Get();
  ASSERT_NE(token, nullptr);
  EXPECT_NEAR(token->transform().position().z, path->_splinePos[1].z, 1e-3f);
}

}  // namespace
