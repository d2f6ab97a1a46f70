#include "engine/camera/camera_brain.h"

#include <algorithm>

#include "engine/camera/camera_service.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace engine {

namespace {

CameraPose Blend(const CameraPose& a, const CameraPose& b, float t) {
  CameraPose out;
  out.position = glm::mix(a.position, b.position, t);
  out.rotation = glm::slerp(a.rotation, b.rotation, t);
  out.fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t;
  return out;
}

}  // namespace

float CameraBrain::blendProgress() const {
  if (!blending_ || duration_ <= 0.0f) return 1.0f;
  return std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
}

void CameraBrain::UpdateCamera(float scaledDelta, float unscaledDelta) {
  VirtualCamera* next = World::Current().Service<CameraService>().Live();
  VirtualCamera* outgoing = live_.Get();
  if (next != outgoing) {
    // Blend from what is on screen: the outgoing camera itself while it lives (it may still
    // move), or the frozen pose of an interrupted blend.
    const bool blend = shown_ && outgoing != nullptr && next != nullptr && defaultBlend.time > 0.0f;
    if (blend) {
      fromPose_ = blending_ ? pose_ : outgoing->pose();
      from_ = blending_ ? nullptr : outgoing;
      elapsed_ = 0.0f;
      duration_ = defaultBlend.time;
    }
    blending_ = blend;
    live_ = next;
    cameraActivated.Raise(next, outgoing);
  }
  VirtualCamera* shown = live_.Get();
  if (shown == nullptr) return;
  pose_ = shown->pose();
  if (blending_) {
    elapsed_ += ignoreTimeScale ? unscaledDelta : scaledDelta;
    const float t = blendProgress();
    if (const VirtualCamera* from = from_.Get()) fromPose_ = from->pose();
    // Frame deltas are rounded: a blend that is due to end this frame ends.
    if (t >= 1.0f - 1e-5f)
      blending_ = false;
    else
      pose_ = Blend(fromPose_, pose_, EvaluateEase(defaultBlend.ease, t));
  }
  transform().SetPositionAndRotation(pose_.position, pose_.rotation);
  if (auto* camera = gameObject().GetComponent<Camera>()) camera->fieldOfView = pose_.fieldOfView;
  shown_ = true;
}

void CameraBrain::OnEnable() {
  World::Current().Service<CameraService>().Register(*this);
}

void CameraBrain::OnDisable() {
  if (auto* service = World::Current().TryService<CameraService>()) service->Unregister(*this);
}

}  // namespace engine
