#pragma once
// The 2D sprite-shape spline: a chain of control points in the controller's local XY plane
// (z is a depth that the mesh keeps), joined by cubic curves, and drawn as a ribbon whose look
// (fill and edges) each segment takes from the profile's variant named by the control point
// it starts at.
//
//   auto* shape = object->AddComponent<engine::SpriteShapeController>();
//   shape->spriteShape = profile;
//   shape->spline.InsertPointAt(0, {0, 0, 0});
//   shape->spline.InsertPointAt(1, {1, 2, 0});
//   shape->spline.SetSpriteIndex(0, 1);  // the first segment in variant 1
//
// Tangents are offsets from their point: the curve from point i to point i + 1 has the Bezier
// handles position(i) + rightTangent(i) and position(i + 1) + leftTangent(i + 1). The mode says
// how the two handles of one point are tied:
//   Linear      handles ignored: straight segments
//   Continuous  setting one handle mirrors the other, so the curve passes smoothly
//   Broken      each handle set on its own (a corner)
//
// Out-of-range indices never touch memory: getters give defaults, setters change nothing.
// The controller remeshes itself (into the MeshFilter on its object, adding a MeshFilter and a
// MeshRenderer with the profile's material when they are missing) when its object wakes and
// then at the late update whenever the spline, the profile or the detail changed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

enum class ShapeTangentMode { Linear, Continuous, Broken };

struct ShapeControlPoint {
  glm::vec3 position{0.0f};
  glm::vec3 leftTangent{0.0f};
  glm::vec3 rightTangent{0.0f};
  ShapeTangentMode mode = ShapeTangentMode::Linear;
  int spriteIndex = 0;  // the profile variant of the segment that starts here
};

class ShapeSpline {
 public:
  [[nodiscard]] int GetPointCount() const { return static_cast<int>(points_.size()); }
  // Inserts before `index` (clamped to 0..count), so the new point has that index.
  void InsertPointAt(int index, const glm::vec3& position);
  void RemovePointAt(int index);
  void Clear();

  [[nodiscard]] glm::vec3 GetPosition(int index) const { return At(index).position; }
  void SetPosition(int index, const glm::vec3& position);
  [[nodiscard]] glm::vec3 GetLeftTangent(int index) const { return At(index).leftTangent; }
  void SetLeftTangent(int index, const glm::vec3& tangent);
  [[nodiscard]] glm::vec3 GetRightTangent(int index) const { return At(index).rightTangent; }
  void SetRightTangent(int index, const glm::vec3& tangent);
  [[nodiscard]] ShapeTangentMode GetTangentMode(int index) const { return At(index).mode; }
  void SetTangentMode(int index, ShapeTangentMode mode);
  [[nodiscard]] int GetSpriteIndex(int index) const { return At(index).spriteIndex; }
  void SetSpriteIndex(int index, int spriteIndex);

  // Gives every point Continuous handles along the line through its neighbours, a third of
  // the way to them times `tension` (1: the usual smooth chain; 0: straight).
  void SmoothTangents(float tension = 1.0f);

  // The point at `t` (0..1) along the segment from point `segment` to the next; the nearest
  // end for a segment past either end, the origin for an empty spline.
  [[nodiscard]] glm::vec3 Evaluate(int segment, float t) const;
  // The segment's direction at `t` (not normalised; may be zero where handles coincide).
  [[nodiscard]] glm::vec3 EvaluateTangent(int segment, float t) const;
  [[nodiscard]] int segmentCount() const { return GetPointCount() > 1 ? GetPointCount() - 1 : 0; }

  // Changes with every edit, so the controller knows when to remesh.
  [[nodiscard]] uint64_t version() const { return version_; }

 private:
  [[nodiscard]] const ShapeControlPoint& At(int index) const;
  [[nodiscard]] bool Valid(int index) const { return index >= 0 && index < GetPointCount(); }
  void Bezier(int segment, glm::vec3 (&handles)[4]) const;

  std::vector<ShapeControlPoint> points_;
  uint64_t version_ = 1;
};

// One look of a segment: a fill band down the middle between two edge bands.
struct SpriteShapeVariant {
  glm::vec4 fill{1.0f};
  glm::vec4 edge{0.2f, 0.2f, 0.2f, 1.0f};
  float width = 0.5f;       // the whole ribbon, across
  float edgeWidth = 0.08f;  // each edge band, inside the width
};

// What a sprite-shape is drawn with: its variants (a control point's sprite index picks one;
// an index past the list draws variant 0) and the material of the renderer it adds.
struct SpriteShapeProfile {
  std::string name;
  std::vector<SpriteShapeVariant> variants{SpriteShapeVariant{}};
  std::shared_ptr<Material> material;

  [[nodiscard]] const SpriteShapeVariant& Variant(int index) const;
};

struct SpriteShapeControllerFields {
  ShapeSpline spline;
  std::shared_ptr<const SpriteShapeProfile> spriteShape;
  int splineDetail = 16;  // samples per segment (at least 1)
};

class SpriteShapeController : public Behaviour<SpriteShapeController>,
                              public SpriteShapeControllerFields {
 public:
  using Fields = SpriteShapeControllerFields;

  void Awake() override { BakeMesh(); }
  void LateUpdate() override;

  // Remeshes now (the MeshFilter and MeshRenderer are added when missing).
  void BakeMesh();
  // The mesh last baked; null before the first bake.
  [[nodiscard]] const std::shared_ptr<Mesh>& mesh() const { return mesh_; }

  // The ribbon of `spline` in `profile`'s looks, `detail` samples per segment, facing local -z
  // (the side a camera sees when the controller's plane is turned to lie face up). Empty for
  // fewer than two points.
  static void BuildMesh(const ShapeSpline& spline, const SpriteShapeProfile& profile, int detail,
                        Mesh& out);

 private:
  [[nodiscard]] bool Stale() const;

  std::shared_ptr<Mesh> mesh_;
  uint64_t bakedVersion_ = 0;
  std::shared_ptr<const SpriteShapeProfile> bakedProfile_;
  int bakedDetail_ = -1;
};

}  // namespace engine
