/*
 * Builds keyframe curves and timed events, and evaluates them. The typed curve methods pack their
 * values into vec4 keys on a curve made by AddCurve, then sort them, because Sample searches by
 * time. Playback turns a normalised time into seconds with SampleTime and passes the result to
 * Sample.
 */
#include "engine/anim/clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

glm::vec4 FromQuat(const glm::quat& q) {
  return {q.x, q.y, q.z, q.w};
}

glm::quat ToQuat(const glm::vec4& v) {
  return glm::quat(v.w, v.x, v.y, v.z);
}

// Stable, so keys sharing a time keep their authored order and form a step: with A then B both at
// 1 s, Sample blends towards A before 1 s and returns B from 1 s on.
void SortKeys(std::vector<CurveKey>& keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

}  // namespace

glm::vec4 ClipCurve::Sample(float seconds) const {
  if (keys.empty()) return glm::vec4(0.0f);
  if (seconds <= keys.front().time) return keys.front().value;
  if (seconds >= keys.back().time) return keys.back().value;
  // Finds the first key later than `seconds`; the returns above ensure it has a predecessor. With
  // keys at 0, 1 and 3 s, sampling 1.5 s picks 1 and 3, so f = 0.5 / 2 = 0.25.
  const auto hi = std::upper_bound(keys.begin(), keys.end(), seconds,
                                   [](float t, const CurveKey& k) { return t < k.time; });
  const auto lo = hi - 1;
  const float span = hi->time - lo->time;
  const float f = span > 0.0f ? (seconds - lo->time) / span : 1.0f;
  if (target == CurveTarget::Rotation)
    return FromQuat(glm::slerp(ToQuat(lo->value), ToQuat(hi->value), f));
  return glm::mix(lo->value, hi->value, f);
}

Clip::Clip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(length, 0.0f)), loop_(loop) {}

// The returned reference points into curves_, so it holds only until the next curve is added.
ClipCurve& Clip::AddCurve(std::string path, CurveTarget target, std::string property) {
  curves_.push_back({std::move(path), target, std::move(property), {}});
  return curves_.back();
}

Clip& Clip::AddPositionCurve(std::string path,
                             const std::vector<std::pair<float, glm::vec3>>& keys) {
  ClipCurve& c = AddCurve(std::move(path), CurveTarget::Position, {});
  for (const auto& [t, v] : keys) c.keys.push_back({t, glm::vec4(v, 0.0f)});
  SortKeys(c.keys);
  return *this;
}

Clip& Clip::AddRotationCurve(std::string path,
                             const std::vector<std::pair<float, glm::quat>>& keys) {
  ClipCurve& c = AddCurve(std::move(path), CurveTarget::Rotation, {});
  for (const auto& [t, q] : keys) c.keys.push_back({t, FromQuat(glm::normalize(q))});
  SortKeys(c.keys);
  return *this;
}

// Interpolation runs between orientations, not angles: keys at 0 and 360 degrees give no turn, so
// a full spin needs keys in between.
Clip& Clip::AddEulerCurve(std::string path, const std::vector<std::pair<float, glm::vec3>>& keys) {
  std::vector<std::pair<float, glm::quat>> quats;
  quats.reserve(keys.size());
  for (const auto& [t, degrees] : keys) quats.emplace_back(t, glm::quat(glm::radians(degrees)));
  return AddRotationCurve(std::move(path), quats);
}

Clip& Clip::AddScaleCurve(std::string path, const std::vector<std::pair<float, glm::vec3>>& keys) {
  ClipCurve& c = AddCurve(std::move(path), CurveTarget::Scale, {});
  for (const auto& [t, v] : keys) c.keys.push_back({t, glm::vec4(v, 0.0f)});
  SortKeys(c.keys);
  return *this;
}

Clip& Clip::AddFloatCurve(std::string path, std::string property,
                          const std::vector<std::pair<float, float>>& keys) {
  ClipCurve& c = AddCurve(std::move(path), CurveTarget::Float, std::move(property));
  for (const auto& [t, v] : keys) c.keys.push_back({t, glm::vec4(v, 0.0f, 0.0f, 0.0f)});
  SortKeys(c.keys);
  return *this;
}

Clip& Clip::AddEvent(float normalizedTime, std::string function, EventArg argument) {
  const float t = std::clamp(normalizedTime, 0.0f, 1.0f);
  const auto at =
      std::upper_bound(events_.begin(), events_.end(), t,
                       [](float v, const ClipEvent& e) { return v < e.normalizedTime; });
  events_.insert(at, {t, std::move(function), std::move(argument)});
  return *this;
}

// Subtracting the floor also wraps negative times forwards: for a 2 s loop, 1.25 gives 0.5 s and
// -0.25 gives 1.5 s. At exactly 1 a loop is back at 0, while a one-shot gives its full length.
float Clip::SampleTime(float normalizedTime) const {
  if (loop_) return (normalizedTime - std::floor(normalizedTime)) * length_;
  return std::clamp(normalizedTime, 0.0f, 1.0f) * length_;
}

}  // namespace engine
