#pragma once
// Steering the runner as a finger does, for the auto player and the end-to-end tests: which
// way to push (the steering axis, -1..1) to run onto the next good pick-up ahead and around
// the bad ones and the barriers, and where the finger goes for that push.

#include <glm/glm.hpp>

namespace game {

class InputController;

// The scene's steering while the run is on; null before the start, after the end or outside
// a fight with a course.
[[nodiscard]] InputController* RunningCourse();

// The lateral place (world units right of the track's centre) the runner should make for now.
[[nodiscard]] float CourseAimLane(const InputController& steering);

// The push toward `lane`: full while the lane is far off, easing as the runner gets there.
[[nodiscard]] float CoursePush(const InputController& steering, float lane);

// Where the steering finger presses (low mid-screen, over the steering pad only) and where it
// goes for `push`, given the pad's radius in pixels.
[[nodiscard]] glm::vec2 CourseFingerPress(const glm::vec2& screen);
[[nodiscard]] glm::vec2 CourseFinger(const glm::vec2& screen, float push);

}  // namespace game
