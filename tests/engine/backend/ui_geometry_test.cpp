/*
 * Checks the triangle lists that ImageTriangles builds for filled and simple images. Two helpers
 * reduce a list to its total area and its centre of area, so the fill tests judge how much is
 * covered and where, without depending on how the shape is cut into triangles. The tests share one
 * 200 x 100 rectangle, whose full area is 20000, and go on to cover amounts outside 0 to 1 and
 * texture coordinates.
 */
#include "engine/backend/ui_geometry.h"

#include <cmath>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Takes half the absolute cross product of two edges per vertex triple, so winding does not
// matter, but overlapping triangles would count twice. Adding 2 to i, not subtracting it from the
// unsigned size, keeps an empty list from wrapping round.
float Area(const std::vector<UiVertex>& t) {
  float area = 0.0f;
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    const glm::vec2 a = t[i].position, b = t[i + 1].position, c = t[i + 2].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

// Weights the mean of each triangle's corners by its area, so slivers barely move the result. An
// empty or zero-area list gives (0, 0), which avoids dividing by zero.
glm::vec2 Centroid(const std::vector<UiVertex>& t) {
  glm::vec2 sum{0.0f};
  float weight = 0.0f;
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    const glm::vec2 a = t[i].position, b = t[i + 1].position, c = t[i + 2].position;
    const float w = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    sum += (a + b + c) / 3.0f * w;
    weight += w;
  }
  return weight > 0.0f ? sum / weight : glm::vec2(0.0f);
}

const Rect kRect{{10.0f, 20.0f}, {200.0f, 100.0f}};  // centre (110, 70)
const glm::vec4 kUv{0.0f, 0.0f, 1.0f, 1.0f};

TEST(UiGeometryTest, EveryFillCoversItsShareOfTheRectangleOnTheRightSide) {
  struct Case {
    const char* what;
    FillMethod method;
    int origin;
    bool clockwise;
    float fill;
    float share;
    glm::vec2 centroid;  // where the filled part's centre of area lies
  };
  // The first bar fills x from 10 to 60, so its centre is (35, 70) and its area 5000.
  const Case cases[] = {
      {"bar from the left", FillMethod::Horizontal, 0, true, 0.25f, 0.25f, {35, 70}},
      {"bar from the right", FillMethod::Horizontal, 1, true, 0.5f, 0.5f, {160, 70}},
      {"column from the bottom", FillMethod::Vertical, 0, true, 0.3f, 0.3f, {110, 35}},
      {"column from the top", FillMethod::Vertical, 1, true, 0.5f, 0.5f, {110, 95}},
      {"clock from the bottom, clockwise: the bottom-left quarter",
       FillMethod::Radial360,
       0,
       true,
       0.25f,
       0.25f,
       {60, 45}},
      {"clock from the bottom, counter-clockwise: bottom-right",
       FillMethod::Radial360,
       0,
       false,
       0.25f,
       0.25f,
       {160, 45}},
      {"clock from the top, half way clockwise: the right half",
       FillMethod::Radial360,
       2,
       true,
       0.5f,
       0.5f,
       {160, 70}},
      {"clock full", FillMethod::Radial360, 1, true, 1.0f, 1.0f, {110, 70}},
      {"half disc about the bottom edge, full",
       FillMethod::Radial180,
       0,
       false,
       1.0f,
       1.0f,
       {110, 70}},
      {"quarter about the bottom-left corner, full",
       FillMethod::Radial90,
       0,
       true,
       1.0f,
       1.0f,
       {110, 70}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto t =
        ImageTriangles(kRect, kUv, ImageType::Filled, c.method, c.origin, c.clockwise, c.fill);
    EXPECT_NEAR(Area(t), c.share * 200.0f * 100.0f, 1.0f);
    const glm::vec2 centre = Centroid(t);
    EXPECT_NEAR(centre.x, c.centroid.x, 1.0f);
    EXPECT_NEAR(centre.y, c.centroid.y, 1.0f);
    // Area and centre can both match while geometry spills evenly past the edges, so the bounds
    // are checked too.
    for (const UiVertex& v : t) {
      EXPECT_GE(v.position.x, kRect.min.x - 1e-3f);
      EXPECT_LE(v.position.x, kRect.max().x + 1e-3f);
      EXPECT_GE(v.position.y, kRect.min.y - 1e-3f);
      EXPECT_LE(v.position.y, kRect.max().y + 1e-3f);
    }
  }
}

TEST(UiGeometryTest, NothingShowsAtZeroAndFillsOutsideTheRangeAreClamped) {
  EXPECT_TRUE(
      ImageTriangles(kRect, kUv, ImageType::Filled, FillMethod::Radial360, 0, true, 0.0f).empty());
  // An amount of -2 acts as 0 and yields no triangles; below, 3 acts as 1 and fills the whole
  // 20000.
  EXPECT_TRUE(ImageTriangles(kRect, kUv, ImageType::Filled, FillMethod::Horizontal, 0, true, -2.0f)
                  .empty());
  EXPECT_NEAR(
      Area(ImageTriangles(kRect, kUv, ImageType::Filled, FillMethod::Vertical, 0, true, 3.0f)),
      20000.0f, 1.0f);
  // Not a filled image: the whole rectangle whatever the amount says.
  EXPECT_NEAR(
      Area(ImageTriangles(kRect, kUv, ImageType::Simple, FillMethod::Radial360, 0, true, 0.0f)),
      20000.0f, 1.0f);
}

TEST(UiGeometryTest, TextureCoordinatesFollowTheSpritesWindow) {
  // Ordered as least u, least v, greatest u, greatest v.
  const glm::vec4 window{0.5f, 0.25f, 1.0f, 0.75f};
  const auto t =
      ImageTriangles(kRect, window, ImageType::Filled, FillMethod::Horizontal, 0, true, 0.5f);
  for (const UiVertex& v : t) {
    // Half the width is filled, so corners lie at x 10 or 110 and 50 just tells them apart. The
    // right edge stops at u 0.75, midway through the window: the sprite is cropped, not squeezed.
    const float expectedU = v.position.x < 50.0f ? 0.5f : 0.75f;
    const float expectedV = v.position.y < 50.0f ? 0.25f : 0.75f;
    EXPECT_NEAR(v.uv.x, expectedU, 1e-4f);
    EXPECT_NEAR(v.uv.y, expectedV, 1e-4f);
  }
}

}  // namespace
}  // namespace engine
