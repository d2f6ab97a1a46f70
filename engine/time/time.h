#pragma once
// Frame time. The world advances it once per frame (stage 1); everything in the game reads it
// from here and never from the wall clock, so slow motion, pause and headless runs behave.

#include <cstdint>

namespace engine {

struct TimeState {
  float delta = 0.0f;
  float unscaledDelta = 0.0f;
  float time = 0.0f;
  float unscaledTime = 0.0f;
  float fixedTime = 0.0f;
  float timeScale = 1.0f;
  float fixedDelta = 0.02f;
  float maximumDelta = 1.0f / 3.0f;
  float captureDelta = 0.0f;
  float fixedAccumulator = 0.0f;
  int64_t frameCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  // Scaled seconds of this frame (inside a fixed step: the fixed step).
  [[nodiscard]] static float deltaTime() { return s_.inFixedStep ? s_.fixedDelta : s_.delta; }
  [[nodiscard]] static float unscaledDeltaTime() { return s_.unscaledDelta; }
  [[nodiscard]] static float time() { return s_.inFixedStep ? s_.fixedTime : s_.time; }
  [[nodiscard]] static float unscaledTime() { return s_.unscaledTime; }
  [[nodiscard]] static float fixedTime() { return s_.fixedTime; }
  [[nodiscard]] static float timeScale() { return s_.timeScale; }
  static void SetTimeScale(float scale) { s_.timeScale = scale < 0.0f ? 0.0f : scale; }
  [[nodiscard]] static float fixedDeltaTime() { return s_.fixedDelta; }
  static void SetFixedDeltaTime(float seconds) { s_.fixedDelta = seconds; }
  // Upper bound of scaled time the physics catches up in one frame.
  [[nodiscard]] static float maximumDeltaTime() { return s_.maximumDelta; }
  static void SetMaximumDeltaTime(float seconds) { s_.maximumDelta = seconds; }
  [[nodiscard]] static int64_t frameCount() { return s_.frameCount; }
  [[nodiscard]] static bool inFixedTimeStep() { return s_.inFixedStep; }
  // Deterministic mode: when > 0 every frame lasts exactly this many unscaled seconds, whatever
  // the caller measured. Headless runs use 1/60.
  [[nodiscard]] static float captureDeltaTime() { return s_.captureDelta; }
  static void SetCaptureDeltaTime(float seconds) { s_.captureDelta = seconds; }

  // Defaults the game restores when it leaves slow motion.
  static constexpr float kDefaultFixedDeltaTime = 0.02f;
  static constexpr float kDefaultCaptureDeltaTime = 1.0f / 60.0f;

 private:
  friend class World;
  static void Reset() { s_ = TimeState{}; }
  static void BeginFrame(float measuredUnscaledDelta);
  static inline TimeState s_{};
};

// Seedable random source with one fixed algorithm (xoshiro128**), so a seed gives the same
// sequence on every machine.
class Random {
 public:
  static void InitState(uint64_t seed);
  // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  [[nodiscard]] static int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  [[nodiscard]] static float Range(float minInclusive, float maxInclusive);
  // Float in [0, 1].
  [[nodiscard]] static float value();
  [[nodiscard]] static uint32_t NextUInt();

 private:
  static inline uint32_t s_[4] = {0x9e3779b9u, 0x243f6a88u, 0xb7e15162u, 0x3c6ef372u};
};

}  // namespace engine
