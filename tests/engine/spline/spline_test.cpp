/*
 * Checks a curve through control points that is addressed by distance travelled, not by point
 * index. The cases cover uneven spacing, clamping past the ends, curved tracks, a moved and turned
 * track object, and tracks with too few points to have a length. Splines are built as components
 * in a world, because world-space answers go through the object's transform.
 */
#include "engine/spline/spline.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"

namespace {

using engine::SplinePoint;

class SplineTest : public ::testing::Test {
 protected:
  engine::Spline& Make(std::vector<glm::vec3> positions) {
    auto* spline = world.CreateObject("Track")->AddComponent<engine::Spline>();
    for (const glm::vec3& p : positions) spline->points.push_back({p, glm::vec3(0.0f)});
    spline->AutoTangents();
    return *spline;
  }
  engine::World world;
};

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(SplineTest, AStraightTrackIsEvaluatedByDistanceAlongIt) {
  engine::Spline& s = Make({{0, 0, 0}, {10, 0, 0}, {30, 0, 0}});
  EXPECT_NEAR(s.Length(), 30.0f, 0.05f);
  struct Case {
    float distance;
    glm::vec3 point;
  };
  // The segments are 10 and 20 units long, so 25 lies three quarters along the second one.
  // Distances of -4 and 99 clamp to the first and last point.
  for (const Case c : {Case{0.0f, {0, 0, 0}}, Case{5.0f, {5, 0, 0}}, Case{10.0f, {10, 0, 0}},
                       Case{25.0f, {25, 0, 0}}, Case{-4.0f, {0, 0, 0}}, Case{99.0f, {30, 0, 0}}}) {
    SCOPED_TRACE(c.distance);
    // Uneven spacing of the points must not bend distance: 5 m in is 5 m in, past the ends
    // is the end.
    ExpectNear(s.PointAt(c.distance), c.point, 0.15f);
    ExpectNear(s.DirectionAt(c.distance), {1, 0, 0}, 0.01f);
  }
}

TEST_F(SplineTest, ACurvePassesThroughItsControlPointsAndIsLongerThanItsChords) {
  const std::vector<glm::vec3> points{{0, 0, 0}, {10, 0, 10}, {20, 0, 0}, {30, 2, -10}};
  engine::Spline& s = Make(points);
  float chords = 0.0f;
  // No path between two points is shorter than the straight chord, so the sum of chords is a lower
  // bound, and a bent curve must exceed it.
  for (size_t i = 1; i < points.size(); ++i) chords += glm::length(points[i] - points[i - 1]);
  EXPECT_GT(s.Length(), chords);
  // Whole parameters are the control points: parameter i gives point i, whatever the distance
  // between them.
  for (size_t i = 0; i < points.size(); ++i)
    ExpectNear(s.LocalPointAtParameter(static_cast<float>(i)), points[i], 1e-4f);
  ExpectNear(s.PointAt(s.Length()), points.back(), 1e-3f);
  // Between the first two points the curve heads up and across, never back.
  const glm::vec3 early = s.DirectionAt(1.0f);
  EXPECT_GT(early.x, 0.0f);
  EXPECT_GT(early.z, 0.0f);
}

TEST_F(SplineTest, MovingTheTrackObjectMovesTheCurveInTheWorld) {
  engine::Spline& s = Make({{0, 0, 0}, {0, 0, 10}});
  // A quarter turn about +y carries local +z to world +x. The local end (0, 0, 10) becomes (10, 0,
  // 0), and adding the position (5, 1, 0) gives (15, 1, 0).
  s.transform().SetPositionAndRotation({5, 1, 0},
                                       glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  ExpectNear(s.PointAt(0.0f), {5, 1, 0}, 1e-4f);
  ExpectNear(s.PointAt(10.0f), {15, 1, 0}, 0.05f);
  ExpectNear(s.DirectionAt(5.0f), {1, 0, 0}, 0.01f);
}

TEST_F(SplineTest, TooFewPointsGiveNoLengthAndAStillAnswer) {
  engine::Spline& none = Make({});
  EXPECT_EQ(none.Length(), 0.0f);
  // With no points the answer is the origin, and with one it is that point, at any distance. The
  // tolerance of zero also rejects NaN from dividing by a zero length.
  ExpectNear(none.PointAt(3.0f), {0, 0, 0}, 0.0f);
  engine::Spline& one = Make({{2, 0, 2}});
  EXPECT_EQ(one.Length(), 0.0f);
  ExpectNear(one.PointAt(3.0f), {2, 0, 2}, 0.0f);
}

TEST_F(SplineTest, NewPointsRebuildTheLength) {
  engine::Spline& s = Make({{0, 0, 0}, {10, 0, 0}});
  EXPECT_NEAR(s.Length(), 10.0f, 0.01f);
  // Each entry is a position and its tangent, here equal to the chord so that the track stays
  // straight. Length was already read above, so a value kept from then would still give 10.
  s.SetPoints({{{0, 0, 0}, {20, 0, 0}}, {{20, 0, 0}, {20, 0, 0}}});
  EXPECT_NEAR(s.Length(), 20.0f, 0.01f);
}

}  // namespace
