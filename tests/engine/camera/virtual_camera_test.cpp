/*
 * Steps a world at a fixed frame time and checks the poses a virtual camera reports under
 * different noise settings. Three tests go through Record, which builds a fresh world per call, so
 * two recordings differ only in the noise passed in and can be compared index by index. The last
 * test builds its own world, where an animator curve writes the amplitude gain the camera reads.
 */
#include "engine/camera/virtual_camera.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/camera/camera_brain.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

using engine::CameraPose;
using engine::GameObject;
using engine::NoiseProfile;
using engine::VirtualCamera;
using engine::World;

namespace {

// One shot with noise, stepped for `frames`; the poses it took, frame by frame.
std::vector<CameraPose> Record(const engine::CameraNoise& noise, int frames) {
  World world;
  // Equal frame times put index i at the same moment in every recording, which the comparisons
  // between recordings rely on.
  engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
  world.CreateObject("Main Camera")->AddComponent<engine::CameraBrain>();
  GameObject* o = world.CreateObject("Fight");
  o->transform().SetPosition({1, 2, 3});
  o->transform().SetEulerAngles({10, 20, 0});
  auto* shot = o->AddComponent<VirtualCamera>();
  shot->noise = noise;
  std::vector<CameraPose> poses;
  for (int i = 0; i < frames; ++i) {
    world.Step();
    // Read after the step, so entry i is the pose after i + 1 frames.
    poses.push_back(shot->pose());
  }
  return poses;
}

float Distance(const CameraPose& a, const CameraPose& b) {
  // A quaternion and its negation are the same rotation, hence the absolute value of the dot
  // product; equal poses give 0.
  return glm::length(a.position - b.position) + (1.0f - std::abs(glm::dot(a.rotation, b.rotation)));
}

const auto kShake = std::make_shared<const NoiseProfile>(NoiseProfile::Shake());

TEST(VirtualCameraNoiseTest, AmplitudeGainZeroLeavesThePoseExactlyStill) {
  const std::vector<CameraPose> still = Record({nullptr, 1.0f, 1.0f, 0}, 60);
  const std::vector<CameraPose> muted = Record({kShake, 0.0f, 1.0f, 0}, 60);
  for (size_t i = 0; i < still.size(); ++i) {
    EXPECT_EQ(muted[i].position, still[i].position);
    EXPECT_EQ(muted[i].rotation, still[i].rotation);
  }
}

TEST(VirtualCameraNoiseTest, TheShakeIsBoundedAndDeterministicForASeed) {
  const std::vector<CameraPose> still = Record({nullptr, 1.0f, 1.0f, 0}, 120);
  const std::vector<CameraPose> a = Record({kShake, 0.5f, 1.0f, 42}, 120);
  const std::vector<CameraPose> again = Record({kShake, 0.5f, 1.0f, 42}, 120);
  const std::vector<CameraPose> other = Record({kShake, 0.5f, 1.0f, 43}, 120);
  float largest = 0.0f;
  int differs = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, again[i].position);
    EXPECT_EQ(a[i].rotation, again[i].rotation);
    // Measured against the noiseless pose of the same frame, so only the shake's own offset
    // counts.
    largest = std::max(largest, glm::length(a[i].position - still[i].position));
    if (Distance(a[i], other[i]) > 1e-6f) ++differs;
  }
  // Position octaves of the profile sum to 0.08 per axis at gain 1; at gain 0.5 the offset
  // stays within half of that on each of three axes.
  EXPECT_GT(largest, 0.005f);
  // With 0.04 on each axis the farthest corner is 0.04 * 1.732, about 0.069; the extra 1e-5
  // absorbs rounding.
  EXPECT_LE(largest, 0.04f * std::sqrt(3.0f) + 1e-5f);
  EXPECT_GT(differs, 100);
}

TEST(VirtualCameraNoiseTest, FrequencyGainRunsTheShakeFasterOrFreezesIt) {
  const std::vector<CameraPose> normal = Record({kShake, 1.0f, 1.0f, 5}, 120);
  // Entry i has run i + 1 frames at double speed, as much noise time as 2i + 2 normal frames,
  // which is entry 2i + 1. The last pair is 59 and 119, hence 60 frames against 120.
  const std::vector<CameraPose> doubled = Record({kShake, 1.0f, 2.0f, 5}, 60);
  for (size_t i = 0; i < doubled.size(); ++i)  // frame i at double speed = frame 2i + 1
    EXPECT_NEAR(Distance(doubled[i], normal[2 * i + 1]), 0.0f, 1e-4f) << i;
  // A frozen shake may still hold a constant offset, so the poses are compared with the first one
  // and not with a still camera.
  const std::vector<CameraPose> frozen = Record({kShake, 1.0f, 0.0f, 5}, 30);
  for (const CameraPose& p : frozen) EXPECT_EQ(p.position, frozen.front().position);
}

// The fight's camera-shake animator: a "Shake" state whose clip drives the noise gain of the
// virtual camera on its object; the finishing move switches it off and zeroes the gains.
TEST(VirtualCameraNoiseTest, AShakeClipDrivesTheAmplitudeGain) {
  World world;
  engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
  GameObject* shakeObject = world.CreateObject("Shake");
  auto* shot = shakeObject->AddComponent<VirtualCamera>();
  shot->noise = {kShake, 0.0f, 1.0f, 0};
  auto shake = std::make_shared<engine::Clip>("shake", 1.0f, false);
  shake->AddFloatCurve("", "noise.amplitudeGain", {{0.0f, 0.0f}, {0.5f, 2.0f}, {1.0f, 0.0f}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Idle", 1.0f, true);
  controller->AddState("Shake", shake);
  auto* animator = shakeObject->AddComponent<engine::Animator>();
  animator->runtimeAnimatorController = controller;
  world.StepFrames(5);
  EXPECT_FLOAT_EQ(shot->noise.amplitudeGain, 0.0f);
  animator->Play("Shake");
  // 15 frames are 0.25 s, halfway up the rise from 0 to 2, so the gain reads 1.
  world.StepFrames(15);
  EXPECT_NEAR(shot->noise.amplitudeGain, 1.0f, 1e-4f);
  // The animator goes off before the gains are zeroed, or the clip could write its curve over them
  // in the next frames.
  animator->SetEnabled(false);
  shot->noise.amplitudeGain = 0.0f;
  shot->noise.frequencyGain = 0.0f;
  world.StepFrames(10);
  EXPECT_FLOAT_EQ(shot->noise.amplitudeGain, 0.0f);
  EXPECT_EQ(shot->pose().position, shakeObject->transform().position());
}

}  // namespace
