/*
 * Builds the fight environment in a fresh world and checks its tables, a theme change and the
 * ground collider.
 */
#include "game/art/fight_environment.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/render/render_settings.h"

namespace {

TEST(FightEnvironmentTest, EveryThemeHasItsTablesAndItsSceneryStartsHidden) {
  engine::World world;
  game::LevelManagement* level = game::art::BuildFightEnvironment(game::DefaultEnvironmentThemes());
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(level->CheckDesign());
  for (const auto& scenery : level->environment) {
    ASSERT_NE(scenery.Get(), nullptr);
    EXPECT_FALSE(scenery->activeSelf());
  }
  ASSERT_NE(level->ActiveChecker(), nullptr) << "the road is the one active road";

  // Theme value 8 must select entry 2 of both the scenery and the skybox tables, so the value is
  // not itself the index.
  level->EnvironmentChange(8);
  EXPECT_TRUE(level->environment[2]->activeSelf());
  EXPECT_EQ(engine::RenderSettings::skybox(), level->skybox[2]);
  // The skybox is read through static settings rather than the world, so it is reset here to keep
  // it from reaching later tests.
  engine::RenderSettings::Reset();
}

TEST(FightEnvironmentTest, TheGroundCatchesWhatFallsAtTheRoad) {
  engine::World world;
  static_cast<void>(game::art::BuildFightEnvironment(game::DefaultEnvironmentThemes()));
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast({2.0f, 5.0f, 0.0f}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
}

}  // namespace
