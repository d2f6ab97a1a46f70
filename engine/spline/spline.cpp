/*
 * Turns control points into a curve that can be asked for a place or heading by distance. Rebuild
 * walks the curve in small steps and stores the running length; ParameterAt searches that table to
 * turn a distance into a curve parameter, and the Hermite functions evaluate there. Results are
 * worked out in local space and taken to world space last. Code that edits the points or the
 * sample count directly must call Rebuild, since the table is otherwise kept.
 */
#include "engine/spline/spline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine {
namespace {

glm::vec3 Hermite(const SplinePoint& a, const SplinePoint& b, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * a.position + (t3 - 2 * t2 + t) * a.tangent +
         (-2 * t3 + 3 * t2) * b.position + (t3 - t2) * b.tangent;
}

glm::vec3 HermiteDerivative(const SplinePoint& a, const SplinePoint& b, float t) {
  const float t2 = t * t;
  return (6 * t2 - 6 * t) * a.position + (3 * t2 - 4 * t + 1) * a.tangent +
         (-6 * t2 + 6 * t) * b.position + (3 * t2 - 2 * t) * b.tangent;
}

}  // namespace

void Spline::SetPoints(std::vector<SplinePoint> newPoints) {
  points = std::move(newPoints);
  Rebuild();
}

void Spline::AutoTangents() {
  const size_t n = points.size();
  if (n < 2) return;
  for (size_t i = 0; i < n; ++i) {
    const glm::vec3 prev = points[i == 0 ? 0 : i - 1].position;
    const glm::vec3 next = points[i + 1 == n ? n - 1 : i + 1].position;
    // The ends see one neighbour only, so their span is one piece instead of two.
    const float span = (i == 0 || i + 1 == n) ? 1.0f : 2.0f;
    // With x positions 0, 2 and 6 the middle tangent is (6 - 0) / 2 = 3 and the first is (2 - 0) /
    // 1 = 2.
    points[i].tangent = (next - prev) / span;
  }
  Rebuild();
}

void Spline::Rebuild() {
  lengths_.clear();
  // Cleared before the early return, so a curve with too few points is not rebuilt on each query.
  dirty_ = false;
  if (points.size() < 2) return;
  const int perPiece = std::max(1, samplesPerPiece);
  const int pieces = static_cast<int>(points.size()) - 1;
  const int samples = pieces * perPiece;
  lengths_.reserve(static_cast<size_t>(samples) + 1);
  lengths_.push_back(0.0f);
  glm::vec3 last = points.front().position;
  for (int s = 1; s <= samples; ++s) {
    const glm::vec3 p = LocalPointAtParameter(static_cast<float>(s) / static_cast<float>(perPiece));
    lengths_.push_back(lengths_.back() + glm::length(p - last));
    last = p;
  }
}

void Spline::EnsureTable() const {
  if (dirty_) const_cast<Spline*>(this)->Rebuild();
}

float Spline::Length() const {
  EnsureTable();
  return lengths_.empty() ? 0.0f : lengths_.back();
}

glm::vec3 Spline::LocalPointAtParameter(float t) const {
  if (points.empty()) return glm::vec3(0.0f);
  if (points.size() == 1) return points.front().position;
  const int pieces = static_cast<int>(points.size()) - 1;
  t = std::clamp(t, 0.0f, static_cast<float>(pieces));
  // The last parameter belongs to the last piece: with three points, t = 2 gives piece 1 at local
  // t 1 rather than reading past the points.
  const int piece = std::min(static_cast<int>(t), pieces - 1);
  return Hermite(points[static_cast<size_t>(piece)], points[static_cast<size_t>(piece) + 1],
                 t - static_cast<float>(piece));
}

glm::vec3 Spline::LocalTangentAtParameter(float t) const {
  if (points.size() < 2) return glm::vec3(0.0f, 0.0f, 1.0f);
  const int pieces = static_cast<int>(points.size()) - 1;
  t = std::clamp(t, 0.0f, static_cast<float>(pieces));
  const int piece = std::min(static_cast<int>(t), pieces - 1);
  return HermiteDerivative(points[static_cast<size_t>(piece)],
                           points[static_cast<size_t>(piece) + 1], t - static_cast<float>(piece));
}

float Spline::ParameterAt(float distance) const {
  EnsureTable();
  if (lengths_.size() < 2) return 0.0f;
  distance = std::clamp(distance, 0.0f, lengths_.back());
  // With lengths 0, 1, 3 and distance 2, hi is 2, lo is 1 and within is 0.5, so the result is 1.5
  // samples. At distance 3 the search returns the end, and the limit on hi brings it back to 2.
  const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
  const size_t hi = std::min(static_cast<size_t>(it - lengths_.begin()), lengths_.size() - 1);
  const size_t lo = hi == 0 ? 0 : hi - 1;
  const float span = lengths_[hi] - lengths_[lo];
  const float within = span > 0.0f ? (distance - lengths_[lo]) / span : 0.0f;
  return (static_cast<float>(lo) + within) / static_cast<float>(std::max(1, samplesPerPiece));
}

glm::vec3 Spline::PointAt(float distance) const {
  return transform().TransformPoint(LocalPointAtParameter(ParameterAt(distance)));
}

glm::vec3 Spline::DirectionAt(float distance) const {
  const glm::vec3 local = LocalTangentAtParameter(ParameterAt(distance));
  const glm::vec3 world = transform().TransformDirection(local);
  const float length = glm::length(world);
  return length > 1e-6f ? world / length : glm::vec3(0.0f, 0.0f, 1.0f);
}

}  // namespace engine
