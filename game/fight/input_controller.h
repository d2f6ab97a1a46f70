#pragma once
// The runner's steering: one finger's drag (the virtual axis "Horizontal", -1..1) moves the
// fighter's path follower sideways within its lane, the camera's follower mirrors it within a
// narrower lane, and the fighter's model turns toward the push and back.
//
// It steers only while the run is on, that is while the fighter's follower rides the track:
// before the start and after the end the followers stay where the run put them. While the
// debug panel is shown the finger belongs to the panel. At its first frame the remote
// sensitivity replaces the designer's gain.

#include "engine/core/game_object.h"
#include "engine/spline/path_follower.h"
#include "game/fight/course_rules.h"
#include "game/frame/singleton.h"

namespace game {

struct InputControllerFields {
  float lerpSpeed = 0.15f;
  engine::Ref<engine::GameObject> _player;          // the fighter's model, turned by the yaw
  engine::Ref<engine::PathFollower> _path;          // the fighter's follower
  engine::Ref<engine::PathFollower> _pathFollower;  // the camera's follower
  float limit = 0.15f;
  float speed = 0.38f;
  float offsetY = 0.02f;
  float cameraLimit = 0.08f;
};

class InputController : public Singleton<InputController>, public InputControllerFields {
 public:
  using Fields = InputControllerFields;

  // The remote sensitivity's gain.
  void Start() override;
  void Update() override;
  // One steering step with the finger's axis.
  void LeftAndRightWithSpline();

  // Whether the run is on: the fighter's follower rides the track.
  [[nodiscard]] bool Steering() const;
  [[nodiscard]] float step() const { return state_.step; }
  [[nodiscard]] float rotate() const { return state_.rotate; }
  [[nodiscard]] float rotation() const { return state_.rotation; }
  [[nodiscard]] const glm::quat& lastRotation() const { return lastRotation_; }

 private:
  SteeringState state_;
  glm::quat lastRotation_ = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
};

}  // namespace game
