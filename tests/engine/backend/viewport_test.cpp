/*
 * Tests how a 720 x 1280 logical screen maps onto real windows. FitViewport places the picture
 * inside the drawable, and WindowToScreen takes that rectangle to turn a window point into logical
 * coordinates, so the mapping cases depend on both. A last test covers the size of the first
 * window.
 */
#include "engine/backend/viewport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr glm::ivec2 kLogical{720, 1280};

TEST(ViewportTest, ThePortraitPictureFitsCentredWithBarsOnTheSpareSides) {
  struct Case {
    const char* what;
    glm::ivec2 drawable;
    PixelRect expected;
  };
  // The smaller of the two axis ratios sets the scale: for 1080 x 2400 it is 1080 / 720 = 1.5,
  // giving a height of 1920 and 240 spare pixels above and below.
  const Case cases[] = {
      {"exact size", {720, 1280}, {0, 0, 720, 1280}},
      {"half size", {360, 640}, {0, 0, 360, 640}},
      {"landscape desktop: bars left and right", {1920, 1080}, {656, 0, 608, 1080}},
      {"tall phone: bars top and bottom", {1080, 2400}, {0, 240, 1080, 1920}},
      {"odd sizes stay inside", {721, 1281}, {0, 0, 721, 1281}},
      {"minimised window", {0, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PixelRect r = FitViewport(c.drawable, kLogical);
    // One pixel of slack allows for rounding, but the picture may not pass the drawable's far
    // edges at all.
    EXPECT_NEAR(r.x, c.expected.x, 1);
    EXPECT_NEAR(r.y, c.expected.y, 1);
    EXPECT_NEAR(r.width, c.expected.width, 1);
    EXPECT_NEAR(r.height, c.expected.height, 1);
    EXPECT_LE(r.x + r.width, c.drawable.x);
    EXPECT_LE(r.y + r.height, c.drawable.y);
  }
}

TEST(ViewportTest, WindowPointsLandOnTheGamesScreenWithTheOriginAtTheBottomLeft) {
  struct Case {
    const char* what;
    glm::ivec2 window;
    glm::ivec2 drawable;
    glm::vec2 point;
    glm::vec2 expected;
  };
  const Case cases[] = {
      {"top-left of an exact window", {720, 1280}, {720, 1280}, {0, 0}, {0, 1280}},
      {"bottom-right of an exact window", {720, 1280}, {720, 1280}, {720, 1280}, {720, 0}},
      {"centre of a half-size window", {360, 640}, {360, 640}, {180, 320}, {360, 640}},
      // 1920x1080: the picture is 607.5 wide starting at 656.25.
      {"left edge of the picture in a landscape window",
       {1920, 1080},
       {1920, 1080},
       {656, 1080},
       {0, 0}},
      {"a point on the bar lies off screen",
       {1920, 1080},
       {1920, 1080},
       {100, 540},
       {-658.4f, 640}},
      // High density: window coordinates are half the drawable pixels.
      {"high-density display", {360, 640}, {720, 1280}, {90, 160}, {180, 960}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PixelRect vp = FitViewport(c.drawable, kLogical);
    // For the high-density case, (90, 160) doubles to pixel (180, 320), and flipping y gives 1280
    // - 320 = 960.
    const glm::vec2 p = WindowToScreen(c.point, c.window, c.drawable, vp, kLogical);
    EXPECT_NEAR(p.x, c.expected.x, 2.5f);
    EXPECT_NEAR(p.y, c.expected.y, 2.5f);
  }
}

TEST(ViewportTest, TheFirstWindowKeepsThePortraitShapeAndNeverOutgrowsTheLogicalSize) {
  // The second argument limits the height: 960 gives 960 * 720 / 1280 = 540 wide, and 0 still
  // yields a 1 x 1 window.
  EXPECT_EQ(InitialWindowSize(kLogical, 960), glm::ivec2(540, 960));
  EXPECT_EQ(InitialWindowSize(kLogical, 4000), glm::ivec2(720, 1280));
  EXPECT_EQ(InitialWindowSize(kLogical, 0), glm::ivec2(1, 1));
}

}  // namespace
}  // namespace engine
