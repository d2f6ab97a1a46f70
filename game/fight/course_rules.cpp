/*
 * Works out the numbers of the runner course and keeps none of them: the caller owns the
 * SteeringState that each steering frame reads and rewrites. The pick-up functions form a chain,
 * from a checked total to a bar value to a size level.
 */
#include "game/fight/course_rules.h"

#include <algorithm>
#include <cmath>

#include "game/frame/a.h"
#include "game/frame/game_controller.h"

namespace game {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kMaxYaw = 70.0f;

}  // namespace

SpawnSize SizeForLevel(int level, const std::vector<SpawnSize>& sizes) {
  // Tested before the level limit, so a bonus level past 10 still gets Coin.
  if (GameController::IsBonusLevel(level)) return SpawnSize::Coin;
  if (level > kLastSizedLevel) return SpawnSize::Large;
  if (level < 0 || static_cast<size_t>(level) >= sizes.size()) return SpawnSize::Medium;
  return sizes[static_cast<size_t>(level)];
}

std::optional<float> SensitivityGain(const std::string& sensitivity) {
  if (sensitivity == "low") return 0.3f;
  if (sensitivity == "medium") return 0.38f;
  if (sensitivity == "high") return 0.46f;
  return std::nullopt;
}

void SteeringStep(SteeringState& s, const SteeringTuning& t, float h, float deltaTime) {
  const float x = std::clamp(h * deltaTime * 0.5f, -1.0f, 1.0f);
  s.step += x * t.speed;
  const float a = std::clamp(s.step, -t.limit, t.limit);
  // Each call covers half the remaining way whatever deltaTime is: from 0 towards 1 it gives 0.5,
  // 0.75, 0.875.
  s.fighterOffset = {s.fighterOffset.x + (a - s.fighterOffset.x) * 0.5f, s.fighterOffset.y * 0.5f};
  const float lane = std::clamp(s.fighterOffset.x, -t.limit, t.limit);
  s.cameraOffset = {A::Remap(lane, -t.limit, t.limit, -t.cameraLimit, t.cameraLimit), 0.0f};
  float yaw = std::clamp(std::atan2(t.offsetY, x) * kDegreesPerRadian - 90.0f, -kMaxYaw, kMaxYaw);
  if (yaw >= -1.0f && yaw <= 1.0f) yaw = 0.0f;
  s.rotation = yaw;
  s.rotate += (yaw - s.rotate) * t.lerpSpeed;
  // Without this, pushing against the lane's edge would pile up in `step` and delay the turn back.
  s.step = std::clamp(s.step, -t.limit, t.limit);
}

float PickUpFill(int index, float total) {
  // With total 3 the span is 8, so index 4 gives 0.5 and size level 2.
  const float span = 3.0f * total - 1.0f;
  // A count the scene would reject: the bar reads full rather than dividing by nothing.
  if (!(span > 0.0f)) return index > 0 ? 1.0f : 0.0f;
  return static_cast<float>(index) / span;
}

int SizeLevelForFill(float fill) {
  if (fill >= 0.95f) return 3;
  if (fill >= 0.5f) return 2;
  return 1;
}

bool IsValidPickUpTotal(float total) {
  // Infinity equals its own floor, so isfinite has to refuse it.
  return std::isfinite(total) && total >= 1.0f && std::floor(total) == total;
}

}  // namespace game
