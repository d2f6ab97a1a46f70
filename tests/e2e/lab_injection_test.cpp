// Playing the laboratory as a player: take a potion from the shelf, let the syringe fill, drag
// its point onto a body part and let go; the part morphs, the stars change and the body record
// follows. A second part opens the way into the fight, which keeps the body. Also the tutorial
// level, walked as its hints point, and an undo.

#include <gtest/gtest.h>

#include "e2e/lab_player.h"
#include "game/presentation/status_type.h"

namespace lab_e2e {
namespace {

using game::StatusType;

class LabInjectionTest : public ::testing::Test {
 protected:
  // An ordinary level (index 3) with two potions the player has unlocked.
  engine::testing::Harness h{{{"level", 3},
                              {"coin", 0},
                              {game::saved::UnlockKey(game::Index(MutatedParts::KITTY)), 1},
                              {game::saved::UnlockKey(game::Index(MutatedParts::ZEBRA)), 1}}};
  LabPlayer player{h};
};

TEST_F(LabInjectionTest, TwoInjectionsMorphTwoPartsAndLeadIntoTheFightWithTheBodyKept) {
  player.EnterLaboratory();
  ASSERT_EQ(game::InputManager::Type(), InputType::SLIDE);
  EXPECT_FLOAT_EQ(LabPlayer::Stars(StatusType::ARM_STRENGTH), 0.5f);

  player.Inject(MutatedParts::KITTY, BodyType::ARMS);
  engine::GameObject* arms = LabPlayer::Shown(BodyType::ARMS);
  ASSERT_NE(arms, nullptr);
  EXPECT_TRUE(arms->activeInHierarchy());
  ASSERT_NE(player.record().arms.Get(), nullptr);
  EXPECT_EQ(player.record().arms->bodyType.animal, MutatedParts::KITTY);
  EXPECT_FLOAT_EQ(LabPlayer::Stars(StatusType::ARM_STRENGTH),
                  0.5f + player.record().arms->bodyType.damage);
  EXPECT_TRUE(LabPlayer::Vial(MutatedParts::KITTY)->IsSelected()) << "its liquid went in";
  EXPECT_TRUE(LabPlayer::Vial(MutatedParts::KITTY)->_undoButton->activeInHierarchy())
      << "an ordinary vial offers its undo";

  player.Inject(MutatedParts::ZEBRA, BodyType::LEGS);
  ASSERT_NE(player.record().legs.Get(), nullptr);
  EXPECT_EQ(player.record().legs->bodyType.animal, MutatedParts::ZEBRA);
  EXPECT_FLOAT_EQ(LabPlayer::Stars(StatusType::LEG_STRENGTH),
                  0.5f + player.record().legs->bodyType.damage);
  EXPECT_EQ(player.record().head.Get(), nullptr);
  EXPECT_EQ(player.record().body.Get(), nullptr);

  const engine::Ref<game::BodyDataController> body = &LabPlayer::body();
  ASSERT_TRUE(player.PressFight());
  ASSERT_NE(body.Get(), nullptr) << "the mutant goes with the player into the fight";
  EXPECT_EQ(player.record().arms->bodyType.animal, MutatedParts::KITTY);
  EXPECT_EQ(player.record().legs->bodyType.animal, MutatedParts::ZEBRA);
}

TEST_F(LabInjectionTest, OnePartDoesNotOpenTheFight) {
  player.EnterLaboratory();
  player.Inject(MutatedParts::KITTY, BodyType::HEAD);
  EXPECT_FALSE(player.PressFight());
  EXPECT_EQ(h.activeSceneName(), "Main");
}

TEST_F(LabInjectionTest, AnUndoGivesTheVialBackAndTheHumanPartReturns) {
  player.EnterLaboratory();
  player.Inject(MutatedParts::KITTY, BodyType::ARMS);
  ASSERT_NE(player.record().arms.Get(), nullptr);

  player.TapUndo(MutatedParts::KITTY);
  EXPECT_EQ(game::InputManager::Type(), InputType::NONE) << "the undo runs";
  ASSERT_TRUE(player.WaitForShelf());
  h.Seconds(1.5f);  // the vial refills, the human arms morph back in
  EXPECT_EQ(player.record().arms.Get(), nullptr);
  EXPECT_FLOAT_EQ(LabPlayer::Stars(StatusType::ARM_STRENGTH), 0.5f);
  EXPECT_FALSE(LabPlayer::Vial(MutatedParts::KITTY)->IsSelected()) << "the vial can be taken again";
  EXPECT_EQ(LabPlayer::mutant().lastAnimator(BodyType::ARMS),
            LabPlayer::mutant().humanPart(BodyType::ARMS));

  // The potion goes in again, this time on the legs.
  player.Inject(MutatedParts::KITTY, BodyType::LEGS);
  ASSERT_NE(player.record().legs.Get(), nullptr);
  EXPECT_EQ(player.record().legs->bodyType.animal, MutatedParts::KITTY);
}

// A mutated part is replaced by aiming at the animal part it shows: the stars it would lose
// show red while the tip is on it, and the first potion's vial comes back.
TEST(LabReplacementTest, AnotherPotionOnAMutatedPartShowsTheLossAndReplacesIt) {
  engine::testing::Harness h{{{"level", 3},
                              {"coin", 0},
                              {game::saved::UnlockKey(game::Index(MutatedParts::BEAR)), 1},
                              {game::saved::UnlockKey(game::Index(MutatedParts::ZEBRA)), 1}}};
  LabPlayer player{h};
  player.EnterLaboratory();
  player.Inject(MutatedParts::BEAR, BodyType::ARMS);  // arms 1.5
  const float before = LabPlayer::Stars(StatusType::ARM_STRENGTH);

  h.Seconds(0.5f);
  player.TapVial(MutatedParts::ZEBRA);  // arms 0.5: a loss
  ASSERT_TRUE(player.WaitForFullSyringe());
  ASSERT_TRUE(player.AimAt(BodyType::ARMS)) << "the tip reaches the bear's arms";
  const game::StatusSystem* panel = game::StatusSystem::Instance();
  bool red = false;
  for (const auto& star : panel->_RedarmStrength) {
    const engine::Image* image = star.Get();
    red = red || (image != nullptr && image->enabled() && image->gameObject().activeInHierarchy() &&
                  (image->sprite == panel->redStar || image->sprite == panel->redHalfStar));
  }
  EXPECT_TRUE(red) << "the stars the zebra's arms would take away show red";
  player.LetGo();
  ASSERT_TRUE(player.WaitForShelf());
  h.Seconds(1.5f);

  ASSERT_NE(player.record().arms.Get(), nullptr);
  EXPECT_EQ(player.record().arms->bodyType.animal, MutatedParts::ZEBRA);
  EXPECT_FLOAT_EQ(LabPlayer::Stars(StatusType::ARM_STRENGTH), before - 1.0f);
  EXPECT_FALSE(LabPlayer::Vial(MutatedParts::BEAR)->IsSelected()) << "the bear's vial is back";
  EXPECT_EQ(LabPlayer::Shown(BodyType::ARMS)->activeInHierarchy(), true);
  EXPECT_EQ(player.mutant().GetCountPotionUsed(), 1);
}

// The first launch: the hints name the potion and the part; nothing else is taken.
TEST(LabTutorialTest, TheFirstLaunchWalksTwoHintedInjectionsIntoTheFight) {
  engine::testing::Harness h;
  LabPlayer player{h};
  player.EnterLaboratory();
  ASSERT_EQ(game::GameController::Level(), 0);
  game::Introduction* hints = game::Introduction::Instance();
  ASSERT_NE(hints, nullptr);

  for (int injection = 0; injection < 2; ++injection) {
    const MutatedParts potion = hints->GetMutation();
    const BodyType part = hints->GetBodyType();
    // The other tutorial potion is not taken while this one is hinted.
    const MutatedParts other =
        potion == MutatedParts::IRONMAN ? MutatedParts::HULK : MutatedParts::IRONMAN;
    h.Seconds(0.5f);
    player.TapVial(other);
    h.Seconds(2.5f);
    EXPECT_EQ(game::InputManager::Type(), InputType::SLIDE) << "only the hinted potion";

    player.Inject(potion, part);
    ASSERT_NE(player.record().Slot(part).Get(), nullptr) << game::ToString(part);
    EXPECT_EQ(player.record().Slot(part)->bodyType.animal, potion);
  }
  ASSERT_TRUE(player.PressFight());
}

TEST(LabTutorialTest, AReleaseOnAnotherPartThanTheHintedOneIsRefused) {
  engine::testing::Harness h;
  LabPlayer player{h};
  player.EnterLaboratory();
  game::Introduction* hints = game::Introduction::Instance();
  const BodyType hinted = hints->GetBodyType();
  const BodyType wrong = hinted == BodyType::LEGS ? BodyType::HEAD : BodyType::LEGS;
  h.Seconds(0.5f);
  player.TapVial(hints->GetMutation());
  ASSERT_TRUE(player.WaitForFullSyringe());
  ASSERT_TRUE(player.AimAt(wrong));
  player.LetGo();
  EXPECT_EQ(game::InputManager::Type(), InputType::INJECTION) << "the syringe stays in hand";
  EXPECT_EQ(player.record().Slot(wrong).Get(), nullptr);
}

}  // namespace
}  // namespace lab_e2e
