// The camera and lighting helpers in small scenes: obstacles hidden by the camera's volume, the
// light's direction fed to the shaders, the fixed local rotation and the walk's phase.

#include "game/presentation/camera_helpers.h"

#include <gtest/gtest.h>

#include "engine/anim/animator_controller.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/testing/harness.h"

namespace game {
namespace {

// Takes degrees because glm::angleAxis wants radians; the axis must have unit length.
glm::quat Turn(float degrees, const glm::vec3& axis) {
  return glm::angleAxis(glm::radians(degrees), axis);
}

TEST(ObstructionCameraTest, AnObstacleEnteringTheVolumeStopsBeingDrawnForGood) {
  engine::testing::Harness h;
  // The scene builder captures these by reference and fills them in, so they live in the test's
  // scope rather than in the lambda.
  engine::Ref<engine::GameObject> camera;
  engine::Ref<engine::MeshRenderer> wall, prop;
  h.world().AddScene("S", [&](engine::Scene&) {
    engine::World& w = h.world();
    camera = w.CreateObject("CameraVolume");
    camera->transform().SetPosition({0, 0, -10});
    // The volume is a trigger on a kinematic body: it reports overlaps without pushing anything,
    // and the test moves it by setting its transform.
    camera->AddComponent<engine::BoxCollider>()->isTrigger = true;
    camera->AddComponent<engine::Rigidbody>()->isKinematic = true;
    camera->AddComponent<ObstructionCamera>();
    // Wall and prop stand at the same place with the same components and differ only in their tag,
    // so a different result can come only from the tag.
    for (auto [name, tag, out] :
         {std::tuple{"Wall", "Obstacle", &wall}, std::tuple{"Prop", "Untagged", &prop}}) {
      engine::GameObject* o = w.CreateObject(name);
      o->SetTag(tag);
      o->AddComponent<engine::BoxCollider>();
      *out = o->AddComponent<engine::MeshRenderer>();
    }
  });
  h.Load("S");
  h.Frame(2);
  EXPECT_FALSE(wall->shadowsOnly);
  camera->transform().SetPosition({0, 0, 0});
  h.Frame(2);
  // shadowsOnly takes the wall out of the picture while its shadow stays.
  EXPECT_TRUE(wall->shadowsOnly);
  EXPECT_FALSE(prop->shadowsOnly) << "only what is tagged Obstacle";
  camera->transform().SetPosition({0, 0, -10});
  h.Frame(2);
  EXPECT_TRUE(wall->shadowsOnly) << "it stays hidden after leaving";
  // A second entry must leave the wall hidden; code that flipped the flag on entering would show
  // it again here.
  camera->transform().SetPosition({0, 0, 0});
  h.Frame(2);
  EXPECT_TRUE(wall->shadowsOnly);
}

TEST(LightDirectionTest, TheShadersSeeTheWayToTheLightInTheFrameItTurns) {
  engine::testing::Harness h;
  engine::Ref<engine::GameObject> sun;
  h.world().AddScene("S", [&](engine::Scene&) {
    sun = h.world().CreateObject("Sun");
    sun->AddComponent<LightDirection>()->intensitiy = 1.7f;
  });
  h.Load("S");
  h.Frame();
  // An unturned object faces +z, and the shader receives the opposite, the way back towards the
  // light. The w of 0 marks a direction, not a point.
  EXPECT_EQ(engine::Shader::GetGlobalVector("_LightDirectionVec"), glm::vec4(0, 0, -1, 0));
  EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_LightIntensity"), 1.7f);
  sun->transform().SetRotation(Turn(90.0f, {0, 1, 0}));  // forward becomes +x
  h.Frame();
  const glm::vec4 towards = engine::Shader::GetGlobalVector("_LightDirectionVec");
  // Forward is now +x, so the way to the light is (-1, 0, 0). The tolerance covers the rounding of
  // a 90 degree turn, whose cosine is not exactly zero in floats.
  EXPECT_NEAR(towards.x, -1.0f, 1e-5f);
  EXPECT_NEAR(towards.z, 0.0f, 1e-5f);
  EXPECT_EQ(towards.w, 0.0f);
}

// Turns its object in every update, as an animation or a follower would.
class Spinner : public engine::Behaviour<Spinner> {
 public:
  // The rotation is set, not accumulated, so each frame offers LookCamera the same 30 degrees to
  // undo.
  void Update() override { transform().SetLocalRotation(Turn(30.0f, {1, 0, 0})); }
};

TEST(LookCameraTest, TheObjectEndsEveryFrameTurnedOnlyWithItsParent) {
  engine::testing::Harness h;
  engine::Ref<engine::GameObject> child;
  h.world().AddScene("S", [&](engine::Scene&) {
    engine::GameObject* parent = h.world().CreateObject("Parent");
    parent->transform().SetRotation(Turn(45.0f, {0, 1, 0}));
    child = parent->AddChild("Label");
    child->AddComponent<Spinner>();
    child->AddComponent<LookCamera>();
  });
  h.Load("S");
  h.Frame();
  const glm::quat local = child->transform().localRotation();
  // The w of a unit quaternion is the cosine of half its angle, so 1 means no rotation. Had the
  // spinner's 30 degrees survived the frame, w would be about 0.966.
  EXPECT_NEAR(local.w, 1.0f, 1e-6f);
  const glm::quat world = child->transform().rotation();
  const glm::quat parent = Turn(45.0f, {0, 1, 0});
  // The dot product of two unit quaternions is 1 when they are the same rotation: with no local
  // turn left, the parent's 45 degrees are all that remains.
  EXPECT_NEAR(glm::dot(world, parent), 1.0f, 1e-5f);
}

TEST(ResetAnimationTest, WalkingRestartsOnLayerZeroAtTheOtherLayersPhase) {
  engine::testing::Harness h;
  engine::Ref<engine::Animator> animator;
  engine::Ref<ResetAnimation> reset;
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Idle", 1.0f, true);
  controller->AddState("Walking", 1.0f, true);
  const int upper = controller->AddLayer("Upper");
  controller->AddState("Wave", 1.0f, true, upper);
  h.world().AddScene("S", [&](engine::Scene&) {
    engine::GameObject* o = h.world().CreateObject("Walker");
    animator = o->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = controller;
    reset = o->AddComponent<ResetAnimation>();
  });
  h.Load("S");
  h.Frame();
  // 2.3 means two full loops plus 0.3 of the third. The assert stops the test if the state can't
  // be played, since there would be no phase to compare.
  ASSERT_TRUE(animator->Play("Wave", upper, 2.3f));
  // Called with no frame in between, so the upper layer still stands at exactly 2.3 when its phase
  // is read.
  reset->ResetAnimations();
  const engine::AnimatorStateInfo walk = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(walk.name, "Walking");
  // Only the fraction of the loop carries over: 2.3 on the upper layer becomes 0.3 on layer zero.
  EXPECT_NEAR(walk.normalizedTime, 0.3f, 1e-4f);
}

}  // namespace
}  // namespace game
