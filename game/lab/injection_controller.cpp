/*
 * Turns pointer input into a drag of the syringe, and a release into an injection or a refusal.
 * BatchUpdate does the per-frame work: a press records a reference point, Move applies the
 * finger's change since the last frame, and the release asks the detector whether to start
 * Morphing or glide back. Morphing awaits the syringe body and then the player under one token.
 * ReUse switches the input to SLIDE afterwards.
 */
#include "game/lab/injection_controller.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/haptics/haptics.h"
#include "engine/input/input.h"
#include "engine/tween/transform_tweens.h"
#include "game/frame/a.h"
#include "game/frame/game_controller.h"
#include "game/frame/update_manager.h"
#include "game/frame/wait_extension.h"
#include "game/lab/injection_detector.h"
#include "game/lab/input_manager.h"
#include "game/lab/player.h"

namespace game {

void InjectionController::Start() {
  _player = Player::Instance();
  _glasses = InputManager::Instance();
  if (engine::GameObject* syringe = injection.Get())
    restPosition_ = syringe->transform().position();
  // Press and release are reported for a single frame, so running in only one bucket would miss
  // some of them.
  if (UpdateManager* updates = UpdateManager::Instance())
    updates->RegisterSlicedUpdate(this, UpdateManager::UpdateMode::Always);
}

void InjectionController::OnDestroy() {
  morphingToken.Cancel();
  morphingToken.Dispose();
  if (InjectionDetector* sensor = _detector.Get()) engine::Tweens::Kill(&sensor->transform());
}

glm::vec2 InjectionController::ScaledPointer() const {
  const glm::vec2 p = engine::Input::mousePosition();
  // Dividing by the screen size makes the drag independent of resolution: x = 540 on a 1080-wide
  // screen gives 40 * 0.5 = 20.
  return {_sensitivity * p.x / static_cast<float>(engine::Screen::width()),
          _sensitivity * p.y / static_cast<float>(engine::Screen::height())};
}

void InjectionController::BatchUpdate() {
  if (GameController::DebugEnabled() || InputManager::Type() != InputType::INJECTION) return;
  // A finger already down when the syringe fills starts a drag without a jump.
  if (engine::Input::GetMouseButton() && !isDragged) Grab();
  if (engine::Input::GetMouseButtonDown()) Grab();
  if (engine::Input::GetMouseButtonUp()) {
    InjectionDetector* sensor = _detector.Get();
    // An accepted release has set the mode to NONE and stored the part.
    if (sensor != nullptr && sensor->isDetected()) {
      Morphing().Forget();
    } else {
      ReturnToRest();
    }
    isDragged = false;
  }
  // During any other tutorial type presses and releases are still handled, but the syringe does
  // not follow.
  if (GameController::TutorialType() == TutorialType::NONE && isDragged) Move();
}

void InjectionController::Grab() {
  isDragged = true;
  _mouseReference = ScaledPointer();
  if (returnSeconds > 0.0f)
    if (engine::GameObject* syringe = injection.Get()) engine::Tweens::Kill(&syringe->transform());
}

void InjectionController::ReturnToRest() {
  engine::GameObject* syringe = injection.Get();
  if (returnSeconds <= 0.0f || syringe == nullptr) return;
  engine::Tweens::Kill(&syringe->transform());
  engine::DOMove(syringe->transform(), restPosition_, returnSeconds)
      .SetEase(engine::Ease::OutCubic);
}

void InjectionController::Move() {
  const glm::vec2 s = ScaledPointer();
  _x = s.x - _mouseReference.x;
  _y = s.y - _mouseReference.y;
  if (engine::GameObject* syringe = injection.Get()) {
    engine::Transform& t = syringe->transform();
    const glm::vec3 p = t.position();
    // A finger crossing 5% of the width gives _x = 2 at sensitivity 40, a step of 0.2; from x =
    // 1.9 that reaches 2.1 and is clamped to 2.
    _touch = A::Lerp(p, p + glm::vec3(_x, _y, 0.0f), 0.1f, true);
    _targetPos = {std::clamp(_touch.x, moveLimitsX.x, moveLimitsX.y),
                  std::clamp(_touch.y, moveLimitsY.x, moveLimitsY.y), _touch.z};
    t.SetPosition(_targetPos);
  }
  _mouseReference = s;
}

engine::Task<> InjectionController::Morphing() {
  engine::Haptics::PlayPreset(engine::HapticPreset::LightImpact);
  // Cancelling stops the run that holds the old token; this run needs a new source, as a cancelled
  // one would end it at once.
  morphingToken.Cancel();
  morphingToken.Dispose();
  morphingToken = engine::CancellationTokenSource();
  const engine::CancellationToken token = morphingToken.Token();
  InputManager::PlayInjectFeedback();

  if (Tariur* body = _tariur.Get()) {
    engine::Task<> drain = body->Sucking(token, false);
    co_await drain;
  }
  // The emptying ends normally when cancelled; a destroyed drag must not be touched again.
  token.ThrowIfCancellationRequested();
  if (Player* mutant = _player.Get()) {
    engine::Task<> morph = mutant->Morphing(_part, _mutated, _poison.Get(), token);
    co_await morph;
  }
}

engine::Task<> InjectionController::UndoMutation(MutatedParts getMutation,
                                                 engine::CancellationToken token) {
  if (Player* mutant = _player.Get()) {
    engine::Task<> undo = mutant->UndoMutation(getMutation, token);
    co_await undo;
  }
}

void InjectionController::ReUse() {
  if (InjectionDetector* sensor = _detector.Get()) {
    engine::DOMoveY(sensor->transform(), kFlyUpY, kFlyUpSeconds);
    engine::Ref<InjectionDetector> later = sensor;
    // The wait ends early only with this object, so the sensor is held by a Ref and checked again
    // in case it was destroyed first.
    WaitExtension::Wait(this, kFlyUpSeconds, [later] {
      if (InjectionDetector* s = later.Get()) s->ResUse();
    });
  }
  if (InputManager* input = _glasses.Get()) input->SetType(InputType::SLIDE);
  // Cleared so that a finger held when INJECTION next begins grabs afresh.
  isDragged = false;
}

void InjectionController::DetectorReUse() {
  if (InjectionDetector* sensor = _detector.Get()) sensor->ResUse();
}

}  // namespace game
