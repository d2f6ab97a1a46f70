/*
 * Checks a toggle's state, its check mark and its notifications, whether the change comes from a
 * tap or from a setter. The fixture puts a check mark image inside a box that carries the toggle,
 * and records reported states in events. A tap at the screen centre hits that box.
 */
#include "engine/ui/toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui_fixture.h"

namespace {

using engine::Toggle;

class ToggleTest : public ui_test::UiFixture {
 protected:
  ToggleTest() {
    engine::Image* box = Box("Sound", root(), {80, 80});
    check = Box("check", &box->gameObject(), {60, 60});
    // The check mark covers the middle of the box, so it is taken out of hit testing to let taps
    // reach the box beneath.
    check->raycastTarget = false;
    toggle = box->gameObject().AddComponent<Toggle>();
    toggle->graphic = check;
    toggle->onValueChanged.AddListener([this](bool on) { events.push_back(on); });
  }
  Toggle* toggle = nullptr;
  engine::Image* check = nullptr;
  std::vector<bool> events;
};

TEST_F(ToggleTest, ClicksFlipTheStateAndReportIt) {
  EXPECT_TRUE(toggle->isOn());
  Tap({360, 640});
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(check->enabled());
  Tap({360, 640});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(check->enabled());
  EXPECT_EQ(events, (std::vector<bool>{false, true}));
}

TEST_F(ToggleTest, SettersNotifyOnlyOnChange) {
  toggle->SetIsOn(true);
  EXPECT_TRUE(events.empty()) << "already on";
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_TRUE(events.empty());
  // Both setters must keep the check mark in step with the state; they differ only in whether
  // listeners hear of it.
  EXPECT_FALSE(check->enabled()) << "the check mark follows even without a notification";
  toggle->SetIsOn(true);
  EXPECT_EQ(events, (std::vector<bool>{true}));
}

TEST_F(ToggleTest, NotInteractableIgnoresClicks) {
  toggle->interactable = false;
  Tap({360, 640});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(events.empty());
}

TEST_F(ToggleTest, ACopyKeepsItsStateAndItsOwnCheckMark) {
  toggle->SetIsOnWithoutNotify(false);
  engine::GameObject* copy = world.Instantiate(toggle->gameObject(), &root()->transform());
  const Toggle* t = copy->GetComponent<Toggle>();
  EXPECT_FALSE(t->isOn());
  // The reference to the check mark must be redirected to the copy's own child. If it still
  // pointed at the original's image, flipping the copy would show or hide the wrong mark.
  EXPECT_EQ(t->graphic.Get(),
            copy->transform().GetChild(0).gameObject().GetComponent<engine::Image>());
}

}  // namespace
