/*
 * Steps a world at a fixed 0.1 s a frame and reads each material's _Threshold back, to show when
 * the suit hides and reveals its first two materials and when it touches none.
 */
#include "game/fight/black_panther.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/time/time.h"

namespace {

std::vector<std::shared_ptr<engine::Material>> Materials(int count) {
  std::vector<std::shared_ptr<engine::Material>> list;
  for (int i = 0; i < count; ++i) {
    list.push_back(std::make_shared<engine::Material>("Dissolve"));
    // 0.25 is neither hidden (1) nor shown (0), so a material nobody touched can be told apart.
    list.back()->SetFloat("_Threshold", 0.25f);
  }
  return list;
}

class BlackPantherTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Time::SetCaptureDeltaTime(0.1f); }
  engine::World world;
};

TEST_F(BlackPantherTest, TheSuitStartsHiddenAndDissolvesInOverItsDuration) {
  auto* suit = world.CreateObject("Suit")->AddComponent<game::BlackPanther>();
  suit->materials = Materials(3);
  suit->duration = 1.0f;
  world.Step();
  EXPECT_EQ(suit->materials[0]->GetFloat("_Threshold"), 1.0f);
  EXPECT_EQ(suit->materials[1]->GetFloat("_Threshold"), 1.0f);
  EXPECT_EQ(suit->materials[2]->GetFloat("_Threshold"), 0.25f) << "only the first two";

  suit->Suit();
  world.StepFrames(5);
  const float halfway = suit->materials[0]->GetFloat("_Threshold");
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, 1.0f);
  // Eleven frames make 1.1 s, past the 1 s duration, so the value must have settled at exactly 0.
  world.StepFrames(6);
  EXPECT_EQ(suit->materials[0]->GetFloat("_Threshold"), 0.0f);
  EXPECT_EQ(suit->materials[1]->GetFloat("_Threshold"), 0.0f);
  EXPECT_EQ(suit->materials[2]->GetFloat("_Threshold"), 0.25f);
}

TEST_F(BlackPantherTest, WithOneMaterialNothingHappens) {
  auto* suit = world.CreateObject("Suit")->AddComponent<game::BlackPanther>();
  suit->materials = Materials(1);
  world.Step();
  suit->Suit();
  // Twenty frames are 2 s, twice the duration set in the test above.
  world.StepFrames(20);
  EXPECT_EQ(suit->materials[0]->GetFloat("_Threshold"), 0.25f);
}

}  // namespace
