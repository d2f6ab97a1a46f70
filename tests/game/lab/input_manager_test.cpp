#include "game/lab/input_manager.h"

#include <gtest/gtest.h>

#include "engine/testing/harness.h"

namespace {

using game::InputManager;
using game::InputType;

class InputManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& w = h.world();
    fight = w.CreateObject("Fight")->AddComponent<engine::Button>();
    weapon = w.CreateObject("Weapon")->AddComponent<engine::Button>();
    shelf = w.CreateObject("Shelf")->AddComponent<engine::ScrollView>();
    input = w.CreateObject("Input")->AddComponent<InputManager>();
    input->_scroller = shelf;
    input->_button = fight;
    input->_weapon = weapon;
    h.Frame();
  }

  engine::testing::Harness h;
  engine::Button* fight = nullptr;
  engine::Button* weapon = nullptr;
  engine::ScrollView* shelf = nullptr;
  InputManager* input = nullptr;
};

TEST_F(InputManagerTest, TheSceneStartsOnTheShelf) {
  EXPECT_EQ(InputManager::Type(), InputType::SLIDE);
  EXPECT_EQ(InputManager::Instance(), input);
}

// Only the return to the shelf clears the potion flag, lets the shelf scroll and frees the
// weapon button.
TEST_F(InputManagerTest, ReturningToTheShelfClearsTheSelectionAndFreesTheShelfAndWeapon) {
  struct Case {
    InputType to;
    bool freed;
  };
  for (const Case c : {Case{InputType::NONE, false}, Case{InputType::INJECTION, false},
                       Case{InputType::SLIDE, true}}) {
    input->isSelected = true;
    weapon->interactable = false;
    shelf->SetTouchHandling(false);
    input->SetType(c.to);
    EXPECT_EQ(InputManager::Type(), c.to);
    EXPECT_EQ(input->isSelected, !c.freed) << static_cast<int>(c.to);
    EXPECT_EQ(weapon->interactable, c.freed) << static_cast<int>(c.to);
    EXPECT_EQ(shelf->touchHandling(), c.freed) << static_cast<int>(c.to);
  }
}

TEST_F(InputManagerTest, AHiddenWeaponButtonIsLeftAlone) {
  weapon->interactable = false;
  weapon->gameObject().SetActive(false);
  input->SetType(InputType::SLIDE);
  EXPECT_FALSE(weapon->interactable);
  input->_weapon = nullptr;
  input->SetType(InputType::SLIDE);  // no weapon button at all
  EXPECT_EQ(InputManager::Type(), InputType::SLIDE);
}

TEST_F(InputManagerTest, TheFightButtonIsSwitchedOffAndOn) {
  input->BtnDisabled();
  EXPECT_FALSE(fight->interactable);
  input->BtnEnabled();
  EXPECT_TRUE(fight->interactable);
  input->_button = nullptr;
  input->BtnDisabled();  // without a button: nothing
}

TEST(InputManagerWithoutScene, TheModeIsNone) {
  engine::testing::Harness h;
  EXPECT_EQ(InputManager::Type(), InputType::NONE);
}

}  // namespace
