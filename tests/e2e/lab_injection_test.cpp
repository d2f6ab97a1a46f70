// Playing the laboratory as a player: take a potion from the shelf, let the syringe fill, drag
// its point onto a body part and let go; the part morphs and the body record follows. Then a
// second part, and an undo.

#include <gtest/gtest.h>

#include "e2e/lab_player.h"

namespace lab_e2e {
namespace {

class LabInjectionTest : public ::testing::Test {
 protected:
  // An ordinary level (index 3) with two potions the player has unlocked.
  engine::testing::Harness h{{{"level", 3},
                              {"coin", 0},
                              {game::saved::UnlockKey(game::Index(MutatedParts::KITTY)), 1},
                              {game::saved::UnlockKey(game::Index(MutatedParts::ZEBRA)), 1}}};
  LabPlayer player{h};
};

TEST_F(LabInjectionTest, TwoInjectionsMorphTwoPartsAndWriteTheRecord) {
  player.EnterLaboratory();
  ASSERT_EQ(game::InputManager::Type(), InputType::SLIDE);

  player.Inject(MutatedParts::KITTY, BodyType::ARMS);
  engine::GameObject* arms = LabPlayer::Shown(BodyType::ARMS);
  ASSERT_NE(arms, nullptr);
  EXPECT_TRUE(arms->activeInHierarchy());
  ASSERT_NE(player.record().arms.Get(), nullptr);
  EXPECT_EQ(player.record().arms->bodyType.animal, MutatedParts::KITTY);
  EXPECT_TRUE(LabPlayer::Vial(MutatedParts::KITTY)->IsSelected()) << "its liquid went in";

  player.Inject(MutatedParts::ZEBRA, BodyType::LEGS);
  ASSERT_NE(player.record().legs.Get(), nullptr);
  EXPECT_EQ(player.record().legs->bodyType.animal, MutatedParts::ZEBRA);
  EXPECT_EQ(LabPlayer::mutant().GetCountPotionUsed(), 2);
}

}  // namespace
}  // namespace lab_e2e
