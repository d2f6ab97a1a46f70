/*
 * Builds small meshes with FightMeshBuilder and checks their winding, bounds, colours and normals.
 */
#include "game/art/fight_meshes.h"

#include <gtest/gtest.h>

namespace {

// Every face of a convex piece turns away from the piece's inside point.
void ExpectOutward(const engine::Mesh& mesh, const glm::vec3& inside) {
  const auto& v = mesh.vertices();
  const auto& t = mesh.triangles();
  ASSERT_EQ(t.size() % 3, 0u);
  for (size_t i = 0; i < t.size(); i += 3) {
    const glm::vec3 a = v[t[i]];
    const glm::vec3 b = v[t[i + 1]];
    const glm::vec3 c = v[t[i + 2]];
    // The cross product follows the vertex order, so a triangle wound the wrong way gives a
    // negative dot product, and one without area gives zero; both fail.
    const glm::vec3 normal = glm::cross(b - a, c - a);
    const glm::vec3 centroid = (a + b + c) / 3.0f;
    EXPECT_GT(glm::dot(normal, centroid - inside), 0.0f) << "triangle " << i / 3;
  }
}

TEST(FightMeshBuilderTest, BoxesAndConesAreClosedOutwardShells) {
  const auto box = game::art::FightMeshBuilder()
                       .Box({1.0f, 2.0f, 3.0f}, {0.5f, 1.0f, 2.0f}, glm::vec4(1.0f))
                       .Build("box");
  // Six faces of two triangles with three indices each make 36.
  EXPECT_EQ(box->triangles().size(), 36u);
  ExpectOutward(*box, {1.0f, 2.0f, 3.0f});
  // The second argument of Box is a half size: 1 - 0.5, 2 - 1 and 3 - 2 give the minimum corner.
  EXPECT_EQ(box->bounds().min(), glm::vec3(0.5f, 1.0f, 1.0f));

  const auto cone =
      game::art::FightMeshBuilder().Cone({0, 0, 0}, 1.0f, 2.0f, glm::vec4(1.0f), 6).Build("cone");
  ExpectOutward(*cone, {0.0f, 0.5f, 0.0f});
  const auto frustum = game::art::FightMeshBuilder()
                           .Cone({0, 0, 0}, 1.0f, 2.0f, glm::vec4(1.0f), 5, 0.5f)
                           .Build("frustum");
  ExpectOutward(*frustum, {0.0f, 1.0f, 0.0f});
}

TEST(FightMeshBuilderTest, EachFaceKeepsItsColourAndAFlatNormal) {
  const glm::vec4 red{1, 0, 0, 1};
  const auto quad = game::art::FightMeshBuilder().Quad(0.5f, {-1, -1}, {1, 1}, red).Build("quad");
  // Two triangles with three vertices of their own: no corner is shared, so neighbouring faces
  // need not blend colours or normals.
  ASSERT_EQ(quad->colors().size(), 6u);
  for (const glm::vec4& c : quad->colors()) EXPECT_EQ(c, red);
  for (const glm::vec3& n : quad->normals()) EXPECT_NEAR(n.y, 1.0f, 1e-5f);
}

}  // namespace
