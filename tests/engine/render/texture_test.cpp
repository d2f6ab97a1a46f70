/*
 * Exercises the CPU pixel store of a texture: float colours written to and read back from an 8-bit
 * RGBA buffer, and the version counter that moves on Apply rather than on each write. A render
 * texture is held to the opposite rule and keeps no pixels on the CPU.
 */
#include "engine/render/texture.h"

#include <gtest/gtest.h>

namespace {

TEST(TextureTest, PixelsRoundTripAndOutsideReadsAreEmpty) {
  engine::Texture t(3, 2, "paint");
  EXPECT_EQ(t.pixels().size(), 3u * 2u * 4u);
  EXPECT_EQ(t.GetPixel(2, 1), glm::vec4(0.0f));
  t.SetPixel(2, 1, {1, 0, 0.5f, 1});
  const glm::vec4 p = t.GetPixel(2, 1);
  EXPECT_FLOAT_EQ(p.x, 1.0f);
  // Channels are stored as bytes, so 0.5 * 255 = 127.5 has to land on a neighbouring whole step.
  EXPECT_NEAR(p.z, 0.5f, 1.0f / 255.0f);
  EXPECT_EQ(t.pixels()[(1 * 3 + 2) * 4], 255);  // row 1, column 2
  t.SetPixel(3, 0, glm::vec4(1));               // outside: ignored
  EXPECT_EQ(t.GetPixel(-1, 0), glm::vec4(0.0f));
  t.Fill({0, 1, 0, 1});
  EXPECT_EQ(t.GetPixel(0, 0), glm::vec4(0, 1, 0, 1));
  // A 3x2 texture takes 24 bytes, so a buffer of 5 is refused.
  EXPECT_FALSE(t.SetPixels(std::vector<uint8_t>(5)));
}

TEST(TextureTest, ApplyMarksPixelsForUpload) {
  engine::Texture t(1, 1);
  const uint64_t before = t.version();
  t.SetPixel(0, 0, glm::vec4(1));
  EXPECT_EQ(t.version(), before);  // not seen by the backend yet
  t.Apply();
  EXPECT_NE(t.version(), before);
}

TEST(TextureTest, RenderTextureHasNoCpuPixels) {
  engine::RenderTexture rt(256, 128, "portrait");
  EXPECT_EQ(rt.width(), 256);
  EXPECT_EQ(rt.depthBits(), 24);
  EXPECT_TRUE(rt.pixels().empty());
  EXPECT_EQ(rt.GetPixel(0, 0), glm::vec4(0.0f));
}

}  // namespace
