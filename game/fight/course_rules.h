#pragma once
// The runner course's rules as plain functions: which segment set a level gets, the steering
// gain a remote sensitivity names, one frame of steering, and the pick-up bar's fill and the
// size level it reaches. The course's components call these; tests drive them frame by frame.

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace game {

// The segment set a course is filled from.
enum class SpawnSize { Medium = 0, Large = 1, Coin = 2 };

// Level indices with their own authored size; every later one runs the large segments.
inline constexpr int kLastSizedLevel = 10;

// Boss levels run the coin segments; levels up to 10 their authored size (Medium where the
// table is short of that level, never read out of range); every later level the large ones.
[[nodiscard]] SpawnSize SizeForLevel(int level, const std::vector<SpawnSize>& sizes);

// "low" 0.3, "medium" 0.38, "high" 0.46; any other text has no gain of its own.
[[nodiscard]] std::optional<float> SensitivityGain(const std::string& sensitivity);

// Designer values of the steering (all in the followers' offset units and degrees).
struct SteeringTuning {
  float speed = 0.38f;       // gain of the finger's push
  float limit = 1.0f;        // half width of the fighter's lane
  float cameraLimit = 0.5f;  // half width of the camera's lane
  float offsetY = 1.0f;      // forward term of the yaw's angle
  float lerpSpeed = 0.1f;    // share of the remaining yaw taken each frame
};

// What one steering frame carries over and hands out.
struct SteeringState {
  float step = 0.0f;              // the lateral target
  float rotate = 0.0f;            // the smoothed yaw, degrees
  float rotation = 0.0f;          // this frame's yaw target, degrees
  glm::vec2 fighterOffset{0.0f};  // the fighter's follower offset
  glm::vec2 cameraOffset{0.0f};   // the camera's follower offset
};

// One frame of steering with the finger's axis `h` (-1..1) over `deltaTime` seconds; the
// model's yaw afterwards is -`rotate` degrees.
void SteeringStep(SteeringState& state, const SteeringTuning& tuning, float h, float deltaTime);

// The pick-up bar's value at `index` pick-ups with `total` per third: index / (3 total - 1).
[[nodiscard]] float PickUpFill(int index, float total);
// The size level a bar value reaches: 3 from 0.95, 2 from 0.5, else 1.
[[nodiscard]] int SizeLevelForFill(float fill);
// Whether a per-third pick-up count can fill the bar: a whole number of at least 1.
[[nodiscard]] bool IsValidPickUpTotal(float total);

}  // namespace game
