/*
 * Computes a camera's pose for the frame: follow, then aim, then noise. The first two move the
 * object's own transform, while noise goes only into the pose that brains read. Enabling takes an
 * activation number and joins the service's list; disabling leaves it.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_service.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// Distinct, seed-dependent phases per axis and octave, so channels never move in step.
uint32_t ChannelSeed(uint32_t seed, uint32_t channel, uint32_t octave) {
  // Unsigned arithmetic wraps, so large seeds are fine, and equal inputs give the same curve on
  // every run.
  return seed * 0x9e3779b1u + channel * 0x85ebca77u + octave * 0xc2b2ae3du + 1u;
}

float Channel(const std::vector<NoiseOctave>& octaves, float time, uint32_t seed,
              uint32_t channel) {
  float sum = 0.0f;
  for (size_t k = 0; k < octaves.size(); ++k)
    sum +=
        octaves[k].amplitude * GradientNoise(time * octaves[k].frequency,
                                             ChannelSeed(seed, channel, static_cast<uint32_t>(k)));
  return sum;
}

}  // namespace

bool VirtualCamera::isLive() const {
  const World* world = World::TryCurrent();
  const CameraService* service = world ? world->TryService<CameraService>() : nullptr;
  if (service == nullptr) return false;
  // During a blend only the incoming camera matches; the one being left is no longer active.
  for (const CameraBrain* brain : service->brains())
    if (brain->activeVirtualCamera() == this) return true;
  return false;
}

void VirtualCamera::UpdatePose(float seconds) {
  Transform& t = transform();
  if (const GameObject* target = follow.Get())
    t.SetPosition(target->transform().position() + followOffset);
  if (const GameObject* target = lookAt.Get()) {
    const glm::vec3 aim = target->transform().position() + lookAtOffset;
    // A camera sitting on its aim point has no direction to face, so it keeps its rotation.
    if (glm::length(aim - t.position()) > 1e-6f) t.LookAt(aim);
  }
  pose_.position = t.position();
  pose_.rotation = t.rotation();
  pose_.fieldOfView = fieldOfView;

  // Time is accumulated, so changing the gain alters the speed without a jump. It advances even
  // while the amplitude gain is 0.
  noiseTime_ += seconds * noise.frequencyGain;
  const NoiseProfile* profile = noise.profile.get();
  if (profile == nullptr || noise.amplitudeGain == 0.0f) return;
  glm::vec3 move(0.0f);
  glm::vec3 turn(0.0f);
  for (uint32_t axis = 0; axis < 3; ++axis) {
    // Channels 0 to 2 drive position and 3 to 5 rotation, so no two axes share a curve.
    move[static_cast<int>(axis)] = Channel(profile->position[axis], noiseTime_, noise.seed, axis);
    turn[static_cast<int>(axis)] =
        Channel(profile->rotation[axis], noiseTime_, noise.seed, axis + 3);
  }
  // The offset runs along the camera's axes before the noise turn, so this line must precede the
  // next.
  pose_.position += pose_.rotation * (move * noise.amplitudeGain);
  pose_.rotation = pose_.rotation * glm::quat(glm::radians(turn * noise.amplitudeGain));
}

float* VirtualCamera::FindAnimatableFloat(std::string_view property) {
  if (property == "noise.amplitudeGain") return &noise.amplitudeGain;
  if (property == "noise.frequencyGain") return &noise.frequencyGain;
  if (property == "fieldOfView") return &fieldOfView;
  return nullptr;
}

void VirtualCamera::OnEnable() {
  CameraService& service = World::Current().Service<CameraService>();
  activationOrder_ = service.NextActivation();
  service.Register(*this);
}

void VirtualCamera::OnDisable() {
  if (auto* service = World::Current().TryService<CameraService>()) service->Unregister(*this);
}

}  // namespace engine
