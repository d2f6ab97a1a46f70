/*
 * Drives a CameraBrain through whole world steps and checks which VirtualCamera it selects and
 * what the real camera then shows. The fixture builds the main camera with a one-second linear
 * blend, and Shot adds candidate cameras with a priority, position and field of view. Since the
 * brain acts during a step, a change to a shot shows up only after the next Step or StepFrames
 * call. The tests cover selection, blending, interrupted blends, and following and aiming.
 */
#include "engine/camera/camera_brain.h"

#include <gtest/gtest.h>

#include "engine/camera/virtual_camera.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

using engine::CameraBrain;
using engine::GameObject;
using engine::VirtualCamera;
using engine::World;

namespace {

class CameraRigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed frame time makes frame counts stand for exact blend times: 30 steps are half a
    // second, whatever the machine's speed.
    engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
    GameObject* main = world.CreateObject("Main Camera");
    camera = main->AddComponent<engine::Camera>();
    brain = main->AddComponent<CameraBrain>();
    brain->defaultBlend = {1.0f, engine::Ease::Linear};
  }
  VirtualCamera* Shot(const char* name, int priority, glm::vec3 position, float fov = 60.0f,
                      bool active = true) {
    GameObject* o = world.CreateObject(name);
    o->transform().SetPosition(position);
    auto* v = o->AddComponent<VirtualCamera>();
    v->priority = priority;
    v->fieldOfView = fov;
    o->SetActive(active);
    return v;
  }
  glm::vec3 Shown() const { return camera->transform().position(); }

  World world;
  engine::Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
};

// Which shot is live as shots are switched on and off (priority, then the latest activation).
TEST_F(CameraRigTest, TheLiveCameraIsTheHighestPriorityThenTheLatestActivated) {
  VirtualCamera* fight = Shot("Fight", 10, {0, 0, 0});
  VirtualCamera* start = Shot("Start", 20, {1, 0, 0}, 60.0f, false);
  VirtualCamera* close = Shot("Close", 10, {2, 0, 0}, 60.0f, false);
  struct Step {
    VirtualCamera* toggle;
    bool active;
    VirtualCamera* live;
  };
  // Each step builds on the state left by the earlier ones, so the order matters. When start goes
  // off, close wins because it has been active since the second step and fight is already off.
  const Step steps[] = {
      {nullptr, false, fight},  // alone
      {close, true, close},     // same priority, activated later
      {start, true, start},     // higher priority
      {fight, false, start},   {start, false, close},
      {fight, true, fight},  // re-activation makes it the latest
      {close, false, fight},   {fight, false, nullptr},
  };
  int i = 0;
  for (const Step& s : steps) {
    if (s.toggle) s.toggle->gameObject().SetActive(s.active);
    world.Step();
    EXPECT_EQ(brain->activeVirtualCamera(), s.live) << "step " << i;
    if (s.live) {
      EXPECT_TRUE(s.live->isLive()) << "step " << i;
    }
    ++i;
  }
  fight->gameObject().SetActive(true);
  start->gameObject().SetActive(true);
  world.Step();
  start->priority = 5;  // priorities are read every frame
  world.Step();
  EXPECT_EQ(brain->activeVirtualCamera(), fight);
  // The flag drops in the very step that switches shots, even though the default blend lasts a
  // second.
  EXPECT_FALSE(start->isLive());
}

TEST_F(CameraRigTest, TheFirstShotCutsAndASwitchBlendsWithTheEase) {
  VirtualCamera* fight = Shot("Fight", 10, {0, 0, 0}, 40.0f);
  world.Step();
  EXPECT_EQ(Shown(), glm::vec3(0.0f));
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
  EXPECT_FALSE(brain->isBlending());

  int activations = 0;
  // Subscribed after the first step, so the initial cut to fight is not counted and the one
  // expected call is the switch to Start.
  brain->cameraActivated.Subscribe([&](VirtualCamera* in, VirtualCamera* out) {
    EXPECT_EQ(out, fight);
    EXPECT_EQ(in->name(), "Start");
    ++activations;
  });
  Shot("Start", 20, {10, 0, 0}, 80.0f);
  // The step that notices the switch already advances the blend by 1/60 s. If it did not, x would
  // be 10 * 29 / 60 = 4.83 here instead of 5.
  world.StepFrames(30);  // half of the 1 s linear blend
  EXPECT_TRUE(brain->isBlending());
  EXPECT_NEAR(Shown().x, 5.0f, 1e-3f);
  EXPECT_NEAR(camera->fieldOfView, 60.0f, 1e-2f);
  world.StepFrames(30);
  EXPECT_FALSE(brain->isBlending());
  EXPECT_NEAR(Shown().x, 10.0f, 1e-5f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 80.0f);
  EXPECT_EQ(activations, 1);
}

