/*
 * Checks a bar that refills at a fixed interval and raises an event at each refill, with a tween
 * moving the image's fill amount. The listener added in Bar records the game time of each event,
 * and the tests compare those times and the running tweens with what the duration calls for.
 */
#include "game/presentation/progress_bar.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/time/time.h"
#include "widget_fixture.h"

namespace {

using presentation_test::WidgetFixture;

class ProgressBarTest : public WidgetFixture {
 protected:
  game::ProgressBar* Bar(float duration) {
    engine::GameObject* o = Element("Bar", {400, 40});
    fill = game::scenes::AddImage(*o, {0, 1, 0, 1});
    fill->type = engine::ImageType::Filled;
    bar = o->AddComponent<game::ProgressBar>();
    bar->duration = duration;
    // The listener is in place before the object is activated, so no event can be missed.
    bar->_event.AddListener([this] { events.push_back(engine::Time::time()); });
    o->SetActive(true);
    return bar;
  }
  engine::Image* fill = nullptr;
  game::ProgressBar* bar = nullptr;
  std::vector<float> events;  // game time of each refill
};

TEST_F(ProgressBarTest, RefillsAndRaisesItsEventEveryDurationFromTheFirstFrame) {
  Bar(2.0f);
  Seconds(6.5f);
  ASSERT_EQ(events.size(), 3u);
  for (size_t i = 0; i < events.size(); ++i) {
    const float due = 2.0f * static_cast<float>(i + 1);
    // The lag has to grow with each refill, as a late one also delays those after it: the bounds
    // are 2 to 2.1, 4.01 to 4.1 and 6.02 to 6.1.
    EXPECT_GT(events[i], due + 0.01f * static_cast<float>(i)) << "just after, not before";
    EXPECT_LT(events[i], due + 0.1f) << i;
  }
}

TEST_F(ProgressBarTest, TheFirstFillTakesFourSecondsUntilTheFirstRefillReplacesIt) {
  Bar(2.0f);
  Seconds(1.0f);
  // After 1 s of 4 the eased value is 1 - 0.75^2 = 0.4375.
  EXPECT_NEAR(fill->fillAmount(), 1.0f - (1.0f - 0.25f) * (1.0f - 0.25f), 0.03f);  // OutQuad
  Seconds(1.05f);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_LT(fill->fillAmount(), 0.1f) << "the refill starts from empty";
  // Only the refill moves the bar now: the 4 s fill was ended, not left running beside it.
  EXPECT_EQ(engine::Tweens::Kill(fill), 1);
}

TEST_F(ProgressBarTest, AtEveryRefillOnlyOneFillRuns) {
  Bar(0.5f);
  for (int i = 0; i < 5; ++i) {
    Seconds(0.5f);
    EXPECT_LE(engine::TweenManager::Current().ActiveCount(), 1) << i;
  }
  // The 2.5 s hold five durations, but the accumulated lag pushes the fifth refill past the end.
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(ProgressBarTest, StopsWhileTimeStandsStill) {
  Bar(1.0f);
  engine::Time::SetTimeScale(0.0f);
  Seconds(3.0f);
  EXPECT_TRUE(events.empty());
}

}  // namespace
