#pragma once
// PathFollower: rides a Spline at a speed, placing its own object on the curve plus a lateral
// and a vertical offset, facing along the curve. It moves only while following (Follow() to
// start, or `followOnStart`); at the end of the curve it stops there and raises `onEnd` once.
//
// Rebuild() (after `spline` was set to a new track) puts the rider back at the curve's start
// and places it there at once. The offset is read every frame, so steering it moves the rider
// sideways within the same frame's placement.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/spline/spline.h"

namespace engine {

struct PathFollowerFields {
  Ref<Spline> spline;
  float speed = 8.0f;          // world units per scaled second along the curve
  glm::vec2 offset{0.0f};      // x: to the right of travel, y: up; in offset units
  float offsetScale = 1.0f;    // world units per offset unit (a lane's width to steering)
  bool followOnStart = false;  // start riding at the first frame
  bool faceAlong = true;       // turn the object to the curve's direction
  EventList<> onEnd;           // raised once when the rider reaches the end
};

class PathFollower : public Behaviour<PathFollower>, public PathFollowerFields {
 public:
  using Fields = PathFollowerFields;

  void Start() override;
  void Update() override;

  // Back to the start of `spline`, placed there; stops riding until Follow().
  void Rebuild();
  // Starts (or resumes) riding from where the rider is.
  void Follow();
  void Stop() { following_ = false; }
  // Moves the rider by `meters` along the curve (clamped at the ends, raising the end event)
  // and places it; what Update does with speed × delta.
  void Advance(float meters);
  // Places the object at the current distance and offset; a disabled rider places nothing.
  void Place();

  [[nodiscard]] bool following() const { return following_; }
  [[nodiscard]] bool ended() const { return ended_; }
  [[nodiscard]] float distance() const { return distance_; }
  // The share of the curve ridden, 0..1 (1 for a curve without length).
  [[nodiscard]] float progress() const;

 private:
  float distance_ = 0.0f;
  bool following_ = false;
  bool ended_ = false;
};

}  // namespace engine
