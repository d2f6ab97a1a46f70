#pragma once
// CameraBrain: sits on the real Camera and shows the live VirtualCamera (see
// virtual_camera.h). When the live virtual camera changes, the brain blends from what it
// showed to the new one over the default blend's time with its ease (position and field of
// view interpolated, rotation spherically); the first camera, and a blend time of 0, cut. A
// switch in the middle of a blend blends on from the pose shown at that moment. The brain
// writes its camera's transform and field of view once a frame, after the late updates.

#include <cstdint>

#include "engine/camera/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace engine {

struct CameraBlendDefinition {
  float time = 2.0f;  // seconds; 0 cuts
  Ease ease = Ease::InOutSine;
};

struct CameraBrainFields {
  CameraBlendDefinition defaultBlend;
  bool ignoreTimeScale = false;  // blend in unscaled time
};

class CameraBrain : public Behaviour<CameraBrain>, public CameraBrainFields {
 public:
  using Fields = CameraBrainFields;

  // The live virtual camera, null when none is enabled.
  [[nodiscard]] VirtualCamera* activeVirtualCamera() const { return live_.Get(); }
  [[nodiscard]] bool isBlending() const { return blending_; }
  // 0..1 through the current blend (before the ease); 1 when not blending.
  [[nodiscard]] float blendProgress() const;
  // What the camera shows: the live pose or the blend.
  [[nodiscard]] const CameraPose& pose() const { return pose_; }

  // Raised when the live camera changes: (incoming, outgoing), either may be null.
  Event<VirtualCamera*, VirtualCamera*> cameraActivated;

  // Picks the live camera, moves the blend on by the frame's delta and writes the camera; the
  // camera stage calls it.
  void UpdateCamera(float scaledDelta, float unscaledDelta);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<VirtualCamera> live_;
  Ref<VirtualCamera> from_;  // the outgoing camera, followed while it lives
  CameraPose fromPose_;      // where the blend started, when from_ is gone or was a blend
  CameraPose pose_;
  float elapsed_ = 0.0f;
  float duration_ = 0.0f;
  bool blending_ = false;
  bool shown_ = false;  // the brain has written a pose
};

}  // namespace engine
