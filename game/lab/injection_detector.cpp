#include "game/lab/injection_detector.h"

#include <algorithm>

#include <glm/gtx/quaternion.hpp>

#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "game/frame/update_manager.h"
#include "game/lab/injection_controller.h"
#include "game/lab/input_manager.h"
#include "game/lab/tariur.h"

namespace game {

InjectionDetector::InjectionDetector() = default;
InjectionDetector::~InjectionDetector() = default;

void InjectionDetector::Awake() {
  _raycast = std::make_unique<engine::RaycastBatch>(1);
}

void InjectionDetector::Start() {
  _glasses = InputManager::Instance();
  if (engine::GameObject* pivot = _rotation.Get()) rotation = pivot->transform().localRotation();
  if (UpdateManager* updates = UpdateManager::Instance())
    updates->RegisterSlicedUpdate(this, UpdateManager::UpdateMode::Always);
}

void InjectionDetector::OnDestroy() {
  _jobHandle.Complete();
  _raycast.reset();
}

void InjectionDetector::BatchUpdate() {
  if (InputManager::Type() != InputType::INJECTION || _raycast == nullptr) return;

  _jobHandle.Complete();
  const engine::RaycastHitData hit = castPending_ ? _raycast->hits()[0] : engine::RaycastHitData{};
  castPending_ = false;
  engine::Collider* collider = hit.distance > 0.0f ? hit.collider() : nullptr;

  lookOnLook = glm::quat(glm::radians(defaultRotation));
  if (collider != nullptr) {
    lookOnLook = glm::rotation(glm::vec3(0, 1, 0), glm::normalize(hit.normal));
    hitObject = &collider->gameObject();
    if (hitObject != lastObject) {
      lastObject = hitObject;
      if (Tariur* t = _tariur.Get()) t->StopParticle();
    }
  } else if (IsSet(hitObject)) {
    if (Tariur* t = _tariur.Get()) t->StartPartilce();
    lastObject = nullptr;
    hitObject = nullptr;
  }

  TurnNeedle();
  ScheduleCast();
}

void InjectionDetector::TurnNeedle() {
  engine::GameObject* needle = injection.Get();
  if (needle == nullptr) return;
  engine::Transform& t = needle->transform();
  const float step = std::min(engine::Time::deltaTime() * rotationSpeed, 1.0f);
  t.SetRotation(glm::slerp(t.rotation(), lookOnLook, step));
}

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
  _jobHandle.Complete();
  castPending_ = false;
  transform().SetPosition(startPosition);
  if (engine::GameObject* pivot = _rotation.Get()) {
    pivot->transform().SetLocalPosition(glm::vec3(0.0f));
    pivot->transform().SetLocalRotation(rotation);
  }
  lastObject = nullptr;
}

}  // namespace game