TEST_F(CameraRigTest, EasesShapeTheBlendAndZeroTimeCuts) {
  struct Case {
    engine::Ease ease;
    float time;
    float xAfterQuarter;  // of 1 s, the shot 8 units away
  };
  const Case cases[] = {
      {engine::Ease::Linear, 1.0f, 2.0f},
      {engine::Ease::InOutSine, 1.0f, 8.0f * engine::EvaluateEase(engine::Ease::InOutSine, 0.25f)},
      {engine::Ease::InQuad, 1.0f, 0.5f},
      {engine::Ease::Linear, 0.0f, 8.0f},  // a cut
  };
  for (const Case& c : cases) {
    World w;
    engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
    GameObject* main = w.CreateObject("Main Camera");
    auto* b = main->AddComponent<CameraBrain>();
    b->defaultBlend = {c.time, c.ease};
    w.CreateObject("A")->AddComponent<VirtualCamera>();
    // A has to go live before B exists; otherwise B would be the first shot and cut whatever the
    // blend time. Both keep the default priority, so B then wins as the later activation.
    w.Step();
    GameObject* far = w.CreateObject("B");
    far->transform().SetPosition({8, 0, 0});
    far->AddComponent<VirtualCamera>();
    // Fifteen frames are 0.25 s, so InQuad gives 0.25 * 0.25 * 8 = 0.5, while a blend time of zero
    // is already at 8.
    w.StepFrames(15);
    EXPECT_NEAR(main->transform().position().x, c.xAfterQuarter, 1e-3f);
  }
}

TEST_F(CameraRigTest, ASwitchDuringABlendContinuesFromWhatIsShown) {
  Shot("Fight", 10, {0, 0, 0});
  world.Step();
  VirtualCamera* start = Shot("Start", 20, {10, 0, 0});
  world.StepFrames(30);
  const float before = Shown().x;  // about 5
  start->gameObject().SetActive(false);
  Shot("Close", 30, {0, 10, 0});
  // The new blend starts from the displayed x of about 5, with its source shot already switched
  // off, and one frame moves it by only about 0.08. Starting from Start's own position would jump
  // to nearly 10.
  world.Step();
  EXPECT_NEAR(Shown().x, before, 0.2f);  // no jump
  // With the step above this makes 60 frames, the full second counted from the second switch.
  world.StepFrames(59);
  EXPECT_NEAR(Shown().x, 0.0f, 1e-4f);
  EXPECT_NEAR(Shown().y, 10.0f, 1e-4f);
}

TEST_F(CameraRigTest, AShotFollowsAndAimsAtItsTargets) {
  GameObject* fighter = world.CreateObject("Fighter");
  fighter->transform().SetPosition({3, 0, 5});
  VirtualCamera* shot = Shot("Fight", 10, {0, 0, 0});
  shot->follow = fighter;
  shot->followOffset = {0, 2, -6};
  shot->lookAt = fighter;
  shot->lookAtOffset = {0, 1, 0};
  // The first shot cuts, so one step is enough to reach the fighter plus the offset: (3, 0, 5) +
  // (0, 2, -6) = (3, 2, -1). This replaces the position given to Shot.
  world.Step();
  EXPECT_NEAR(glm::length(Shown() - glm::vec3(3, 2, -1)), 0.0f, 1e-5f);
  const glm::vec3 aim = glm::normalize(glm::vec3(3, 1, 5) - glm::vec3(3, 2, -1));
  EXPECT_NEAR(glm::dot(camera->transform().forward(), aim), 1.0f, 1e-5f);
  fighter->transform().SetPosition({4, 0, 5});  // moved by a late update, say
  // The same shot stays live, so no blend runs and the camera catches up with its target within a
  // single step.
  world.Step();
  EXPECT_NEAR(Shown().x, 4.0f, 1e-5f);
  EXPECT_NEAR(shot->transform().position().x, 4.0f, 1e-5f);  // the shot's object moves too
}

}  // namespace
