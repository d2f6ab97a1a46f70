/*
 * Gives mesh colliders small hand-made meshes and probes them with rays, overlap spheres and
 * falling bodies. The expected distances follow from the mesh size, the object's scale and its
 * position. The tests also cover a mesh shared by several colliders, a mesh swapped for another,
 * and a malformed one that has to be reported and ignored by queries and steps.
 */
#include "engine/physics/mesh_collider.h"

#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::CollisionMesh;
using engine::Physics;

// A unit square in the XY plane (facing -Z with this winding), two triangles.
CollisionMesh Square() {
  CollisionMesh m;
  m.positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
  m.indices = {0, 1, 2, 0, 2, 3};
  return m;
}

// A closed unit cube around the origin.
CollisionMesh Cube() {
  CollisionMesh m;
  // The three low bits of i choose the side on x, y and z: i = 5 has bits 0 and 2 set and gives
  // (0.5, -0.5, 0.5).
  for (int i = 0; i < 8; ++i)
    m.positions.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
  const uint32_t faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
  // Each four-corner face a, b, c, d becomes the triangles a, b, c and a, c, d, which makes 12
  // triangles and 36 indices.
  for (const auto& f : faces)
    for (uint32_t i : {f[0], f[1], f[2], f[0], f[2], f[3]}) m.indices.push_back(i);
  return m;
}

TEST_F(PhysicsTest, RayHitsAScaledTurnedMeshFromEitherSide) {
  GameObject* o = Object("sign", {0, 0, 5});
  // A scale of 4 stretches the half width from 0.5 to 2, so a ray at x = 1.5 hits and one at x =
  // 2.5 misses.
  o->transform().SetLocalScale({4, 2, 1});
  o->transform().SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0)));
  o->AddComponent<engine::MeshCollider>()->SetMesh(Square());

  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1.5f, 0, 0}, {0, 0, 1}, hit));  // inside the stretched square
  EXPECT_EQ(hit.collider()->name(), "sign");
  // The tilt is about the X axis through the centre, so at y = 0 the surface stays at z = 5.
  EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
  const glm::vec3 facing = o->transform().forward();        // the square's normal
  EXPECT_NEAR(glm::dot(hit.normal, -facing), 1.0f, 1e-4f);  // turned towards the ray
  EXPECT_GE(hit.triangleIndex, 0);
  EXPECT_LE(hit.triangleIndex, 1);

  ASSERT_TRUE(Physics::Raycast({1.5f, 0, 10}, {0, 0, -1}, hit));
  EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
  EXPECT_NEAR(glm::dot(hit.normal, facing), 1.0f, 1e-4f);

  EXPECT_FALSE(Physics::Raycast({2.5f, 0, 0}, {0, 0, 1}, hit));  // past the stretched edge
  // The surface is 5 away, just beyond the 4.9 the ray may travel.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.9f));
}

TEST_F(PhysicsTest, MeshCollidersShareOneMeshAndTakeANewOne) {
  auto shared = std::make_shared<const CollisionMesh>(Cube());
  for (int i = 0; i < 3; ++i)
    Object("crate" + std::to_string(i), {3.0f * static_cast<float>(i), 0, 5})
        ->AddComponent<engine::MeshCollider>()
        ->SetMesh(shared);
  EXPECT_EQ(FirstHit({6, 0, 0}, {0, 0, 1}), "crate2");
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({3, 0, 0}, {0, 0, 1}, hit));
  // The crate's centre is 5 away and its near face half a unit closer.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);

  auto* crate = world.FindFirstObjectByType<engine::MeshCollider>();
  CollisionMesh bigger = Cube();
  for (glm::vec3& p : bigger.positions) p *= 3.0f;
  // Replaces the shared mesh on this crate. Half of the tripled cube is 1.5, so its near face
  // moves to 5 - 1.5 = 3.5.
  crate->SetMesh(std::move(bigger));
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
}

TEST_F(PhysicsTest, OverlapSphereTouchesAMeshBySurface) {
  GameObject* o = Object("crate", {0, 0, 0});
  o->transform().SetLocalScale(glm::vec3(2.0f));
  o->AddComponent<engine::MeshCollider>()->SetMesh(Cube());
  // The doubled cube ends at z = 1. A centre at 1.4 is 0.4 from the face and within the radius of
  // 0.5; at 1.6 the gap is 0.6.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 1.4f}, 0.5f).size(), 1u);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 1.6f}, 0.5f).size(), 0u);
  // The nearest edge runs through (1, 1), about 0.28 away, so a radius of 0.3 just reaches it.
  EXPECT_EQ(Physics::OverlapSphere({1.2f, 1.2f, 0}, 0.3f).size(), 1u);  // near an edge
}

TEST_F(PhysicsTest, MalformedMeshIsReportedAndTakesNoPart) {
  CollisionMesh broken = Square();
  // The mesh has four positions, so 17 points at none of them. It is the sixth entry, hence the
  // "index 5" looked for in the message.
  broken.indices.back() = 17;
  // The capture spans both SetMesh and the first query, so the message is caught whichever of them
  // prints it.
  testing::internal::CaptureStderr();
  Object("broken", {0, 0, 5})->AddComponent<engine::MeshCollider>()->SetMesh(std::move(broken));
  // Stands behind the broken mesh on the same line, so hitting it shows that the ray passed
  // through.
  Box("backstop", {0, 0, 9});
  EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "backstop");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("broken"), std::string::npos);
  EXPECT_NE(err.find("index 5"), std::string::npos);
  world.StepFrames(2);  // and the step does not trip over it
  EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "backstop");
}

TEST_F(PhysicsTest, ConvexMeshOnABodyFallsAndLandsOnAMesh) {
  GameObject* ground = Object("ground", {0, 0, 0});
  ground->transform().SetLocalScale({20, 1, 20});
  CollisionMesh floor;
  floor.positions = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}};
  floor.indices = {0, 1, 2, 0, 2, 3};
  ground->AddComponent<engine::MeshCollider>()->SetMesh(std::move(floor));

  GameObject* crate = Object("crate", {0, 3, 0});
  auto* mesh = crate->AddComponent<engine::MeshCollider>();
  mesh->SetMesh(Cube());
  mesh->convex = true;
  crate->AddComponent<engine::Rigidbody>();
  world.AdvanceSeconds(2.0f);
  // The cube is one unit high, so at rest on the floor at y = 0 its centre is at 0.5. Two seconds
  // are enough for it to fall and settle.
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace physics_test
