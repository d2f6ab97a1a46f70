/*
 * Checks a renderer that poses a shared mesh by blend shape weights. With no active weight it
 * draws the shared mesh itself; otherwise it draws a cached pose, which has to be rebuilt when a
 * weight or the shared mesh changes. BakeMesh writes the same pose into a mesh the caller owns.
 * The shared mesh is never altered, so several renderers can hold different weights for it.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "meshes.h"

using engine::GameObject;
using engine::Mesh;
using engine::SkinnedMeshRenderer;
using engine::World;

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class SkinnedMeshRendererTest : public ::testing::Test {
 protected:
  // Leaves the weights unset, so each part starts in the rest pose.
  SkinnedMeshRenderer* MakePart(GameObject* object) {
    auto* r = object->AddComponent<SkinnedMeshRenderer>();
    r->sharedMesh = quad;
    r->SetSharedMaterial(std::make_shared<engine::Material>());
    return r;
  }
  World world;
  std::shared_ptr<Mesh> quad = render_test::QuadWithShapes();
};

TEST_F(SkinnedMeshRendererTest, BakesBasePlusWeightedDeltas) {
  // Grow: vertex 0 +y. Bulge: vertex 0 +x, vertex 3 +2z.
  struct Case {
    float grow, bulge;
    glm::vec3 vertex0, vertex3;
  };
  // Offsets scale with weight / 100 and add up. At grow 50 and bulge 100, vertex 0 moves by half
  // of (0, 1, 0) plus all of (1, 0, 0), giving (1, 0.5, 0).
  const Case cases[] = {
      {0, 0, {0, 0, 0}, {1, 0, 0}},     {50, 0, {0, 0.5f, 0}, {1, 0, 0}},
      {100, 0, {0, 1, 0}, {1, 0, 0}},   {0, 50, {0.5f, 0, 0}, {1, 0, 1}},
      {0, 100, {1, 0, 0}, {1, 0, 2}},   {50, 100, {1, 0.5f, 0}, {1, 0, 2}},
      {100, 100, {1, 1, 0}, {1, 0, 2}},
  };
  auto* part = MakePart(world.CreateObject("part"));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "grow " << c.grow << " bulge " << c.bulge);
    // One part runs through all the cases, so a pose kept from the previous weights would fail the
    // next case.
    part->SetBlendShapeWeight(0, c.grow);
    part->SetBlendShapeWeight(1, c.bulge);
    Mesh baked;
    part->BakeMesh(baked);
    ASSERT_EQ(baked.vertexCount(), 4);
    ExpectNear(baked.vertices()[0], c.vertex0);
    ExpectNear(baked.vertices()[1], {0, 1, 0});  // no shape moves it
    ExpectNear(baked.vertices()[3], c.vertex3);
    EXPECT_EQ(baked.triangles(), quad->triangles());
    ExpectNear(part->drawnMesh()->vertices()[0], c.vertex0);  // the drawn pose agrees
  }
  // The shared asset never moves.
  ExpectNear(quad->vertices()[0], {0, 0, 0});
}

TEST_F(SkinnedMeshRendererTest, WeightsOnlyExistForTheMeshsShapes) {
  auto* part = MakePart(world.CreateObject("part"));
  part->SetBlendShapeWeight(5, 80);
  part->SetBlendShapeWeight(-1, 80);
  EXPECT_EQ(part->GetBlendShapeWeight(5), 0.0f);
  // Writes outside the mesh's shapes are ignored and must not grow the weight list either.
  EXPECT_TRUE(part->blendShapeWeights.empty());
  part->SetBlendShapeWeight(1, 30);
  // Setting shape 1 first leaves shape 0 at zero, although it never had a value.
  EXPECT_EQ(part->GetBlendShapeWeight(0), 0.0f);
  EXPECT_EQ(part->GetBlendShapeWeight(1), 30.0f);
}

TEST_F(SkinnedMeshRendererTest, DrawsTheSharedMeshUntilAWeightMovesAndFollowsMeshEdits) {
  auto* part = MakePart(world.CreateObject("part"));
  // Compares addresses, not content: with no weight in effect, no posed copy is used.
  EXPECT_EQ(part->drawnMesh(), quad.get());
  part->SetBlendShapeWeight(0, 100);
  const Mesh* posed = part->drawnMesh();
  ASSERT_NE(posed, quad.get());
  ExpectNear(posed->vertices()[0], {0, 1, 0});
  // Editing the shared mesh makes the cached pose stale.
  quad->SetVertices({{0, 0, 5}, {0, 1, 5}, {1, 1, 5}, {1, 0, 5}});
  EXPECT_EQ(quad->blendShapeCount(), 2);  // same vertex count: shapes kept
  // Asks for the drawn mesh again instead of reading the earlier pointer, because the pose behind
  // it predates the edit. The new base (0, 0, 5) plus Grow's full offset gives (0, 1, 5).
  ExpectNear(part->drawnMesh()->vertices()[0], {0, 1, 5});
  part->SetBlendShapeWeight(0, 0);
  // A weight of 0 counts as no weight, so the renderer returns to the shared mesh.
  EXPECT_EQ(part->drawnMesh(), quad.get());
}

TEST_F(SkinnedMeshRendererTest, BakedPartMatchesTheDrawnPartAtBodyScale) {
  // A body scaled to 0.34 holding a part: the bake is in the part's local space, unscaled, so
  // a collider scaled by the object's world scale (as the physics module does) lands on the
  // drawn vertices.
  GameObject* body = world.CreateObject("body");
  body->transform().SetLocalScale(glm::vec3(0.34f));
  GameObject* partObject = body->AddChild("part");
  partObject->transform().SetLocalPosition({0, 2, 0});
  auto* part = MakePart(partObject);
  part->SetBlendShapeWeight(0, 100);
  part->SetBlendShapeWeight(1, 50);

  Mesh baked;
  part->BakeMesh(baked);
  const glm::mat4 drawn = partObject->transform().localToWorldMatrix();
  const glm::vec3 scale = partObject->transform().lossyScale();
  ExpectNear(scale, glm::vec3(0.34f));
  for (int i = 0; i < baked.vertexCount(); ++i) {
    const glm::vec3 local = baked.vertices()[static_cast<size_t>(i)];
    ExpectNear(local, part->drawnMesh()->vertices()[static_cast<size_t>(i)]);
    const glm::vec3 seen = glm::vec3(drawn * glm::vec4(local, 1.0f));
    // Position plus scaled vertex is enough only because nothing here is rotated. For vertex 0 the
    // local point is (0.5, 1, 0) and the part sits at y = 2 * 0.34 = 0.68, so both ways give
    // (0.17, 1.02, 0).
    const glm::vec3 collider = partObject->transform().position() + local * scale;
    ExpectNear(collider, seen);
  }
  // The renderer's world box is the baked box at body scale.
  const engine::Bounds box = part->bounds();
  // Only the sizes are compared, so the part's offset inside the body plays no role.
  ExpectNear(box.size(), baked.bounds().size() * 0.34f);
}

TEST_F(SkinnedMeshRendererTest, InstantiateCopiesWeightsAndSharesTheMesh) {
  auto prefab = GameObject::CreateDetached("prefab");
  auto* original = MakePart(prefab.get());
  original->SetBlendShapeWeight(1, 70);
  GameObject* copy = world.Instantiate(*prefab);
  auto* copied = copy->GetComponent<SkinnedMeshRenderer>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->sharedMesh, quad);
  EXPECT_EQ(copied->GetBlendShapeWeight(1), 70.0f);
  EXPECT_EQ(copied->sharedMaterial(), original->sharedMaterial());
  copied->SetBlendShapeWeight(1, 10);
  // The weights are copied by value although the mesh and material are shared, so the two can be
  // posed independently.
  EXPECT_EQ(original->GetBlendShapeWeight(1), 70.0f);
}

TEST_F(SkinnedMeshRendererTest, BakeWithoutAMeshGivesAnEmptyMesh) {
  auto* part = world.CreateObject("part")->AddComponent<SkinnedMeshRenderer>();
  // Starts with four vertices to show that baking replaces the old content even when there is
  // nothing to bake.
  Mesh baked = *quad;
  part->BakeMesh(baked);
  EXPECT_EQ(baked.vertexCount(), 0);
  EXPECT_EQ(part->drawnMesh(), nullptr);
}

}  // namespace
