#include "engine/spline/path_follower.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// The turn that takes the object's forward (+z) to `direction` about the vertical, with the
// object's up kept up: riders lean neither into curves nor on slopes.
glm::quat FacingAlong(const glm::vec3& direction) {
  const float yaw = std::atan2(direction.x, direction.z);
  return glm::angleAxis(yaw, kUp);
}

}  // namespace

void PathFollower::Start() {
  if (followOnStart) Follow();
}

void PathFollower::Update() {
  if (!following_) return;
  Advance(speed * Time::deltaTime());
}

void PathFollower::Rebuild() {
  distance_ = 0.0f;
  following_ = false;
  ended_ = false;
  if (Spline* s = spline.Get()) s->Rebuild();
  Place();
}

void PathFollower::Follow() {
  if (spline.Get() == nullptr || ended_) return;
  following_ = true;
}

void PathFollower::Advance(float meters) {
  const Spline* s = spline.Get();
  if (s == nullptr) return;
  const float length = s->Length();
  distance_ = std::clamp(distance_ + meters, 0.0f, length);
  Place();
  if (distance_ >= length && !ended_) {
    ended_ = true;
    following_ = false;
    onEnd.Invoke();
  }
}

void PathFollower::Place() {
  const Spline* s = spline.Get();
  // A switched-off rider leaves its object where the scene put it.
  if (s == nullptr || !enabled()) return;
  const glm::vec3 along = s->DirectionAt(distance_);
  glm::vec3 flat{along.x, 0.0f, along.z};
  const float flatLength = glm::length(flat);
  flat = flatLength > 1e-6f ? flat / flatLength : glm::vec3(0.0f, 0.0f, 1.0f);
  // Right of travel for a left-handed, y-up world: up × forward.
  const glm::vec3 right = glm::cross(kUp, flat);
  const glm::vec3 at = s->PointAt(distance_) + (right * offset.x + kUp * offset.y) * offsetScale;
  if (faceAlong) {
    transform().SetPositionAndRotation(at, FacingAlong(flat));
  } else {
    transform().SetPosition(at);
  }
}

float PathFollower::progress() const {
  const Spline* s = spline.Get();
  const float length = s != nullptr ? s->Length() : 0.0f;
  return length > 0.0f ? distance_ / length : 1.0f;
}

}  // namespace engine
