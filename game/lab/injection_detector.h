#pragma once
// The syringe's tip sensor. While the laboratory's input is in INJECTION it reads, every frame,
// the ray cast it scheduled the frame before on the physics workers (one frame of latency),
// tilts the needle toward the surface under the tip, highlights the body part under the tip
// (outside the tutorial), and stops the syringe's drip while the tip points at a part. On
// release it decides whether the injection may start and into which part. After an injection
// or an undo it goes back to its start pose.
//
// Only a collider whose object carries a part marker (BodyGetter) counts as a hit; anything
// else under the tip, or a collider destroyed since the cast, counts as nothing.
//
// The cast goes from the sensor along world +z (not the sensor's own forward), 10 units, on
// `_layerMask`, into one-element buffers allocated once. A cast still pending when the sensor is
// reset is dropped: it was aimed from where the syringe no longer is.

#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_batch.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/frame/batch_update.h"
#include "game/lab/tariur.h"

namespace game {

class InjectionController;
class InputManager;

struct InjectionDetectorFields {
  engine::Ref<Tariur> _tariur;                // the syringe body, whose drip the tip stops
  engine::Ref<engine::GameObject> injection;  // the needle that tilts toward the surface
  engine::LayerMask _layerMask{engine::LayerMask::kEverything};  // the body parts' layers
  float rotationSpeed = 8.0f;       // the needle's interpolation factor per second
  glm::vec3 defaultRotation{0.0f};  // the needle's rest orientation, world Euler
  engine::Ref<InjectionController> _injectionController;
  engine::Ref<engine::GameObject> _rotation;    // the needle's pivot, reset by ResUse
  glm::vec4 colorTo{1.0f, 0.55f, 0.55f, 1.0f};  // a part under the tip
  glm::vec4 colorFrom{1.0f};                    // a part no longer under the tip
  glm::vec3 startPosition{0.0f};                // the sensor's world start position
};

class InjectionDetector : public engine::Behaviour<InjectionDetector>,
                          public InjectionDetectorFields,
                          public IBatchUpdate {
 public:
  using Fields = InjectionDetectorFields;

  static constexpr float kCastDistance = 10.0f;
  static constexpr float kOutlineSeconds = 0.4f;

  // Out of line: the syringe drag and this sensor refer to each other, and the copy of the
  // designer fields needs the drag's full type.
  InjectionDetector();
  ~InjectionDetector() override;

  // Allocates the cast's buffers.
  void Awake() override;
  // Takes the singletons and the pivot's start rotation; registers with the batched update for
  // every frame.
  void Start() override;
  // Completes the pending cast, then frees the buffers.
  void OnDestroy() override;

  // The sensing of one frame (INJECTION only).
  void BatchUpdate() override;
  // The release test: true when the tip is on a part the injection may go into; then the
  // input mode is NONE, the drag holds the part and the hit is cleared.
  [[nodiscard]] bool isDetected();
  // Back to the start pose (ending a fly-up still under way); drops a pending cast.
  void ResUse();

  // The object of the collider under the tip, from the last cast read; null when none.
  [[nodiscard]] engine::GameObject* HitObject() const { return hitObject.Get(); }

 private:
  [[nodiscard]] static bool IsSet(const engine::Ref<engine::GameObject>& ref) {
    return ref.id().generation != 0;
  }
  void ScheduleCast();
  void TurnNeedle();
  void OnPartReached();
  void OnPartLeft();
  // The star panel shows what the drag's potion would give on `part`, book bonus included.
  void Predict(const engine::GameObject& part) const;
  // A part's colour toward colorTo (show) or colorFrom over `duration`; the renderer is enabled
  // first, and a colour already at the target starts no tween.
  void ShowOutline(engine::SkinnedMeshRenderer* renderer, float duration, bool show) const;
  // Outlines (or stops outlining) a body part that takes outlines; nothing for null.
  void OutlinePart(engine::GameObject* part, bool show) const;
  // Uncalled: the needle's bounce through a material's "_Strength".
  static void BounceMaterial(const std::shared_ptr<engine::Material>& material);

  engine::Ref<InputManager> _glasses;
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat lookOnLook{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Ref<engine::GameObject> lastObject;
  engine::Ref<engine::GameObject> hitObject;
  std::unique_ptr<engine::RaycastBatch> _raycast;  // the commands and hits, one each
  engine::JobHandle _jobHandle;
  bool castPending_ = false;  // a cast was scheduled and is still worth reading
};

}  // namespace game
