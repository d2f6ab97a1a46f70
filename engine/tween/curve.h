#pragma once
// Designer curves: keyframes joined by cubic Hermite segments, flat (clamped) before the first
// key and after the last. Used as custom eases (evaluated over progress 0..1) and anywhere a
// designer shapes a value over time.

#include <vector>

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope arriving at the key (value per unit of time)
  float outTangent = 0.0f;  // slope leaving the key; an infinite slope holds the value (a step)
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; they are kept sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  [[nodiscard]] static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat at both ends (zero tangents): slow out, slow in.
  [[nodiscard]] static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  // Inserts a key, keeping time order; a key at an existing time replaces it.
  void AddKey(const Keyframe& key);
  // 0 for an empty curve.
  [[nodiscard]] float Evaluate(float time) const;
  [[nodiscard]] const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
