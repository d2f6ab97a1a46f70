/*
 * Checks that tweens on an image and its rectangle move at the expected rate, land exactly on
 * their ends, and stop when their object is destroyed.
 */
#include "engine/ui/ui_tweens.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace {

TEST(UiTweensTest, FillFadeAndAnchorTweensReachTheirEndsAndStopWithTheirObject) {
  engine::World world;
  engine::Time::SetCaptureDeltaTime(0.1f);
  auto* canvasObject = world.CreateObject("canvas");
  canvasObject->AddComponent<engine::Canvas>();
  auto* bar = engine::CreateUiObject("bar", &canvasObject->transform());
  auto* image = bar->AddComponent<engine::Image>();
  auto* rect = bar->GetComponent<engine::RectTransform>();
  image->SetFillAmount(0.0f);
  engine::DOFillAmount(*image, 2.0f, 0.5f).SetEase(engine::Ease::Linear);  // clamped by the image
  engine::DOFade(*image, 0.0f, 0.5f).SetEase(engine::Ease::Linear);
  engine::DOAnchorPos(*rect, {100, 50}, 0.5f);
  world.StepFrames(2);
  // Two frames of 0.1 s are 0.4 of the duration: the fill is at 0.4 * 2 = 0.8 and the alpha at 1 -
  // 0.4 = 0.6.
  EXPECT_NEAR(image->fillAmount(), 0.8f, 1e-4f);
  EXPECT_NEAR(image->color.w, 0.6f, 1e-4f);
  world.StepFrames(4);
  EXPECT_EQ(image->fillAmount(), 1.0f);
  EXPECT_EQ(rect->anchoredPosition(), glm::vec2(100, 50));
  engine::DOSizeDelta(*rect, {10, 10}, 1.0f);
  EXPECT_TRUE(engine::Tweens::IsTweening(rect));
  world.Destroy(bar);
  // Only 0.2 s of the one-second tween has passed, so a count of zero means that destruction ended
  // it, not completion.
  world.StepFrames(2);
  EXPECT_EQ(engine::Tweens::PlayingCount(), 0);
}

}  // namespace
