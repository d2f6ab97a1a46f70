// The sprite-shape spline: tangent modes, safe indexing, and the ribbon mesh the window draws.

#include "engine/spline/sprite_shape.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/testing/harness.h"

namespace {

using engine::ShapeSpline;
using engine::ShapeTangentMode;

// A vertical segment 4 units long with the same mode at both ends. The modes are set before
// callers touch the handles, because the mode decides whether setting one handle also moves the
// other.
ShapeSpline TwoPoints(ShapeTangentMode mode) {
  ShapeSpline s;
  s.InsertPointAt(0, {0, 0, 0});
  s.InsertPointAt(1, {0, 4, 0});
  s.SetTangentMode(0, mode);
  s.SetTangentMode(1, mode);
  return s;
}

TEST(ShapeSplineTest, TangentModesTieOrFreeTheHandles) {
  ShapeSpline continuous = TwoPoints(ShapeTangentMode::Continuous);
  continuous.SetRightTangent(0, {1, 0, 0});
  EXPECT_EQ(continuous.GetLeftTangent(0), glm::vec3(-1, 0, 0)) << "a smooth point mirrors";

  ShapeSpline broken = TwoPoints(ShapeTangentMode::Broken);
  broken.SetLeftTangent(0, {0.5f, -0.4f, 0});
  // Setting the right handle last would overwrite the left one if the point still mirrored.
  broken.SetRightTangent(0, {1, 0, 0});
  EXPECT_EQ(broken.GetLeftTangent(0), glm::vec3(0.5f, -0.4f, 0)) << "a corner keeps both";

  // Handles bend a curved segment away from the chord; a linear one stays on it.
  for (const ShapeTangentMode mode : {ShapeTangentMode::Linear, ShapeTangentMode::Broken}) {
    ShapeSpline s = TwoPoints(mode);
    s.SetRightTangent(0, {2, 0, 0});
    s.SetLeftTangent(1, {2, 0, 0});
    // Handles are offsets from their points, so the cubic Bezier controls are (0,0), (2,0), (2,4)
    // and (0,4). Halfway, their weights are 1/8, 3/8, 3/8 and 1/8: x = 3/8 * 2 + 3/8 * 2 = 1.5 and
    // y = 3/8 * 4 + 1/8 * 4 = 2. In linear mode the handles are ignored and x stays 0.
    const glm::vec3 mid = s.Evaluate(0, 0.5f);
    EXPECT_FLOAT_EQ(mid.y, 2.0f);
    if (mode == ShapeTangentMode::Linear) {
      EXPECT_FLOAT_EQ(mid.x, 0.0f);
    } else {
      EXPECT_FLOAT_EQ(mid.x, 1.5f);
    }
  }
  ShapeSpline s = TwoPoints(ShapeTangentMode::Linear);
  EXPECT_EQ(s.Evaluate(0, 0.0f), glm::vec3(0, 0, 0));
  EXPECT_EQ(s.Evaluate(0, 1.0f), glm::vec3(0, 4, 0));
}

TEST(ShapeSplineTest, IndicesOutsideTheSplineReadDefaultsAndChangeNothing) {
  ShapeSpline s = TwoPoints(ShapeTangentMode::Linear);
  const uint64_t before = s.version();
  // With two points the valid indices are 0 and 1, so 2 is the first one past the end.
  for (const int index : {-1, 2, 52, 1000}) {
    s.SetSpriteIndex(index, 1);
    s.SetPosition(index, {9, 9, 9});
    s.SetLeftTangent(index, {1, 1, 1});
    s.RemovePointAt(index);
    EXPECT_EQ(s.GetSpriteIndex(index), 0);
    EXPECT_EQ(s.GetPosition(index), glm::vec3(0.0f));
  }
  // The version must stay put as well, so that an ignored write does not look like a change to
  // whoever watches it.
  EXPECT_EQ(s.version(), before);
  EXPECT_EQ(s.GetPointCount(), 2);
  EXPECT_EQ(s.Evaluate(7, 0.5f), glm::vec3(0, 4, 0)) << "past the end: the last point";
}

TEST(ShapeSplineTest, SmoothTangentsMakeAContinuousCurveThroughEveryPoint) {
  ShapeSpline s;
  // The points zigzag between x = 1 and x = -1 while y climbs by 2, so without smoothing there
  // would be a sharp corner at every inner point.
  for (int i = 0; i < 4; ++i) s.InsertPointAt(i, {i % 2 == 0 ? 1.0f : -1.0f, 2.0f * i, 0});
  s.SmoothTangents();
  // Four points make three segments, and the end of segment i must be exactly point i + 1.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s.GetTangentMode(i), ShapeTangentMode::Continuous);
    EXPECT_EQ(s.Evaluate(i, 1.0f), s.GetPosition(i + 1));
  }
  // No kink where two segments meet: the directions on both sides agree.
  const glm::vec3 in = glm::normalize(s.EvaluateTangent(0, 1.0f));
  // Both sides are normalised because only the direction has to agree at the join; a dot product
  // of 1 means parallel and pointing the same way.
  const glm::vec3 out = glm::normalize(s.EvaluateTangent(1, 0.0f));
  EXPECT_NEAR(glm::dot(in, out), 1.0f, 1e-5f);
}

