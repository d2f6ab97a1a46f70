#include "game/debugtools/course_aim.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/touch_axis.h"
#include "game/fight/course_records.h"
#include "game/fight/input_controller.h"
#include "game/fight/item.h"

namespace game {
namespace {

constexpr float kLookAhead = 14.0f;    // metres ahead a pick-up is steered for
constexpr float kDodgeAhead = 7.0f;    // metres ahead a bad one or a barrier is dodged
constexpr float kDodgeWidth = 1.1f;    // lateral distance that counts as in the way
constexpr float kLaneEdge = 2.3f;      // never aim past the lane's edge
constexpr float kPushPerMetre = 1.5f;  // push for each metre still to go
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

struct Ahead {
  float along;
  float lateral;
};

struct TrackFrame {
  glm::vec3 at;
  glm::vec3 forward;
  glm::vec3 right;
  [[nodiscard]] Ahead Of(const glm::vec3& p) const {
    const glm::vec3 rel = p - at;
    return {glm::dot(rel, forward), glm::dot(rel, right)};
  }
};

bool Frame(const InputController& steering, TrackFrame& frame) {
  const engine::PathFollower* runner = steering._path.Get();
  const engine::Spline* track = runner != nullptr ? runner->spline.Get() : nullptr;
  if (track == nullptr) return false;
  glm::vec3 forward = track->DirectionAt(runner->distance());
  forward.y = 0.0f;
  if (glm::length(forward) < 1e-5f) return false;
  forward = glm::normalize(forward);
  frame = {track->PointAt(runner->distance()), forward, glm::cross(kUp, forward)};
  return true;
}

float LateralNow(const InputController& steering) {
  const engine::PathFollower* runner = steering._path.Get();
  return runner != nullptr ? runner->offset.x * runner->offsetScale : 0.0f;
}

}  // namespace

InputController* RunningCourse() {
  InputController* steering = InputController::Instance();
  return steering != nullptr && steering->Steering() ? steering : nullptr;
}

float CourseAimLane(const InputController& steering) {
  TrackFrame frame;
  if (!Frame(steering, frame)) return 0.0f;
  const float now = LateralNow(steering);
  float lane = now;
  float best = kLookAhead;
  std::vector<Ahead> hazards;
  for (const Item* item : engine::World::Current().FindObjectsByType<Item>()) {
    const Ahead a = frame.Of(item->transform().position());
    if (a.along < 0.3f) continue;
    if (item->ItemType == ItemType::BAD) {
      if (a.along < kDodgeAhead) hazards.push_back(a);
    } else if (a.along < best) {
      // Good pick-ups first; a coin is worth the way only when no good one is near.
      best = item->ItemType == ItemType::GOOD ? a.along : a.along + 4.0f;
      lane = a.lateral;
    }
  }
  for (const Obstacle* barrier : engine::World::Current().FindObjectsByType<Obstacle>()) {
    const Ahead a = frame.Of(barrier->transform().position());
    if (a.along > 0.0f && a.along < kDodgeAhead) hazards.push_back({a.along, a.lateral});
  }
  for (const Ahead& h : hazards) {
    if (std::abs(h.lateral - lane) >= kDodgeWidth) continue;
    // Step to whichever side of it leaves more room in the lane.
    lane = h.lateral > 0.0f ? h.lateral - 1.6f : h.lateral + 1.6f;
  }
  return std::clamp(lane, -kLaneEdge, kLaneEdge);
}

float CoursePush(const InputController& steering, float lane) {
  // The push moves the steering target; aim that target, not the rider that trails it.
  const engine::PathFollower* runner = steering._path.Get();
  const float scale = runner != nullptr && runner->offsetScale > 0.0f ? runner->offsetScale : 1.0f;
  const float target = steering.step() * scale;
  return std::clamp((lane - target) * kPushPerMetre, -1.0f, 1.0f);
}

glm::vec2 CourseFingerPress(const glm::vec2& screen) {
  return screen * glm::vec2{0.5f, 0.55f};
}

glm::vec2 CourseFinger(const glm::vec2& screen, float push) {
  const engine::TouchAxis* pad = engine::FindFirstObjectByType<engine::TouchAxis>();
  const float radius = pad != nullptr ? pad->radius : 80.0f;
  return CourseFingerPress(screen) + glm::vec2{push * radius, 0.0f};
}

}  // namespace game
