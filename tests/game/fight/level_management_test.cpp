/*
 * Checks how a level number becomes a look and how the frame's signals reach the level. The
 * fixture fills four themes whose colours, materials and scenery all differ, so a wrong index
 * shows up in the assertions. Most tests raise a GameController signal and read the result
 * straight away, without stepping the world, so the handlers must do their work inside Raise. The
 * signals and the render settings are static, which is why the fixture resets the latter on both
 * sides of each test.
 */
#include "game/fight/level_management.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/render_settings.h"
#include "game/frame/game_controller.h"

namespace {

using game::LevelManagement;

// The cases are the two ends of each band: 0-1, 2-6, then blocks of four levels from 7 to 46 that
// run through themes 2, 3, 0, 1 and so on. From 47 on the theme stays 0.
TEST(ThemeForLevelTest, FollowsTheLevelTable) {
  struct Case {
    int level;
    int theme;
  };
  const Case cases[] = {{0, 0},  {1, 0},  {2, 1},  {6, 1},  {7, 2},  {10, 2}, {11, 3},
                        {14, 3}, {15, 0}, {18, 0}, {19, 1}, {22, 1}, {23, 2}, {26, 2},
                        {27, 3}, {30, 3}, {31, 0}, {34, 0}, {35, 1}, {38, 1}, {39, 2},
                        {42, 2}, {43, 3}, {46, 3}, {47, 0}, {51, 0}, {60, 0}, {200, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(LevelManagement::ThemeForLevel(c.level), c.theme) << c.level;
}

class LevelManagementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RenderSettings::Reset();
    for (int t = 0; t < 4; ++t) {
      level->_waterColors.push_back({0.1f * static_cast<float>(t), 0.5f, 1.0f, 1.0f});
      level->skybox.push_back(std::make_shared<engine::Material>("Sky", "sky" + std::to_string(t)));
      auto roadMaterial =
          std::make_shared<engine::Material>("Standard", "road" + std::to_string(t));
      roadMaterial->SetColor("_Color", {0.2f * static_cast<float>(t), 0.0f, 0.0f, 1.0f});
      level->road.push_back(roadMaterial);
      engine::GameObject* scenery = world.CreateObject("Scenery" + std::to_string(t));
      // Starts hidden, so an active scenery object later proves that the theme switched it on.
      scenery->SetActive(false);
      level->environment.push_back(scenery);
    }
    engine::GameObject* water = world.CreateObject("Water");
    auto* waterRenderer = water->AddComponent<engine::MeshRenderer>();
    waterRenderer->SetSharedMaterial(waterAsset);
    level->_water = waterRenderer;
    for (int i = 0; i < 3; ++i) {
      auto* road =
          world.CreateObject("Road" + std::to_string(i))->AddComponent<engine::MeshRenderer>();
      // Two slots on one shared asset: restyling must cover both slots and must not write into the
      // asset, which the other roads use too.
      road->SetSharedMaterials({roadAsset, roadAsset});
      roads.push_back(road);
      level->roads.push_back(road);
    }
  }
  void TearDown() override { engine::RenderSettings::Reset(); }

  engine::World world;
  // Declared after the world because members are initialised in order and this one creates its
  // object in it.
  LevelManagement* level = world.CreateObject("Level")->AddComponent<LevelManagement>();
  std::shared_ptr<engine::Material> waterAsset = std::make_shared<engine::Material>("Water");
  std::shared_ptr<engine::Material> roadAsset = std::make_shared<engine::Material>("Standard");
  std::vector<engine::MeshRenderer*> roads;
};

TEST_F(LevelManagementTest, TheFramesEnvironmentSignalAppliesTheLevelsTheme) {
  // Leaves roads 0 and 1 active, which makes road 1 the last active one and the one to be
  // restyled.
  roads[2]->gameObject().SetActive(false);
  game::GameController::ChangeEnvironment.Raise(10);  // theme 2

  EXPECT_EQ(level->_water->material()->GetColor("_WaterColor"), level->_waterColors[2]);
  EXPECT_EQ(waterAsset->GetColor("_WaterColor"), glm::vec4(0.0f)) << "the asset is left alone";
  EXPECT_TRUE(level->environment[2]->activeSelf());
  EXPECT_FALSE(level->environment[0]->activeSelf());
  EXPECT_EQ(engine::RenderSettings::skybox(), level->skybox[2]);
  // The last active road is restyled, slot by slot; the others keep the shared material.
  const auto& restyled = roads[1]->materials();
  ASSERT_EQ(restyled.size(), 2u);
  for (const auto& m : restyled)
    EXPECT_EQ(m->GetColor("_Color"), level->road[2]->GetColor("_Color"));
  EXPECT_EQ(roads[0]->sharedMaterial(), roadAsset);
  EXPECT_EQ(roads[2]->sharedMaterial(), roadAsset);
}

// EnvironmentChange has to cope with a null result from ActiveChecker and leave the roads as they
// are.
TEST_F(LevelManagementTest, WithNoActiveRoadTheRoadsKeepTheirMaterials) {
  for (auto* road : roads) road->gameObject().SetActive(false);
  EXPECT_EQ(level->ActiveChecker(), nullptr);
  level->EnvironmentChange(0);
  for (auto* road : roads) EXPECT_EQ(road->sharedMaterial(), roadAsset);
}

// Both short lists must appear in the message, so the check may not stop at the first one it
// finds.
TEST_F(LevelManagementTest, AShortThemeTableIsReportedAndSkippedNotACrash) {
  level->skybox.resize(2);
  level->environment.resize(1);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(level->CheckDesign());
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find("skybox"), std::string::npos);
  EXPECT_NE(message.find("environment"), std::string::npos);
  level->EnvironmentChange(14);  // theme 3: no sky, no scenery, the rest applies
  EXPECT_EQ(level->_water->material()->GetColor("_WaterColor"), level->_waterColors[3]);
}

// One run against two tutorials: the unequal counts would reveal signals wired to the wrong event.
TEST_F(LevelManagementTest, StartSignalsForwardToTheBoundEventsWhileEnabled) {
  int runs = 0;
  int tutorials = 0;
  level->_start.AddListener([&] { ++runs; });
  level->_Tutorial.AddListener([&] { ++tutorials; });
  game::GameController::StartRun.Raise();
  game::GameController::StartWithoutRun.Raise();
  game::GameController::StartWithoutRun.Raise();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(tutorials, 2);

  level->SetEnabled(false);
  game::GameController::StartRun.Raise();
  game::GameController::ChangeEnvironment.Raise(3);
  EXPECT_EQ(runs, 1);
  // Level 3 would select theme 1, so its scenery staying hidden shows that the disabled component
  // ignored the signal.
  EXPECT_FALSE(level->environment[1]->activeSelf());
  EXPECT_FALSE(game::GameController::StartWithoutRun.HasListeners());
}

TEST_F(LevelManagementTest, TheRemoveRequestsHideTheirLists) {
  engine::GameObject* hud = world.CreateObject("Hud");
  engine::GameObject* hills = world.CreateObject("Hills");
  level->hideUI.push_back(hud);
  level->hideBackground.push_back(hills);
  game::GameController::RemoveUIAction.Raise();
  EXPECT_FALSE(hud->activeSelf());
  EXPECT_TRUE(hills->activeSelf());
  game::GameController::RemoveBackgroundAction.Raise();
  EXPECT_FALSE(hills->activeSelf());
}

}  // namespace
