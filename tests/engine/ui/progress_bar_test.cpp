/*
 * Checks that a progress bar caps its value at 1 and passes it to the fill image, both when it is
 * set and when the bar is enabled.
 */
#include "engine/ui/progress_bar.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace {

class ProgressBarTest : public ui_test::UiFixture {};

TEST_F(ProgressBarTest, TheFillShowsTheClampedValue) {
  engine::Image* fill = Box("fill", root(), {300, 20});
  fill->type = engine::ImageType::Filled;
  fill->fillMethod = engine::FillMethod::Horizontal;
  auto* bar = fill->gameObject().AddComponent<engine::ProgressBar>();
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f) << "no fill before the bar is given one";
  bar->fill = fill;
  bar->SetValue(0.4f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.4f);
  bar->SetValue(3.0f);
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
}

TEST_F(ProgressBarTest, EnablingShowsTheValueOnTheFill) {
  engine::Image* fill = Box("fill", root(), {300, 20});
  auto* bar = fill->gameObject().AddComponent<engine::ProgressBar>();
  bar->SetEnabled(false);
  // The bar is off and has no fill yet, so the value can only be stored; enabling it later is what
  // writes 0.2 to the image.
  bar->SetValue(0.2f);
  bar->fill = fill;
  bar->SetEnabled(true);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.2f);
}

}  // namespace
