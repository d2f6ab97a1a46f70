/*
 * Drives a button with scripted taps and drags and counts the clicks that reach its listener. The
 * fixture puts one button in the middle of a 720 by 1280 background, and the tests aim at a point
 * on it or off it, step the world so that the scripted input plays out, then read the counter.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace {

using engine::Button;

class ButtonTest : public ui_test::UiFixture {
 protected:
  ButtonTest() {
    Box("background", root(), {720, 1280});
    engine::Image* image = Box("Play", root(), {200, 80});
    button = image->gameObject().AddComponent<Button>();
    // The button reacts through its own image, and a copied button has to point at the copy's
    // image instead.
    button->targetGraphic = image;
    button->onClick.AddListener([this] { ++clicks; });
  }
  Button* button = nullptr;
  int clicks = 0;
};

// The middle of the 720 by 1280 area. The button is 80 high, so the second point, 440 lower, is
// well clear of it.
const glm::vec2 kOn{360, 640};
const glm::vec2 kOff{360, 200};

TEST_F(ButtonTest, ATapOnTheButtonClicksOnce) {
  Tap(kOn);
  EXPECT_EQ(clicks, 1);
  world.StepFrames(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AClickNeedsBothPressAndReleaseOnTheButton) {
  auto& input = world.Service<engine::Input>();
  input.ScriptDrag({kOn, kOff}, 1);  // pressed on, released off
  input.ScriptDrag({kOff, kOn}, 1);  // pressed off, released on
  world.StepFrames(6);
  EXPECT_EQ(clicks, 0);

  input.ScriptDrag({kOn, kOff, kOn}, 4);  // slides off and back before the release
  world.StepFrames(6);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, IsPressedWhileHeld) {
  world.Service<engine::Input>().ScriptTap(kOn, 3);
  world.Step();
  EXPECT_TRUE(button->isPressed());
  // The tap is held for 3 frames, so one step sees it down and three more take it past the
  // release.
  world.StepFrames(3);
  EXPECT_FALSE(button->isPressed());
}

TEST_F(ButtonTest, ANonInteractableButtonSwallowsTheTapWithoutClicking) {
  struct Case {
    const char* name;
    void (*act)(Button&);
    void (*undo)(Button&);
  };
  const Case cases[] = {
      {"interactable off", [](Button& b) { b.interactable = false; },
       [](Button& b) { b.interactable = true; }},
      {"group not interactable",
       [](Button& b) {
         // The group sits on the button's parent, so this checks that the state is inherited.
         b.gameObject().parentObject()->AddComponent<engine::CanvasGroup>()->interactable = false;
       },
       [](Button& b) {
         b.gameObject().parentObject()->GetComponent<engine::CanvasGroup>()->interactable = true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act(*button);
    Tap(kOn);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsInteractable());
    c.undo(*button);
    EXPECT_TRUE(button->IsInteractable());
  }
}

TEST_F(ButtonTest, ATapOnTheLabelClicksTheButtonUnderIt) {
  auto* label = Element("label", &button->gameObject(), {})->AddComponent<engine::Text>();
  label->text = "PLAY";
  // The label lies over the button and takes the hit itself; without this the tap would reach the
  // button directly and prove nothing.
  ASSERT_TRUE(label->raycastTarget);
  Tap(kOn);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ADisabledButtonDoesNotClick) {
  button->SetEnabled(false);
  Tap(kOn);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ACopiedButtonCallsTheCopyOfItsTarget) {
  struct Counter : engine::Behaviour<Counter> {
    int hits = 0;
    void Hit() { ++hits; }
  };
  // The fixture's listener is a lambda tied to the test, not to a component, so it is removed and
  // only the Counter listener gets copied.
  button->onClick.RemoveAllListeners();
  auto* counter = button->gameObject().AddComponent<Counter>();
  button->onClick.AddListener(counter, &Counter::Hit);

  engine::GameObject* copy = world.Instantiate(button->gameObject(), &root()->transform());
  // Moved up by 300 so the two do not overlap: 640 + 300 = 940 is where the tap goes.
  copy->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 300});
  Tap({360, 940});
  EXPECT_EQ(copy->GetComponent<Counter>()->hits, 1);
  // A listener still bound to the original component would count here instead of on the copy.
  EXPECT_EQ(counter->hits, 0);
  EXPECT_EQ(copy->GetComponent<Button>()->targetGraphic.Get(), copy->GetComponent<engine::Image>());
}

}  // namespace
