/*
 * Keeps the virtual cameras and brains that have registered themselves, and steps them from a
 * late-update hook held for the service's lifetime. All poses are updated before a brain runs, so
 * brains read this frame's poses. Both lists hold plain pointers and own nothing, so a component
 * has to unregister before it dies.
 */
#include "engine/camera/camera_service.h"

#include <algorithm>

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/time/time.h"

namespace engine {

CameraService::CameraService(World& world) : world_(&world) {
  hook_ = world.AddStageHook(FrameStage::LateUpdate, [this] { Step(); });
}

CameraService::~CameraService() {
  world_->RemoveStageHook(hook_);
}

void CameraService::Register(VirtualCamera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end())
    cameras_.push_back(&camera);
}

void CameraService::Unregister(VirtualCamera& camera) {
  std::erase(cameras_, &camera);
}

void CameraService::Register(CameraBrain& brain) {
  if (std::find(brains_.begin(), brains_.end(), &brain) == brains_.end()) brains_.push_back(&brain);
}

void CameraService::Unregister(CameraBrain& brain) {
  std::erase(brains_, &brain);
}

VirtualCamera* CameraService::Live() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* c : cameras_) {
    if (!c->isActiveAndEnabled()) continue;
    // Activation order only breaks ties: with priorities 10, 10, 5 and orders 1, 4, 9 the second
    // camera wins.
    if (best == nullptr || c->priority > best->priority ||
        (c->priority == best->priority && c->activationOrder() > best->activationOrder()))
      best = c;
  }
  return best;
}

void CameraService::Step() {
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  // Snapshots: event handlers of the brains may switch cameras on and off.
  const std::vector<Ref<VirtualCamera>> cameras(cameras_.begin(), cameras_.end());
  for (const Ref<VirtualCamera>& c : cameras)
    if (VirtualCamera* camera = c.Get(); camera && camera->isActiveAndEnabled())
      camera->UpdatePose(scaled);
  const std::vector<Ref<CameraBrain>> brains(brains_.begin(), brains_.end());
  // State is tested at the moment of use, since a brain handled earlier in this loop may have
  // disabled or destroyed a later one.
  for (const Ref<CameraBrain>& b : brains)
    if (CameraBrain* brain = b.Get(); brain && brain->isActiveAndEnabled())
      brain->UpdateCamera(scaled, unscaled);
}

}  // namespace engine
