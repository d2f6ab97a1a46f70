/*
 * Checks that an image keeps its fill amount within 0 to 1, takes its native size from its sprite
 * and carries its settings over to a copy.
 */
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ui_fixture.h"

namespace {

using engine::Image;
using engine::RectTransform;
using engine::Sprite;
using ui_test::ExpectVec2;

class ImageTest : public ui_test::UiFixture {};

TEST_F(ImageTest, FillAmountIsClampedToZeroToOne) {
  struct Case {
    float set;
    float expected;
  };
  // NaN compares false with everything, so a clamp built from comparisons can let it through; here
  // it has to end up as 0.
  const Case cases[] = {{0.3f, 0.3f},
                        {-0.5f, 0.0f},
                        {1.7f, 1.0f},
                        {1.0f, 1.0f},
                        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                        {std::numeric_limits<float>::infinity(), 1.0f}};
  Image* image = Box("bar", root(), {100, 10});
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
  for (const Case& c : cases) {
    image->SetFillAmount(c.set);
    EXPECT_FLOAT_EQ(image->fillAmount(), c.expected) << "set " << c.set;
  }
}

TEST_F(ImageTest, NativeSizeComesFromTheSpritePixels) {
  Image* image = Box("icon", root(), {10, 10});
  auto* rt = image->gameObject().GetComponent<RectTransform>();
  rt->SetAnchors({0, 0}, {1, 1});

  image->SetNativeSize();  // no sprite: nothing changes
  // The anchors span the 720 x 1280 canvas and the 10 x 10 size is added on top, giving 730 x
  // 1290.
  ExpectVec2(rt->rect().size, {730, 1290}, "unchanged without a sprite");

  image->sprite = std::make_shared<const Sprite>(Sprite{"star", {64, 32}, 100.0f, "atlas"});
  image->SetNativeSize();
  // The anchors must meet in a point; while stretched, the sprite's size would be added to the
  // parent's.
  ExpectVec2(rt->anchorMax(), rt->anchorMin(), "anchors collapsed");
  ExpectVec2(rt->rect().size, {64, 32}, "native size");

  // Size is pixels times 100 over the sprite's density: 64 * 100 / 200 = 32.
  image->sprite = std::make_shared<const Sprite>(Sprite{"star@2x", {64, 32}, 200.0f, "atlas"});
  image->SetNativeSize();
  ExpectVec2(rt->rect().size, {32, 16}, "denser sprite is smaller");
}

TEST_F(ImageTest, ACopyKeepsSpriteFillAndColour) {
  Image* image = Box("bar", root(), {100, 10});
  image->sprite = std::make_shared<const Sprite>(Sprite{"bar", {100, 10}, 100.0f, ""});
  image->type = engine::ImageType::Filled;
  image->fillMethod = engine::FillMethod::Horizontal;
  image->SetFillAmount(0.25f);
  image->color = {1, 0, 0, 0.5f};
  image->raycastTarget = false;

  engine::GameObject* copy = world.Instantiate(image->gameObject(), &root()->transform());
  const Image* c = copy->GetComponent<Image>();
  // Compares pointers: the copy shares the sprite object instead of making its own.
  EXPECT_EQ(c->sprite, image->sprite);
  EXPECT_EQ(c->fillMethod, engine::FillMethod::Horizontal);
  EXPECT_FLOAT_EQ(c->fillAmount(), 0.25f);
  EXPECT_EQ(c->color, glm::vec4(1, 0, 0, 0.5f));
  EXPECT_FALSE(c->raycastTarget);
}

}  // namespace
