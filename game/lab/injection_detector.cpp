/*
 * Senses what lies under the syringe's tip and turns it into feedback, and into a yes or no when
 * the drag is released. BatchUpdate drives a loop: finish the last cast, read its hit, update
 * hitObject and the needle's target, then schedule the next cast. Changes of hitObject lead to
 * OnPartReached or OnPartLeft, which use lastObject to react once per part instead of once per
 * frame. isDetected consumes the hit that loop left behind, and ResUse prepares the sensor for the
 * next syringe. The job handle has to be completed before the cast's buffers are read, rewritten
 * or freed.
 */
#include "game/lab/injection_detector.h"

#include <algorithm>

#include <glm/gtx/quaternion.hpp>

#include "engine/physics/collider.h"
#include "engine/render/render_tweens.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "game/body/body_getter.h"
#include "game/body/material_changer.h"
#include "game/frame/game_controller.h"
#include "game/frame/update_manager.h"
#include "game/lab/injection_controller.h"
#include "game/lab/input_manager.h"
#include "game/lab/introduction.h"
#include "game/lab/player.h"
#include "game/lab/status_system.h"
#include "game/lab/tariur.h"

namespace game {

InjectionDetector::InjectionDetector() = default;
InjectionDetector::~InjectionDetector() = default;

void InjectionDetector::Awake() {
  _raycast = std::make_unique<engine::RaycastBatch>(1);
}

void InjectionDetector::Start() {
  _glasses = InputManager::Instance();
  // ResUse puts this rotation back, so it has to be taken before anything turns the pivot.
  if (engine::GameObject* pivot = _rotation.Get()) rotation = pivot->transform().localRotation();
  if (UpdateManager* updates = UpdateManager::Instance())
    updates->RegisterSlicedUpdate(this, UpdateManager::UpdateMode::Always);
}

void InjectionDetector::OnDestroy() {
  // The workers may still be using the buffers; freeing them before the job ends would leave it
  // writing to released memory.
  _jobHandle.Complete();
  _raycast.reset();
}

void InjectionDetector::BatchUpdate() {
  if (InputManager::Type() != InputType::INJECTION || _raycast == nullptr) return;

  _jobHandle.Complete();
  // Without a pending cast the buffer still holds an older result, so an empty hit is used in its
  // place.
  const engine::RaycastHitData hit = castPending_ ? _raycast->hits()[0] : engine::RaycastHitData{};
  castPending_ = false;
  engine::Collider* collider = hit.distance > 0.0f ? hit.collider() : nullptr;
  if (collider != nullptr && collider->gameObject().GetComponent<BodyGetter>() == nullptr)
    collider = nullptr;

  // The rest pose is the target unless a part is hit below, so the needle swings back by itself
  // once the tip leaves a part.
  lookOnLook = glm::quat(glm::radians(defaultRotation));
  if (collider != nullptr) {
    // The shortest turn that carries the needle's up axis onto the surface normal: a normal of (0,
    // 0, -1) gives a quarter turn about x, and (0, 1, 0) gives no turn.
    lookOnLook = glm::rotation(glm::vec3(0, 1, 0), glm::normalize(hit.normal));
    hitObject = &collider->gameObject();
    // The tutorial neither highlights nor predicts: only hitObject and the needle follow.
    if (GameController::Level() != 0 && hitObject != lastObject) OnPartReached();
  } else if (IsSet(hitObject)) {
    // IsSet looks at the stored id, not at the live object, so a part destroyed under the tip
    // still gets its leave step.
    OnPartLeft();
  }

  TurnNeedle();
  ScheduleCast();
}

// Also handles a slide straight from one part to another: the old part loses its outline before
// lastObject moves on, with no OnPartLeft in between.
void InjectionDetector::OnPartReached() {
  OutlinePart(lastObject.Get(), false);
  lastObject = hitObject;
  engine::GameObject* part = lastObject.Get();
  OutlinePart(part, true);
  Predict(*part);
  if (Tariur* t = _tariur.Get()) t->StopParticle();
}

void InjectionDetector::Predict(const engine::GameObject& part) const {
  StatusSystem* panel = StatusSystem::Instance();
  const GameController* frame = GameController::Instance();
  const BodyGetter* marker = part.GetComponent<BodyGetter>();
  const InjectionController* drag = _injectionController.Get();
  if (panel == nullptr || frame == nullptr || marker == nullptr || drag == nullptr) return;
  // The drag's mutation picks the data set and the marker's body type picks the part within it.
  const BodyPartsData* record = frame->_MutationsData[static_cast<size_t>(
      Index(drag->GetMutation()))]._Parts[static_cast<size_t>(Index(marker->GetBodyType()))].Get();
  if (record == nullptr) return;
  panel->Predict(Player::PartValue(record->bodyType), record->bodyType.type);
}

void InjectionDetector::OnPartLeft() {
  if (GameController::Level() != 0) {
    OutlinePart(hitObject.Get(), false);
    if (StatusSystem* panel = StatusSystem::Instance()) panel->HidePredict();
  }
  if (Tariur* t = _tariur.Get()) t->StartPartilce();
  // Clearing both makes a return to the same part count as newly reached.
  lastObject = nullptr;
  hitObject = nullptr;
}

void InjectionDetector::OutlinePart(engine::GameObject* part, bool show) const {
  if (part != nullptr && part->GetComponent<MaterialChanger>() != nullptr)
    ShowOutline(part->GetComponent<engine::SkinnedMeshRenderer>(), kOutlineSeconds, show);
}

void InjectionDetector::ShowOutline(engine::SkinnedMeshRenderer* renderer, float duration,
                                    bool show) const {
  if (renderer == nullptr) return;
  renderer->SetEnabled(true);
  const glm::vec4 target = show ? colorTo : colorFrom;
  const std::shared_ptr<engine::Material> own = renderer->material();
  // The comparison is exact, so a colour still on its way to the target starts another tween.
  if (own == nullptr || own->color() == target) return;
  engine::DOColor(own, "_Color", target, duration);
}

void InjectionDetector::BounceMaterial(const std::shared_ptr<engine::Material>& material) {
  if (material == nullptr || !material->HasProperty("_Strength")) return;
  engine::DOFloat(material, "_Strength", 0.0f, 0.6f).SetEase(engine::Ease::OutElastic);
}

// Changes state only when it accepts. A refusal leaves the mode and the hit as they were, while an
// accepted hit is used up, so a second call returns false until a new cast finds a part.
bool InjectionDetector::isDetected() {
  engine::GameObject* part = hitObject.Get();
  const BodyGetter* marker = part != nullptr ? part->GetComponent<BodyGetter>() : nullptr;
  if (marker == nullptr) return false;
  if (GameController::Level() == 0) {
    // The tutorial accepts only the part the hints point at.
    const Introduction* hints = Introduction::Instance();
    if (hints == nullptr || marker->GetBodyType() != hints->GetBodyType()) return false;
  }
  if (InputManager* input = _glasses.Get()) input->SetType(InputType::NONE);
  if (InjectionController* drag = _injectionController.Get())
    drag->SetBodyPart(marker->GetBodyType());
  hitObject = nullptr;
  return true;
}

void InjectionDetector::TurnNeedle() {
  engine::GameObject* needle = injection.Get();
  if (needle == nullptr) return;
  engine::Transform& t = needle->transform();
  // At speed 8 a frame of 1/60 s covers about 0.13 of the remaining angle. A frame of 0.2 s would
  // give 1.6, and the cap at 1 stops the needle from turning past its target.
  const float step = std::min(engine::Time::deltaTime() * rotationSpeed, 1.0f);
  t.SetRotation(glm::slerp(t.rotation(), lookOnLook, step));
}

// Rewrites the shared command, so the previous job must already be complete, as BatchUpdate
// ensures.
void InjectionDetector::ScheduleCast() {
  engine::RaycastCommand& command = _raycast->commands()[0];
  command.from = transform().position();
  command.direction = glm::vec3(0, 0, 1);
  command.distance = kCastDistance;
  command.layerMask = _layerMask;
  _jobHandle = _raycast->Schedule(1);
  castPending_ = true;
}

void InjectionDetector::ResUse() {
  // A fly-up still running must not carry the sensor off its start pose again.
  engine::Tweens::Kill(&transform());
  // The result is unwanted, but the job must still end before the buffers are used again.
  _jobHandle.Complete();
  castPending_ = false;
  transform().SetPosition(startPosition);
  if (engine::GameObject* pivot = _rotation.Get()) {
    pivot->transform().SetLocalPosition(glm::vec3(0.0f));
    pivot->transform().SetLocalRotation(rotation);
  }
  // Otherwise the part of the last injection would not count as newly reached and would get
  // neither outline nor prediction.
  lastObject = nullptr;
}

}  // namespace game
