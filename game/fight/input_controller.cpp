/*
 * Turns each frame's drag into sideways offsets for two path followers and a yaw for the model.
 * LeftAndRightWithSpline copies the followers' present offsets into state_, lets SteeringStep
 * advance it, then writes the results back, so an offset changed elsewhere between frames is
 * picked up, not overwritten.
 */
#include "game/fight/input_controller.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "game/frame/dvr.h"
#include "game/frame/game_controller.h"

namespace game {

void InputController::Start() {
  // When the remote value yields no gain, speed keeps its field value.
  if (const std::optional<float> gain = SensitivityGain(DVR::RUNNER_SENSITIVITY())) speed = *gain;
}

void InputController::Update() {
  if (GameController::DebugEnabled()) return;
  LeftAndRightWithSpline();
}

bool InputController::Steering() const {
  const engine::PathFollower* fighter = _path.Get();
  return fighter != nullptr && fighter->following();
}

void InputController::LeftAndRightWithSpline() {
  if (!Steering()) return;
  engine::PathFollower* fighter = _path.Get();
  state_.fighterOffset = fighter->offset;
  if (const engine::PathFollower* camera = _pathFollower.Get())
    state_.cameraOffset = camera->offset;
  const SteeringTuning tuning{speed, limit, cameraLimit, offsetY, lerpSpeed};
  SteeringStep(state_, tuning, engine::Input::GetAxis("Horizontal"), engine::Time::deltaTime());
  fighter->offset = state_.fighterOffset;
  if (engine::PathFollower* camera = _pathFollower.Get()) camera->offset = state_.cameraOffset;
  if (engine::GameObject* model = _player.Get()) {
    // rotate is in degrees and is negated: 10 gives a yaw of -10 degrees about the vertical.
    const glm::quat yaw = glm::angleAxis(glm::radians(-state_.rotate), glm::vec3(0.0f, 1.0f, 0.0f));
    model->transform().SetLocalRotation(yaw);
    lastRotation_ = yaw;
  }
}

}  // namespace game