// The four colours all differ, so finding one in a mesh tells which look it came from.
engine::SpriteShapeProfile TwoLooks() {
  engine::SpriteShapeProfile p;
  p.variants = {{{1, 1, 1, 1}, {0, 0, 0, 1}, 1.0f, 0.1f},
                {{1, 0.8f, 0, 1}, {0.5f, 0.2f, 0, 1}, 1.0f, 0.1f}};
  p.material = std::make_shared<engine::Material>("Standard", "Path");
  return p;
}

// The comparison is exact, so a colour blended from two looks does not count as a match.
bool HasColour(const engine::Mesh& m, const glm::vec4& c) {
  for (const glm::vec4& v : m.colors())
    if (v == c) return true;
  return false;
}

TEST(SpriteShapeMeshTest, TheRibbonFacesItsViewerAndTakesEachSegmentsLook) {
  ShapeSpline s;
  for (int i = 0; i < 3; ++i) s.InsertPointAt(i, {0, 2.0f * i, 0});
  s.SetSpriteIndex(0, 1);
  s.SetSpriteIndex(1, 7);  // past the profile: the first look
  engine::Mesh mesh;
  engine::SpriteShapeController::BuildMesh(s, TwoLooks(), 4, mesh);
  ASSERT_GT(mesh.triangles().size(), 0u);
  const auto& v = mesh.vertices();
  const auto& t = mesh.triangles();
  for (size_t i = 0; i < t.size(); i += 3) {
    // The cross product of two edges gives the side a triangle faces, and negative z is towards
    // the viewer. The strict comparison also rejects triangles with no area, whose normal is zero.
    const glm::vec3 n = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
    ASSERT_LT(n.z, 0.0f) << "triangle " << i / 3 << " faces away from the viewer";
  }
  // Extents are half sizes: the ribbon is 1 unit wide, and its points run from y = 0 to 4, which
  // gives 2.
  EXPECT_NEAR(mesh.bounds().extents.x, 0.5f, 1e-4f) << "the whole width across";
  EXPECT_NEAR(mesh.bounds().extents.y, 2.0f, 1e-4f);
  EXPECT_TRUE(HasColour(mesh, {1, 0.8f, 0, 1})) << "segment 0 in look 1";
  EXPECT_TRUE(HasColour(mesh, {1, 1, 1, 1})) << "segment 1 falls back to look 0";

  // The first segment's vertices carry look 1, the second's look 0.
  const size_t perSegment = mesh.colors().size() / 2;
  // A vertex from the middle of the segment's share stays clear of the join. Either colour of the
  // look is accepted, so the check does not depend on the order of vertices within a segment.
  EXPECT_TRUE(mesh.colors()[perSegment / 2] == glm::vec4(1, 0.8f, 0, 1) ||
              mesh.colors()[perSegment / 2] == glm::vec4(0.5f, 0.2f, 0, 1));
  EXPECT_TRUE(mesh.colors()[perSegment + perSegment / 2] == glm::vec4(1, 1, 1, 1) ||
              mesh.colors()[perSegment + perSegment / 2] == glm::vec4(0, 0, 0, 1));
}

