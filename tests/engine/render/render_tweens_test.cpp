/*
 * Checks tweens that drive a blend shape weight and material properties as the world steps. A
 * capture delta of 0.1 s fixes the frame length, so progress can be worked out from the number of
 * frames. The two kinds differ in lifetime: a renderer's tween ends with its object, while a
 * material's tween keeps the material alive.
 */
#include "engine/render/render_tweens.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"

namespace {

TEST(RenderTweensTest, BlendShapeWeightTweensAndDiesWithItsObject) {
  engine::World world;
  engine::Time::SetCaptureDeltaTime(0.1f);
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  ASSERT_TRUE(mesh->SetTriangles({0, 1, 2}));
  ASSERT_GE(mesh->AddBlendShape("grow", {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}, {}), 0);
  auto* object = world.CreateObject("part");
  auto* renderer = object->AddComponent<engine::SkinnedMeshRenderer>();
  renderer->sharedMesh = mesh;
  engine::DOBlendShapeWeight(*renderer, 0, 100.0f, 1.0f).SetEase(engine::Ease::Linear);
  world.StepFrames(5);
  // Five frames are half of the one-second tween, and linear easing makes that half of 100.
  EXPECT_NEAR(renderer->GetBlendShapeWeight(0), 50.0f, 1e-3f);
  EXPECT_TRUE(engine::Tweens::IsTweening(renderer));
  world.Destroy(object);
  world.Step();
  world.Step();
  // Only 0.7 s of the one-second tween has passed, so it ended because its object was destroyed,
  // not because it finished.
  EXPECT_EQ(engine::Tweens::PlayingCount(), 0);
}

TEST(RenderTweensTest, MaterialPropertyTweenKeepsTheMaterialAlive) {
  engine::World world;
  engine::Time::SetCaptureDeltaTime(0.1f);
  auto material = std::make_shared<engine::Material>("Liquid");
  material->SetFloat("_FillAmount", 0.0f);
  std::weak_ptr<engine::Material> watch = material;
  engine::DOFloat(material, "_FillAmount", 1.0f, 0.5f).SetEase(engine::Ease::Linear);
  engine::DOColor(material, "_TopColor", {1, 0, 0, 1}, 0.5f);
  // Drops the test's own reference. The weak pointer does not count as an owner, so from here on
  // only the tweens can keep the material alive.
  material.reset();
  world.StepFrames(2);
  ASSERT_FALSE(watch.expired());
  // 0.2 s of 0.5 s gives 0.4 with linear easing.
  EXPECT_NEAR(watch.lock()->GetFloat("_FillAmount"), 0.4f, 1e-4f);
  world.StepFrames(5);
  EXPECT_EQ(engine::Tweens::PlayingCount(), 0);
}

}  // namespace
