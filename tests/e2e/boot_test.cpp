// Launching the game headless: the boot scene opens the laboratory on the very first launch and
// the map on every launch after it, from what the save holds.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_query.h"
#include "game/frame/game_controller.h"
#include "game/frame/on_launch.h"
#include "game/lab/player.h"
#include "game/scenes/scenes.h"

namespace {

// One run of the program on the current save: boots and plays until the boot scene has been
// left (or `frames` ran), then reports the scene the player sees.
std::string Launch(int frames = 300) {
  game::scenes::GameAssets assets;
  engine::World world;
  engine::Time::SetCaptureDeltaTime(engine::Time::kDefaultCaptureDeltaTime);
  game::scenes::RegisterScenes(world, assets);
  world.LoadSceneNow(0);
  for (int i = 0; i < frames && world.activeScene().buildIndex() == 0; ++i) world.Step();
  world.StepFrames(2);
  EXPECT_TRUE(game::OnLaunch::isInstanceAlive()) << "the body template holder stays loaded";
  return world.activeScene().name();
}

class BootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetStore(std::make_unique<engine::MemoryStore>());
    game::GameController::state = game::GameState::STARTING;
  }
};

TEST_F(BootTest, TheFirstLaunchOpensTheLaboratoryAndEveryLaterLaunchTheMap) {
  EXPECT_EQ(Launch(), "Main");
  EXPECT_EQ(engine::Store().GetInt("level", -1), 0);
  EXPECT_EQ(engine::Store().GetInt("coin", -1), 0);
  EXPECT_EQ(Launch(), "Progression");
  EXPECT_EQ(Launch(), "Progression");
}

TEST_F(BootTest, TheFirstLaboratoryShowsNoCoinsAndLevelOne) {
  game::scenes::GameAssets assets;
  engine::World world;
  engine::Time::SetCaptureDeltaTime(engine::Time::kDefaultCaptureDeltaTime);
  game::scenes::RegisterScenes(world, assets);
  world.LoadSceneNow(0);
  for (int i = 0; i < 300 && world.activeScene().name() != "Main"; ++i) world.Step();
  world.Step();
  EXPECT_EQ(engine::ReadUiText(world, "CoinLabel"), "0");
  EXPECT_EQ(engine::ReadUiText(world, "LevelLabel"), "1");
}

TEST_F(BootTest, AfterDeletingEverySavedValueTheNextLaunchIsAFirstLaunchAgain) {
  EXPECT_EQ(Launch(), "Main");
  engine::Store().DeleteAll();
  EXPECT_EQ(Launch(), "Main");
  EXPECT_EQ(engine::Store().GetInt("level", -1), 0);
}

// The window's start: the body template is built with the scene after the loading screen, and
// the laboratory's body and the map's holder have it all the same.
TEST_F(BootTest, ADeferredBodyTemplateComesWithTheFirstSceneAfterTheLoadingScreen) {
  for (const char* scene : {"Main", "Progression"}) {
    SCOPED_TRACE(scene);
    game::scenes::GameAssets assets(/*deferBodyTemplate=*/true);
    engine::World world;
    engine::Time::SetCaptureDeltaTime(engine::Time::kDefaultCaptureDeltaTime);
    game::scenes::RegisterScenes(world, assets);
    world.LoadSceneNow(0);
    world.StepFrames(10);
    ASSERT_EQ(world.activeScene().buildIndex(), 0);
    EXPECT_EQ(assets.bodyTemplate, nullptr) << "the loading screen waited for the template";
    for (int i = 0; i < 300 && world.activeScene().buildIndex() == 0; ++i) world.Step();
    world.Step();
    ASSERT_EQ(world.activeScene().name(), scene);
    ASSERT_NE(assets.bodyTemplate, nullptr);
    ASSERT_NE(game::OnLaunch::Instance(), nullptr);
    EXPECT_EQ(game::OnLaunch::Instance()->GetChararacter(), assets.bodyTemplate.get());
    if (std::string(scene) == "Main") {
      const game::Player* player = world.FindFirstObjectByType<game::Player>();
      ASSERT_NE(player, nullptr);
      EXPECT_NE(player->GetBody(), nullptr) << "the laboratory shows no body";
    }
  }
}

TEST_F(BootTest, TheLoadingScreenStaysAtLeastTheHoldAfterAQuickLoad) {
  game::scenes::GameAssets assets;
  engine::World world;
  engine::Time::SetCaptureDeltaTime(engine::Time::kDefaultCaptureDeltaTime);
  game::scenes::RegisterScenes(world, assets);
  world.LoadSceneNow(0);
  int bootFrames = 0;
  while (world.activeScene().buildIndex() == 0 && bootFrames < 600) {
    world.Step();
    ++bootFrames;
  }
  // One 0.1 s poll and the 1 s hold at 60 frames a second.
  EXPECT_GE(bootFrames, 66);
  EXPECT_LE(bootFrames, 80);
}

}  // namespace

namespace {

TEST_F(BootTest, TheLoadingScreenShowsTheGamesNameAndABarThatFills) {
  game::scenes::GameAssets assets;
  engine::World world;
  engine::Time::SetCaptureDeltaTime(engine::Time::kDefaultCaptureDeltaTime);
  game::scenes::RegisterScenes(world, assets);
  world.LoadSceneNow(0);
  world.StepFrames(10);
  ASSERT_EQ(world.activeScene().buildIndex(), 0) << "the boot scene is already gone";
  EXPECT_EQ(engine::ReadUiText(world, "LoaderCanvas/Title"), "SERUM\nARENA");
  EXPECT_EQ(engine::ReadUiText(world, "LoaderCanvas/Loading"), "LOADING...");
  engine::GameObject* bar = engine::FindUiObject(world, "ProgressFrame/ProgressBar");
  ASSERT_NE(bar, nullptr) << "the loading bar does not show";
  const auto* fill = bar->GetComponent<engine::Image>();
  ASSERT_NE(fill, nullptr);
  EXPECT_GT(fill->fillAmount(), 0.0f) << "the loading bar shows no fill";
}

}  // namespace
