// The shared face painter: the shapes, rims, halos and marks every painted button is made of.

#include "game/scenes/ui_build.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sprite_textures.h"
#include "engine/testing/harness.h"

namespace {

using game::scenes::FaceMark;
using game::scenes::FaceStyle;

float Brightness(glm::vec4 c) { return c.x + c.y + c.z; }

FaceStyle Disc(glm::vec4 color) {
  FaceStyle s;
  s.pixels = {128, 128};
  s.radius = 64.0f;
  s.color = color;
  s.rimColor = {1.0f, 1.0f, 1.0f, 1.0f};
  s.rim = 10.0f;
  s.highlight = 0.4f;
  s.shade = 0.3f;
  return s;
}

TEST(FaceTest, ADiscHasClearCornersItsColourInsideAWhiteRimAndALighterTop) {
  const glm::vec4 red{0.9f, 0.2f, 0.2f, 1.0f};
  const auto t = game::scenes::PaintFace("Disc", Disc(red));
  ASSERT_EQ(t->width(), 128);
  ASSERT_EQ(t->height(), 128);
  for (const glm::ivec2 corner : {glm::ivec2(0, 0), glm::ivec2(127, 0), glm::ivec2(0, 127),
                                  glm::ivec2(127, 127), glm::ivec2(12, 12)})
    EXPECT_EQ(t->GetPixel(corner.x, corner.y).w, 0.0f) << corner.x << "," << corner.y;
  const glm::vec4 centre = t->GetPixel(64, 64);
  EXPECT_FLOAT_EQ(centre.w, 1.0f);
  EXPECT_NEAR(centre.x, red.x, 0.03f);
  EXPECT_NEAR(centre.y, red.y, 0.03f);
  // Five pixels in from the left edge, halfway up: inside the rim.
  const glm::vec4 rim = t->GetPixel(5, 64);
  EXPECT_GT(rim.y, 0.95f) << "the rim is white";
  EXPECT_FLOAT_EQ(rim.w, 1.0f);
  // Rows run bottom-up: row 110 is near the top, row 18 near the bottom.
  EXPECT_GT(Brightness(t->GetPixel(64, 110)), Brightness(centre) + 0.1f);
  EXPECT_LT(Brightness(t->GetPixel(64, 18)), Brightness(centre) - 0.05f);
}

TEST(FaceTest, ARoundedRectangleKeepsItsCornersRoundAndItsSidesStraight) {
  FaceStyle pill;
  pill.pixels = {340, 110};
  pill.radius = 30.0f;
  pill.color = {0.2f, 0.5f, 1.0f, 1.0f};
  const auto t = game::scenes::PaintFace("Pill", pill);
  ASSERT_EQ(t->width(), 340);
  ASSERT_EQ(t->height(), 110);
  EXPECT_EQ(t->GetPixel(2, 2).w, 0.0f) << "a corner is cut";
  EXPECT_EQ(t->GetPixel(337, 107).w, 0.0f) << "a corner is cut";
  EXPECT_FLOAT_EQ(t->GetPixel(170, 1).w, 1.0f) << "the bottom edge is straight";
  EXPECT_FLOAT_EQ(t->GetPixel(1, 55).w, 1.0f) << "the side is straight";
  // Without a rim the edge is the face's own colour, smoothed only in alpha.
  const glm::vec4 edge = t->GetPixel(170, 0);
  EXPECT_NEAR(edge.x, 0.2f, 0.05f);
}

TEST(FaceTest, AHaloFadesOutPastTheRimAndAGearLeavesItsHubHoleInTheFacesColour) {
  FaceStyle s = Disc({0.5f, 0.3f, 0.9f, 1.0f});
  s.halo = 10.0f;
  s.mark = FaceMark::Gear;
  s.markColor = {1.0f, 1.0f, 1.0f, 1.0f};
  const auto t = game::scenes::PaintFace("Gear", s);
  const float halo = t->GetPixel(64, 124).w;
  EXPECT_GT(halo, 0.0f);
  EXPECT_LT(halo, 0.5f) << "the halo is faint";
  EXPECT_LT(t->GetPixel(64, 64).y, 0.5f) << "the hub's hole shows the violet face";
  // The gear's size is 0.55 of the half height inside the halo: 0.55 * 54 ~ 30 pixels; its
  // hub ring lies between a third of that and three quarters.
  EXPECT_GT(t->GetPixel(64 + 16, 64).y, 0.95f) << "the hub is white";
  EXPECT_GT(t->GetPixel(64, 64 + 16).y, 0.95f) << "the hub is white";
  EXPECT_LT(t->GetPixel(64 + 36, 64).y, 0.5f) << "beyond the teeth the face is violet again";
}

TEST(FaceTest, AFaceSpriteIsPaintedOnceRegisteredAtItsSizeAndCarriesItsCaption) {
  engine::testing::Harness h;
  engine::SpriteCaption caption;
  caption.text = "$";
  caption.outlineWidth = 4.0f;
  const engine::SpriteRef coin = game::scenes::FaceSprite("TestCoin", Disc({1, 0.8f, 0, 1}), caption);
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(game::scenes::FaceSprite("TestCoin", Disc({0, 0, 1, 1})), coin) << "found, not painted";
  EXPECT_EQ(coin->caption.text, "$");
  EXPECT_EQ(coin->caption.outlineWidth, 4.0f);
  EXPECT_EQ(coin->size, glm::vec2(128.0f));
  const auto texture = h.world().Service<engine::SpriteTextures>().Find(coin->textureName);
  ASSERT_NE(texture, nullptr);
  EXPECT_GT(texture->GetPixel(64, 64).x, 0.9f) << "the first colour stays";
}

}  // namespace
