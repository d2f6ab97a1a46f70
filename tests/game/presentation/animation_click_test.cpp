/*
 * Checks three widget animations: a press that punches the scale, a hand that sways sideways and a
 * list whose elements shrink away. Each test builds elements through the fixture, triggers the
 * animation and steps time, then looks at the transform and at the tweens registered for it.
 * Tweens are looked up by transform, so a count of one after a restart shows that the earlier
 * tween was replaced.
 */
#include "game/presentation/animation_click.h"

#include <gtest/gtest.h>

#include "game/presentation/animation_list_ui.h"
#include "game/presentation/animation_swap.h"
#include "widget_fixture.h"

namespace {

using presentation_test::WidgetFixture;

class ClickTest : public WidgetFixture {
 protected:
  game::AnimationClick* Clickable() {
    engine::GameObject* o = Element("Play");
    auto* click = o->AddComponent<game::AnimationClick>();
    // Duration and size are set before SetActive(true), so anything that runs on activation
    // already finds them.
    click->duration = 0.3f;
    click->endValue = 0.2f;
    o->SetActive(true);
    return click;
  }
};

TEST_F(ClickTest, QuickPressesRestartThePunchFromRestAndItEndsAtRest) {
  game::AnimationClick* click = Clickable();
  engine::Transform& t = click->transform();
  click->Click();
  h.Frame(4);
  EXPECT_NE(t.localScale(), glm::vec3(1.0f));
  click->Click();
  // Kill returns how many tweens it ended, so 1 means the second click did not stack on the first.
  EXPECT_EQ(engine::Tweens::Kill(&t), 1) << "the earlier punch was rewound and ended";
  click->Click();
  h.Frame(4);
  click->Click();
  Seconds(0.35f);
  // The comparison is exact: a punch started from an already punched scale would take that as its
  // rest and settle beside 1.
  EXPECT_EQ(t.localScale(), glm::vec3(1.0f));
  EXPECT_FALSE(engine::Tweens::IsTweening(&t));
}

TEST_F(ClickTest, DestroyingTheElementEndsItsPunch) {
  game::AnimationClick* click = Clickable();
  // Kept only as the key for the tween lookup; the test never reads through it once the object is
  // gone.
  const engine::Transform* t = &click->transform();
  click->Click();
  world().DestroyImmediate(&click->gameObject());
  EXPECT_FALSE(engine::Tweens::IsTweening(t));
}

TEST_F(ClickTest, TheHandSwaysBackAndForthAndAgainAfterAReEnable) {
  engine::GameObject* hint = Element("Hint");
  engine::GameObject* hand = game::scenes::AddElement(*hint, "Hand", {0.5f, 0.5f}, {60, 60});
  auto* swap = hint->AddComponent<game::AnimationSwap>();
  swap->hand = hand->GetComponent<engine::RectTransform>();
  swap->limitX = 100.0f;
  swap->duration = 0.5f;
  hint->SetActive(true);
  h.Frame();
  float lowest = 1e9f;
  float highest = -1e9f;
  // 120 frames are about two seconds, four times the 0.5 duration, so both ends are reached. The
  // tolerance of 4 allows for frames that land just before or after a turning point.
  for (int i = 0; i < 120; ++i) {
    h.Frame();
    lowest = std::min(lowest, hand->transform().localPosition().x);
    highest = std::max(highest, hand->transform().localPosition().x);
  }
  EXPECT_NEAR(lowest, 0.0f, 4.0f);
  EXPECT_NEAR(highest, 100.0f, 4.0f);
  EXPECT_TRUE(engine::Tweens::IsTweening(&hand->transform())) << "it never ends on its own";

  hint->SetActive(false);
  EXPECT_FALSE(engine::Tweens::IsTweening(&hand->transform()));
  hint->SetActive(true);
  EXPECT_EQ(engine::Tweens::Kill(&hand->transform()), 1) << "one sway, not two";
  // Kill above also ended the sway that the re-enable had started, so the hint is switched off and
  // on once more to get a running one.
  hint->SetActive(false);
  hint->SetActive(true);
  lowest = 1e9f;
  highest = -1e9f;
  for (int i = 0; i < 120; ++i) {
    h.Frame();
    lowest = std::min(lowest, hand->transform().localPosition().x);
    highest = std::max(highest, hand->transform().localPosition().x);
  }
  EXPECT_NEAR(lowest, 0.0f, 4.0f) << "it sways again over the same range";
  EXPECT_NEAR(highest, 100.0f, 4.0f);
}

TEST_F(ClickTest, AListShrinksAwayAndAnEmptyOneDoesNothing) {
  engine::GameObject* panel = Element("Progress");
  auto* list = panel->AddComponent<game::AnimationListUI>();
  panel->SetActive(true);
  list->Hide();
  // ActiveCount covers the whole tween manager, so zero shows that hiding an empty list started
  // nothing at all.
  EXPECT_EQ(engine::TweenManager::Current().ActiveCount(), 0);

  engine::GameObject* first = game::scenes::AddElement(*panel, "First", {0.5f, 0.5f}, {50, 50});
  engine::GameObject* second = game::scenes::AddElement(*panel, "Second", {0.5f, 0.5f}, {50, 50});
  list->_animations = {first->GetComponent<engine::RectTransform>(),
                       second->GetComponent<engine::RectTransform>()};
  list->Hide();
  // The extra 0.02 s is a little more than one frame of 1/60 s, enough to step past the end of the
  // tween.
  Seconds(game::AnimationListUI::kSeconds + 0.02f);
  EXPECT_FLOAT_EQ(ScaleOf(*first), game::AnimationListUI::kTo);
  EXPECT_FLOAT_EQ(ScaleOf(*second), game::AnimationListUI::kTo);
}

TEST_F(ClickTest, DisablingAListStopsEveryElement) {
  engine::GameObject* panel = Element("Progress");
  auto* list = panel->AddComponent<game::AnimationListUI>();
  engine::GameObject* first = game::scenes::AddElement(*panel, "First", {0.5f, 0.5f}, {50, 50});
  engine::GameObject* second = game::scenes::AddElement(*panel, "Second", {0.5f, 0.5f}, {50, 50});
  list->_animations = {first->GetComponent<engine::RectTransform>(),
                       second->GetComponent<engine::RectTransform>()};
  panel->SetActive(true);
  list->Hide();
  // Three frames put the shrink under way, so disabling the panel has running tweens to stop.
  h.Frame(3);
  panel->SetActive(false);
  EXPECT_FALSE(engine::Tweens::IsTweening(&first->transform()));
  EXPECT_FALSE(engine::Tweens::IsTweening(&second->transform()));
}

}  // namespace
