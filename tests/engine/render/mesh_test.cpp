/*
 * Builds small meshes by hand and checks which edits the mesh accepts, what it drops or
 * recomputes, and how normals and blend shapes come out. Vertices have to be set first, because
 * triangles, channels and shapes are checked against the vertex count. Edits that don't fit are
 * refused through the return value and leave the mesh as it was. Blend shapes are applied into a
 * separate mesh, so the source keeps its rest pose.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include "meshes.h"

using engine::Mesh;

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(MeshTest, RefusesTrianglesThatAreNotWholeOrPointPastTheVertices) {
  struct Case {
    std::vector<uint32_t> indices;
    bool accepted;
  };
  // With four vertices the highest valid index is 3, so {0, 1, 4} is refused. {0, 1} is not a
  // whole triangle. An empty list is valid and leaves no triangles.
  const Case cases[] = {{{0, 1, 2}, true}, {{}, true}, {{0, 1}, false}, {{0, 1, 4}, false}};
  for (const Case& c : cases) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    ASSERT_TRUE(mesh.SetTriangles({0, 2, 3}));
    EXPECT_EQ(mesh.SetTriangles(c.indices), c.accepted);
    // A refused call must keep the list that was set before it, not clear it or store part of the
    // new one.
    EXPECT_EQ(mesh.triangles(), c.accepted ? c.indices : std::vector<uint32_t>({0, 2, 3}));
  }
}

TEST(MeshTest, ReplacingOneSubmeshKeepsTheOthersInPlace) {
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  mesh.SetSubMeshCount(2);
  ASSERT_TRUE(mesh.SetTriangles({0, 1, 2}, 0));
  ASSERT_TRUE(mesh.SetTriangles({0, 2, 3}, 1));
  ASSERT_TRUE(mesh.SetTriangles({3, 2, 1, 1, 0, 3}, 0));  // grows the first submesh
  EXPECT_EQ(mesh.GetTriangles(0), (std::vector<uint32_t>{3, 2, 1, 1, 0, 3}));
  EXPECT_EQ(mesh.GetTriangles(1), (std::vector<uint32_t>{0, 2, 3}));
  // The second submesh started at index 3. Growing the first from 3 to 6 indices pushes it to 6,
  // so a stored indexStart goes stale when an earlier submesh changes size.
  EXPECT_EQ(mesh.GetSubMesh(1).indexStart, 6u);
  EXPECT_FALSE(mesh.SetTriangles({0, 1, 2}, 2));  // no such submesh
  mesh.SetSubMeshCount(1);
  // Cutting the count to 1 removes the second submesh's 3 indices from the 9 stored.
  EXPECT_EQ(mesh.triangles().size(), 6u);
}

TEST(MeshTest, ChangingTheVertexCountDropsChannelsAndShapesOfTheOldLength) {
  auto mesh = render_test::QuadWithShapes();
  ASSERT_TRUE(mesh->SetColors(std::vector<glm::vec4>(4, glm::vec4(1))));
  EXPECT_FALSE(mesh->SetUVs(std::vector<glm::vec2>(3)));  // wrong length: refused
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  EXPECT_TRUE(mesh->normals().empty());
  EXPECT_TRUE(mesh->colors().empty());
  EXPECT_EQ(mesh->blendShapeCount(), 0);
  // The whole list goes, including triangle 0, 1, 2, which would still fit three vertices.
  EXPECT_TRUE(mesh->triangles().empty());  // index 3 no longer exists
  EXPECT_EQ(mesh->bounds(), engine::Bounds::FromMinMax({0, 0, 0}, {1, 1, 0}));
}

TEST(MeshTest, NormalsFaceTheSideTheTrianglesWindClockwiseTowards) {
  // Seen from -Z (x right, y up) the quad's triangles wind clockwise, so it faces -Z.
  auto quad = render_test::QuadWithShapes();
  for (const glm::vec3& n : quad->normals()) ExpectNear(n, {0, 0, -1});
}

TEST(MeshTest, SplitVerticesKeepFlatNormalsWhileSharedOnesAverage) {
  // Two faces at a right angle along the x axis: one in the floor, one in the back wall.
  const std::vector<glm::vec3> floor = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
  const std::vector<glm::vec3> wall = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  Mesh split;
  std::vector<glm::vec3> v = floor;
  v.insert(v.end(), wall.begin(), wall.end());
  split.SetVertices(v);
  // Six vertices for two triangles: the corners on the common edge exist twice, so each copy
  // belongs to one face and keeps that face's normal.
  ASSERT_TRUE(split.SetTriangles({0, 1, 2, 3, 4, 5}));
  split.RecalculateNormals();
  ExpectNear(split.normals()[0], {0, 1, 0});
  ExpectNear(split.normals()[3], {0, 0, -1});

  Mesh shared;
  shared.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}});
  ASSERT_TRUE(shared.SetTriangles({0, 1, 2, 0, 3, 2}));
  shared.RecalculateNormals();
  // Vertices 0 and 2 belong to both faces. (0, 1, 0) and (0, 0, -1) add up to (0, 1, -1), about
  // (0, 0.71, -0.71) once normalised. Both triangles have the same area, so weighting by area
  // would give the same result.
  ExpectNear(shared.normals()[0], glm::normalize(glm::vec3(0, 1, -1)));
}

TEST(MeshTest, RefusesBlendShapesWithADuplicateNameOrTheWrongLength) {
  auto mesh = render_test::QuadWithShapes();
  EXPECT_EQ(mesh->AddBlendShape("Grow", std::vector<glm::vec3>(4)), -1);
  EXPECT_EQ(mesh->AddBlendShape("Short", std::vector<glm::vec3>(3)), -1);
  EXPECT_EQ(mesh->AddBlendShape("Tilt", std::vector<glm::vec3>(4), std::vector<glm::vec3>(2)), -1);
  // The quad starts with shapes 0 and 1. The refused attempts used up no index and did not reserve
  // the name "Tilt", so this one becomes 2.
  EXPECT_EQ(mesh->AddBlendShape("Tilt", std::vector<glm::vec3>(4)), 2);
  EXPECT_EQ(mesh->GetBlendShapeIndex("Bulge"), 1);
  EXPECT_EQ(mesh->GetBlendShapeIndex("Missing"), -1);
  EXPECT_EQ(mesh->GetBlendShapeName(7), "");
}

TEST(MeshTest, ShapeFromATargetMorphsNormalsToTheTargetsFaces) {
  auto quad = render_test::QuadWithShapes();
  // Lean the top edge back by 1 along +Z: the face now looks half up, half towards -Z.
  const std::vector<glm::vec3> target = {{0, 0, 0}, {0, 1, 1}, {1, 1, 1}, {1, 0, 0}};
  // The target lists final positions, whereas AddBlendShape takes offsets from the rest pose.
  const int index = quad->AddBlendShapeTarget("Tip", target);
  ASSERT_GE(index, 0);
  std::vector<float> weights(static_cast<size_t>(quad->blendShapeCount()), 0.0f);
  // Weights are percentages with one entry per shape, so 100 reaches the target exactly.
  weights[static_cast<size_t>(index)] = 100.0f;
  Mesh posed;
  quad->ApplyBlendShapes(weights, posed);
  for (size_t i = 0; i < 4; ++i) ExpectNear(posed.vertices()[i], target[i]);
  ExpectNear(posed.normals()[0], glm::normalize(glm::vec3(0, 1, -1)));
  // The result is a plain pose: its shapes are already applied and are not carried along.
  EXPECT_EQ(posed.blendShapeCount(), 0);
  EXPECT_EQ(posed.triangles(), quad->triangles());
}

TEST(MeshTest, EveryEditChangesTheVersion) {
  Mesh mesh;
  uint64_t last = mesh.version();
  // Remembers the version it just saw, so each call reports only on the edit made since the
  // previous call.
  auto changed = [&] {
    const bool moved = mesh.version() != last;
    last = mesh.version();
    return moved;
  };
  mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  EXPECT_TRUE(changed());
  ASSERT_TRUE(mesh.SetTriangles({0, 1, 2}));
  EXPECT_TRUE(changed());
  mesh.RecalculateNormals();
  EXPECT_TRUE(changed());
  mesh.AddBlendShape("a", std::vector<glm::vec3>(3));
  EXPECT_TRUE(changed());
  mesh.Clear();
  EXPECT_TRUE(changed());
  EXPECT_EQ(mesh.vertexCount(), 0);
}

}  // namespace
