/*
 * Runs the scale-in widgets on canvas elements and checks the scale at their start and end. Each
 * test adds one animation widget to an element that is still switched off, fills in its values,
 * then switches the element on, which starts the animation. The harness steps the time, so a wait
 * slightly longer than the duration is enough to reach the end value.
 */
#include "game/presentation/ui_animation.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/ui_query.h"
#include "game/presentation/animation_scale.h"
#include "game/presentation/scale_to_animation.h"
#include "game/presentation/ui_scaler.h"
#include "widget_fixture.h"

namespace {

using presentation_test::WidgetFixture;

class ScaleInTest : public WidgetFixture {};

TEST_F(ScaleInTest, TheButtonTakesNoPressUntilItsScaleInHasCompleted) {
  engine::GameObject* panel = Element("Panel", {400, 400});
  engine::Button* button = game::scenes::AddButton(*panel, {1, 1, 1, 1});
  int clicks = 0;
  button->onClick.AddListener([&clicks] { ++clicks; });
  auto* scaleIn = panel->AddComponent<game::UIAnimation>();
  scaleIn->lose = panel->GetComponent<engine::RectTransform>();
  // _button takes the panel's Image, not the Button made above; the next test leaves it unset and
  // gets the scaling alone.
  scaleIn->_button = panel->GetComponent<engine::Image>();
  scaleIn->endScale = 1.0f;
  scaleIn->duration = 0.5f;
  panel->SetActive(true);
  EXPECT_FLOAT_EQ(ScaleOf(*panel), game::UIAnimation::kFrom);

  h.Frame(3);
  // The tap has to land, or zero clicks would prove nothing; the half second of scaling is still
  // running here.
  ASSERT_TRUE(engine::TapUiObject(world(), "Panel"));
  h.Frame(2);
  EXPECT_EQ(clicks, 0);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(ScaleOf(*panel), 1.0f);
  ASSERT_TRUE(engine::TapUiObject(world(), "Panel"));
  h.Frame(2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScaleInTest, WithoutAButtonItOnlyScales) {
  engine::GameObject* panel = Element("Panel");
  auto* scaleIn = panel->AddComponent<game::UIAnimation>();
  scaleIn->lose = panel->GetComponent<engine::RectTransform>();
  scaleIn->endScale = 1.3f;
  scaleIn->duration = 0.2f;
  panel->SetActive(true);
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(ScaleOf(*panel), 1.3f);
}

TEST_F(ScaleInTest, UiScalerScalesInAtEveryEnabling) {
  engine::GameObject* panel = Element("Panel");
  auto* scaler = panel->AddComponent<game::UiScaler>();
  scaler->from = 0.5f;
  scaler->endScale = 2.0f;
  scaler->duration = 0.3f;
  // The second round begins with the 2.0 left by the first, so reading 0.5 shows that enabling
  // resets the scale.
  for (int round = 0; round < 2; ++round) {
    panel->SetActive(true);
    EXPECT_FLOAT_EQ(ScaleOf(*panel), 0.5f) << round;
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(ScaleOf(*panel), 2.0f) << round;
    panel->SetActive(false);
  }
}

TEST_F(ScaleInTest, ScaleToAnimationEndsItselfAfterEveryEnabling) {
  engine::GameObject* pop = Element("Pop");
  auto* scale = pop->AddComponent<game::ScaleToAnimation>();
  scale->from = 0.2f;
  scale->to = 1.5f;
  scale->duration = 0.4f;
  for (int round = 0; round < 2; ++round) {
    pop->SetActive(true);
    EXPECT_FLOAT_EQ(ScaleOf(*pop), 0.2f) << round;
    // 0.3 s is inside the 0.4 s duration; the next wait makes 0.45 s, by which time the object has
    // switched itself off, so the loop needs no SetActive(false).
    Seconds(0.3f);
    EXPECT_TRUE(pop->activeSelf()) << round;
    Seconds(0.15f);
    EXPECT_FALSE(pop->activeSelf()) << round;
    EXPECT_FLOAT_EQ(ScaleOf(*pop), 1.5f) << round;
  }
}

TEST_F(ScaleInTest, AnimationScaleGoesFromATenthToItsFixedSize) {
  engine::GameObject* badge = Element("Badge");
  badge->AddComponent<game::AnimationScale>();
  badge->SetActive(true);
  EXPECT_FLOAT_EQ(ScaleOf(*badge), game::AnimationScale::kFrom);
  Seconds(game::AnimationScale::kSeconds + 0.02f);
  EXPECT_FLOAT_EQ(ScaleOf(*badge), game::AnimationScale::kTo);
}

}  // namespace
