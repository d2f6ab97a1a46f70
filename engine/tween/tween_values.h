#pragma once
// Internal to engine/tween: reading, evaluating and writing a record's value.

#include "engine/tween/tween_record.h"

namespace engine::tween_detail {

// Values in the record's common form (quaternions as x, y, z, w).
template <class T>
T Load(const glm::vec4& v);
template <>
inline float Load<float>(const glm::vec4& v) {
  return v.x;
}
template <>
inline glm::vec2 Load<glm::vec2>(const glm::vec4& v) {
  return {v.x, v.y};
}
template <>
inline glm::vec3 Load<glm::vec3>(const glm::vec4& v) {
  return {v.x, v.y, v.z};
}
template <>
inline glm::vec4 Load<glm::vec4>(const glm::vec4& v) {
  return v;
}
template <>
inline glm::quat Load<glm::quat>(const glm::vec4& v) {
  return glm::quat(v.w, v.x, v.y, v.z);
}

inline glm::vec4 Store(float v) {
  return {v, 0.0f, 0.0f, 0.0f};
}
inline glm::vec4 Store(const glm::vec2& v) {
  return {v.x, v.y, 0.0f, 0.0f};
}
inline glm::vec4 Store(const glm::vec3& v) {
  return {v.x, v.y, v.z, 0.0f};
}
inline glm::vec4 Store(const glm::vec4& v) {
  return v;
}
inline glm::vec4 Store(const glm::quat& q) {
  return {q.x, q.y, q.z, q.w};
}

// Reads the current value through the getter.
[[nodiscard]] glm::vec4 ReadValue(const Record& r);
// Resolves start, end and change as the tween starts.
void CaptureStart(Record& r);
// Writes the value at `progress` (0..1, before easing) of loop `loopIndex`; every motion, kind
// and curve.
void WriteAtGeneral(Record& r, int32_t loopIndex, float progress);

// The same. A float moved by an ease, what most tweens are, is worked out inline for the
// manager's pass.
inline void WriteAt(Record& r, int32_t loopIndex, float progress) {
  if (r.kind != Kind::Float || r.motion != Motion::Lerp || r.useCurve) {
    WriteAtGeneral(r, loopIndex, progress);
    return;
  }
  const bool backward = r.loopType == LoopType::Yoyo && (loopIndex & 1) != 0;
  const float e = EvaluateEase(r.ease, backward ? 1.0f - progress : progress);
  const float steps = r.loopType == LoopType::Incremental ? static_cast<float>(loopIndex) : 0.0f;
  const float value = r.start.x + r.change.x * (e + steps);
  // The setter first: it shares the record's second line with the rest of this frame's reads.
  if (auto* set = std::get_if<TweenSetter<float>>(&r.set)) {
    (*set)(value);
  } else if (float* direct = r.Direct()) {
    *direct = value;
  }
}

// Writes the exact value at the end of loop `loopIndex`.
void WriteEnd(Record& r, int32_t loopIndex);
// Writes the exact start value.
void WriteStart(Record& r);
// The loop a tween ends in: its last one, or the current one when looping forever.
[[nodiscard]] int32_t FinalLoop(const Record& r);
// Offsets along a shake's path, made from engine::Random.
[[nodiscard]] std::vector<glm::vec3> MakeShakePath(float duration, const glm::vec3& strength,
                                                   int vibrato, float randomness, bool fadeOut);

}  // namespace engine::tween_detail
