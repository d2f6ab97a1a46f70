#pragma once
// Spline: a 3D curve through control points, each with its own tangent (cubic Hermite pieces),
// evaluated by distance along it. The points and tangents are in the object's local space;
// evaluation answers in world space, so moving or turning the track's object moves the curve.
//
// The arc-length table is built by Rebuild() (and lazily by the first evaluation after the
// points changed through SetPoints); distance queries clamp to 0..Length().

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

struct SplinePoint {
  glm::vec3 position{0.0f};
  glm::vec3 tangent{0.0f};  // the curve's derivative at the point, per piece (Hermite)
};

struct SplineFields {
  std::vector<SplinePoint> points;  // at least two for a curve; local space
  int samplesPerPiece = 24;         // arc-length samples of each piece between two points
};

class Spline : public Behaviour<Spline>, public SplineFields {
 public:
  using Fields = SplineFields;

  // Replaces the points and rebuilds the length table.
  void SetPoints(std::vector<SplinePoint> newPoints);
  // Gives every point the Catmull-Rom tangent of its neighbours (the ends mirror their one
  // neighbour), for tracks authored as plain positions.
  void AutoTangents();
  // Rebuilds the arc-length table from the current points.
  void Rebuild();

  // Length in world units (local units times the object's scale along the curve is not
  // applied: tracks are authored unscaled).
  [[nodiscard]] float Length() const;
  // World-space point and unit direction at `distance` from the first point (clamped).
  [[nodiscard]] glm::vec3 PointAt(float distance) const;
  [[nodiscard]] glm::vec3 DirectionAt(float distance) const;
  // Local-space point on the curve at piece parameter `t` in 0..pieces.
  [[nodiscard]] glm::vec3 LocalPointAtParameter(float t) const;

 private:
  void EnsureTable() const;
  [[nodiscard]] float ParameterAt(float distance) const;
  [[nodiscard]] glm::vec3 LocalTangentAtParameter(float t) const;

  // Cumulative length at each sample; sample i lies at parameter i / samplesPerPiece.
  mutable std::vector<float> lengths_;
  mutable bool dirty_ = true;
};

}  // namespace engine
