#pragma once
// VirtualCamera: one way to look at the scene (a shot). The CameraBrain on the real camera
// shows the live virtual camera: among those enabled on active objects, the one of highest
// priority, ties going to the one activated most recently. Switching a shot on is activating
// its object (or raising its priority); the brain blends to it.
//
// Each frame (late in the frame, after the late updates, see CameraService) an enabled
// virtual camera places its own object at the follow target plus followOffset (world space),
// turns it towards the look-at target plus lookAtOffset, and adds its noise on top into its
// pose (never into its transform, so the shake does not accumulate).
//
// Noise: the profile's octaves, amplitudes times amplitudeGain, time running at frequencyGain
// (gain 0 freezes the shake, amplitude gain 0 removes it exactly). The seed picks the curve.
// Clips may key "noise.amplitudeGain", "noise.frequencyGain" and "fieldOfView" (a camera-shake
// animator does).

#include <cstdint>
#include <memory>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animatable.h"
#include "engine/camera/noise.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

class GameObject;

struct CameraPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float fieldOfView = 60.0f;  // vertical, degrees
};

struct CameraNoise {
  std::shared_ptr<const NoiseProfile> profile;  // null: no noise
  float amplitudeGain = 1.0f;
  float frequencyGain = 1.0f;
  uint32_t seed = 0;
};

struct VirtualCameraFields {
  int priority = 10;
  Ref<GameObject> follow;  // null: the camera stays where its object is
  glm::vec3 followOffset{0.0f};
  Ref<GameObject> lookAt;  // null: the camera keeps its object's rotation
  glm::vec3 lookAtOffset{0.0f};
  float fieldOfView = 60.0f;
  CameraNoise noise;
};

class VirtualCamera : public Behaviour<VirtualCamera>,
                      public VirtualCameraFields,
                      public AnimatableProperties {
 public:
  using Fields = VirtualCameraFields;

  // The pose of the last update, noise included.
  [[nodiscard]] const CameraPose& pose() const { return pose_; }
  // Shown (or being blended to) by a camera brain.
  [[nodiscard]] bool isLive() const;
  // Orders activation: a later activation has a larger number.
  [[nodiscard]] uint64_t activationOrder() const { return activationOrder_; }

  // Follows, aims and advances the noise by `seconds`; the camera stage calls it.
  void UpdatePose(float seconds);

  [[nodiscard]] float* FindAnimatableFloat(std::string_view property) override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  CameraPose pose_;
  float noiseTime_ = 0.0f;
  uint64_t activationOrder_ = 0;
};

}  // namespace engine
