/*
 * Checks the timed banner that comes before a duel. Activating the versus object shows the fight
 * banner and its sparks; after one second of scaled time the banner is hidden and the battle is
 * opened, which the tests read from the static GameController state. Time is driven in fixed
 * frames of 1/60 s, so waits are measured by counting steps.
 */
#include "game/fight/vs_manager.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "game/fight/battle.h"
#include "game/fight/character.h"
#include "game/frame/game_controller.h"

namespace {

using game::GameController;
using game::GameState;

// The banner's object (inactive until the duel is to begin) with its fight banner and the
// banner's sparks, and the duel it opens.
class VSManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
    engine::Time::SetTimeScale(1.0f);
    // The state is static and outlives a test, so a duel opened by one test would otherwise look
    // open in the next.
    GameController::state = GameState::STARTING;
    battle = world.CreateObject("Battle")->AddComponent<game::Battle>();
    banner = world.CreateObject("FightBanner");
    sparks = banner->AddChild("Sparks")->AddComponent<engine::ParticleSystem>();
    // With its own start switched off, a playing effect proves that the banner started it.
    sparks->playOnAwake = false;
    sparks->looping = false;
    banner->SetActive(false);
    versus = world.CreateObject("Versus");
    // Made inactive before the manager is added, so the sequence starts when a test activates the
    // object.
    versus->SetActive(false);
    auto* manager = versus->AddComponent<game::VSManager>();
    manager->_battle = battle;
    manager->_fight = banner;
  }
  void TearDown() override {
    engine::Time::SetTimeScale(1.0f);
    GameController::state = GameState::STARTING;
  }

  // Frames from the banner's activation until the duel is open (at most `limit`).
  int FramesToTheDuel(int limit = 600) {
    for (int i = 1; i <= limit; ++i) {
      world.Step();
      if (GameController::isPlaying()) return i;
    }
    // A duel that never opens gives -1, which fails the lower bound of each caller.
    return -1;
  }

  engine::World world;
  game::Battle* battle = nullptr;
  engine::GameObject* banner = nullptr;
  engine::ParticleSystem* sparks = nullptr;
  engine::GameObject* versus = nullptr;
};

TEST_F(VSManagerTest, TheBannerShowsWithItsSparksAndTheDuelOpensOneSecondLater) {
  versus->SetActive(true);
  world.Step();
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_TRUE(sparks->isPlaying());
  EXPECT_FALSE(GameController::isPlaying());
  // Adds the frame already stepped above.
  const int frames = FramesToTheDuel() + 1;
  // One second of 1/60 s frames, give or take the frame the float clock lands on.
  EXPECT_GE(frames, 60);
  EXPECT_LE(frames, 62);
  EXPECT_FALSE(banner->activeSelf()) << "hidden as the duel opens";
}

// One second at half speed takes two real seconds, or about 120 frames.
TEST_F(VSManagerTest, SlowMotionStretchesTheWait) {
  engine::Time::SetTimeScale(0.5f);
  versus->SetActive(true);
  const int frames = FramesToTheDuel();
  EXPECT_GE(frames, 119);
  EXPECT_LE(frames, 122);
}

TEST_F(VSManagerTest, TheBannerRunsOnlyOnItsFirstActivation) {
  versus->SetActive(true);
  ASSERT_GT(FramesToTheDuel(), 0);
  // A state the banner does not set itself; a second run would overwrite it.
  GameController::state = GameState::GAMEOVER;
  versus->SetActive(false);
  versus->SetActive(true);
  world.StepFrames(120);
  EXPECT_FALSE(banner->activeSelf());
  EXPECT_EQ(GameController::state, GameState::GAMEOVER) << "the duel is not opened again";
}

TEST_F(VSManagerTest, WithoutADuelTheBannerStillGoes) {
  versus->GetComponent<game::VSManager>()->_battle = nullptr;
  versus->SetActive(true);
  // 1.5 seconds, safely past the one-second wait.
  world.StepFrames(90);
  EXPECT_FALSE(banner->activeSelf());
  EXPECT_FALSE(GameController::isPlaying());
}

}  // namespace