TEST(SpriteShapeMeshTest, FewerThanTwoPointsMakeAnEmptyMesh) {
  for (const int points : {0, 1}) {
    ShapeSpline s;
    for (int i = 0; i < points; ++i) s.InsertPointAt(i, {0, 0, 0});
    engine::Mesh mesh;
    // The mesh must come out empty without an error, since a shape can be built before its points
    // are added.
    engine::SpriteShapeController::BuildMesh(s, TwoLooks(), 8, mesh);
    EXPECT_EQ(mesh.vertexCount(), 0);
    EXPECT_TRUE(mesh.triangles().empty());
  }
}

TEST(SpriteShapeControllerTest, TheControllerDrawsItselfAndRemeshesWhenASegmentChangesLook) {
  engine::testing::Harness h;
  auto profile = std::make_shared<const engine::SpriteShapeProfile>(TwoLooks());
  // Stays null until the scene's builder has run, so it is read only after Load.
  engine::SpriteShapeController* shape = nullptr;
  h.AddScene("Shape", [&](engine::Scene&) {
    shape = engine::World::Current()
                .CreateObject("Path")
                ->AddComponent<engine::SpriteShapeController>();
    shape->spriteShape = profile;
    shape->spline.InsertPointAt(0, {0, 0, 0});
    shape->spline.InsertPointAt(1, {0, 3, 0});
  });
  h.Load("Shape");
  h.Frame();
  // The builder adds no renderer, so finding one here shows that the controller supplied it.
  auto* renderer = shape->gameObject().GetComponent<engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->sharedMaterial(), profile->material);
  const engine::Mesh* drawn = renderer->drawnMesh();
  ASSERT_NE(drawn, nullptr);
  EXPECT_FALSE(HasColour(*drawn, {1, 0.8f, 0, 1}));
  // Only the spline is edited and no rebuild is asked for; the controller has to notice the change
  // by the next frame.
  shape->spline.SetSpriteIndex(0, 1);
  h.Frame();
  // The mesh is fetched again here, so the check holds whether the controller refills its mesh or
  // replaces it.
  EXPECT_TRUE(HasColour(*renderer->drawnMesh(), {1, 0.8f, 0, 1}));
}

TEST(SpriteShapeControllerTest, ACopyDrawsItsOwnMesh) {
  engine::testing::Harness h;
  auto profile = std::make_shared<const engine::SpriteShapeProfile>(TwoLooks());
  engine::SpriteShapeController* original = nullptr;
  engine::SpriteShapeController* copy = nullptr;
  h.AddScene("Shape", [&](engine::Scene&) {
    engine::World& w = engine::World::Current();
    original = w.CreateObject("A")->AddComponent<engine::SpriteShapeController>();
    original->spriteShape = profile;
    original->spline.InsertPointAt(0, {0, 0, 0});
    original->spline.InsertPointAt(1, {0, 3, 0});
  });
  h.Load("Shape");
  // The copy takes the original's points and profile with it, and the frame that follows lets both
  // be drawn before one of them changes.
  copy = engine::Instantiate(original->gameObject())->GetComponent<engine::SpriteShapeController>();
  h.Frame();
  // Only the copy changes its look. If the two shared a mesh or a spline, the new colour would
  // turn up in the original as well.
  copy->spline.SetSpriteIndex(0, 1);
  h.Frame();
  EXPECT_TRUE(HasColour(*copy->mesh(), {1, 0.8f, 0, 1}));
  EXPECT_FALSE(HasColour(*original->mesh(), {1, 0.8f, 0, 1})) << "the original keeps its look";
}

}  // namespace
