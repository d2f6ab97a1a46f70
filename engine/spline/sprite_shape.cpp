/*
 * Keeps an editable chain of Bezier control points and turns it into a coloured ribbon mesh. Edits
 * that take effect raise the spline's version; LateUpdate compares it, the profile and the detail
 * with those of the last bake and calls BakeMesh on a difference. BuildMesh then samples the
 * segments one by one through Evaluate and EvaluateTangent, and the writer lays three bands of
 * quads across the line. The finished mesh is handed to the object's MeshFilter.
 */
#include "engine/spline/sprite_shape.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

// ---- ShapeSpline ----------------------------------------------------------------------------

const ShapeControlPoint& ShapeSpline::At(int index) const {
  // Static because a reference is returned; the shared default point has to outlive the call.
  static const ShapeControlPoint kNone{};
  return Valid(index) ? points_[static_cast<size_t>(index)] : kNone;
}

void ShapeSpline::InsertPointAt(int index, const glm::vec3& position) {
  index = std::clamp(index, 0, GetPointCount());
  ShapeControlPoint point;
  point.position = position;
  points_.insert(points_.begin() + index, point);
  ++version_;
}

void ShapeSpline::RemovePointAt(int index) {
  if (!Valid(index)) return;
  points_.erase(points_.begin() + index);
  ++version_;
}

void ShapeSpline::Clear() {
  points_.clear();
  ++version_;
}

void ShapeSpline::SetPosition(int index, const glm::vec3& position) {
  if (!Valid(index)) return;
  points_[static_cast<size_t>(index)].position = position;
  ++version_;
}

void ShapeSpline::SetLeftTangent(int index, const glm::vec3& tangent) {
  if (!Valid(index)) return;
  ShapeControlPoint& p = points_[static_cast<size_t>(index)];
  p.leftTangent = tangent;
  // The mirror copies length as well as direction: (2, 0, 0) here makes the right handle (-2, 0,
  // 0).
  if (p.mode == ShapeTangentMode::Continuous) p.rightTangent = -tangent;
  ++version_;
}

void ShapeSpline::SetRightTangent(int index, const glm::vec3& tangent) {
  if (!Valid(index)) return;
  ShapeControlPoint& p = points_[static_cast<size_t>(index)];
  p.rightTangent = tangent;
  if (p.mode == ShapeTangentMode::Continuous) p.leftTangent = -tangent;
  ++version_;
}

void ShapeSpline::SetTangentMode(int index, ShapeTangentMode mode) {
  if (!Valid(index)) return;
  // The stored handles stay as they are, so a point switched to Linear and back regains its curve.
  points_[static_cast<size_t>(index)].mode = mode;
  ++version_;
}

void ShapeSpline::SetSpriteIndex(int index, int spriteIndex) {
  if (!Valid(index)) return;
  ShapeControlPoint& p = points_[static_cast<size_t>(index)];
  // An unchanged index leaves the version alone, so setting it repeatedly causes no remesh.
  if (p.spriteIndex == spriteIndex) return;
  p.spriteIndex = spriteIndex;
  ++version_;
}

void ShapeSpline::SmoothTangents(float tension) {
  const int n = GetPointCount();
  for (int i = 0; i < n; ++i) {
    const glm::vec3 before = GetPosition(std::max(i - 1, 0));
    const glm::vec3 after = GetPosition(std::min(i + 1, n - 1));
    ShapeControlPoint& p = points_[static_cast<size_t>(i)];
    p.mode = ShapeTangentMode::Continuous;
    // Neighbours at x 0 and 6 with tension 1 give handles of +1 and -1. An end point stands in for
    // its own missing neighbour, so its handle spans half as much: 0 and 3 give 0.5.
    p.rightTangent = (after - before) * (tension / 6.0f);
    p.leftTangent = -p.rightTangent;
  }
  ++version_;
}

void ShapeSpline::Bezier(int segment, glm::vec3 (&h)[4]) const {
  const ShapeControlPoint& a = At(segment);
  const ShapeControlPoint& b = At(segment + 1);
  h[0] = a.position;
  h[3] = b.position;
  // A Linear end collapses its handle onto the point, which makes the derivative zero there; the
  // ribbon writer falls back to the chord for that case.
  h[1] = a.mode == ShapeTangentMode::Linear ? a.position : a.position + a.rightTangent;
  h[2] = b.mode == ShapeTangentMode::Linear ? b.position : b.position + b.leftTangent;
}

glm::vec3 ShapeSpline::Evaluate(int segment, float t) const {
  const int n = GetPointCount();
  if (n == 0) return glm::vec3(0.0f);
  if (n == 1 || segment < 0) return points_.front().position;
  if (segment >= n - 1) return points_.back().position;
  glm::vec3 h[4];
  Bezier(segment, h);
  t = std::clamp(t, 0.0f, 1.0f);
  const float u = 1.0f - t;
  return u * u * u * h[0] + 3.0f * u * u * t * h[1] + 3.0f * u * t * t * h[2] + t * t * t * h[3];
}

glm::vec3 ShapeSpline::EvaluateTangent(int segment, float t) const {
  if (segment < 0 || segment >= segmentCount()) return glm::vec3(0.0f);
  glm::vec3 h[4];
  Bezier(segment, h);
  t = std::clamp(t, 0.0f, 1.0f);
  const float u = 1.0f - t;
  return 3.0f * u * u * (h[1] - h[0]) + 6.0f * u * t * (h[2] - h[1]) + 3.0f * t * t * (h[3] - h[2]);
}

// ---- Profile ----------------------------------------------------------------------------------

const SpriteShapeVariant& SpriteShapeProfile::Variant(int index) const {
  static const SpriteShapeVariant kDefault{};
  if (variants.empty()) return kDefault;
  if (index < 0 || index >= static_cast<int>(variants.size())) return variants.front();
  return variants[static_cast<size_t>(index)];
}

// ---- Controller -------------------------------------------------------------------------------

namespace {

// The band edges across the ribbon, from its right side to its left, and which bands are fill.
constexpr int kBands = 3;

struct RibbonWriter {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec4> colors;
  std::vector<uint32_t> indices;

  // One segment: `rows` samples of `bands` vertex pairs each.
  void Segment(const ShapeSpline& spline, int segment, const SpriteShapeVariant& look, int detail) {
    const float half = 0.5f * look.width;
    // Limiting the edge to half the width keeps the bands from crossing. Width 0.5 and edge 0.08
    // give -0.25, -0.17, 0.17, 0.25.
    const float edge = std::clamp(look.edgeWidth, 0.0f, half);
    const std::array<float, kBands + 1> across{-half, -half + edge, half - edge, half};
    const std::array<glm::vec4, kBands> colour{look.edge, look.fill, look.edge};
    const glm::vec3 chord = spline.GetPosition(segment + 1) - spline.GetPosition(segment);
    const auto first = static_cast<uint32_t>(positions.size());
    for (int j = 0; j <= detail; ++j) {
      const float t = static_cast<float>(j) / static_cast<float>(detail);
      const glm::vec3 p = spline.Evaluate(segment, t);
      glm::vec2 d(spline.EvaluateTangent(segment, t));
      if (glm::dot(d, d) < 1e-12f) d = glm::vec2(chord);
      // A segment of no length in the plane still needs some direction, as normalising zero would
      // give NaN.
      if (glm::dot(d, d) < 1e-12f) d = {0.0f, 1.0f};
      d = glm::normalize(d);
      const glm::vec3 left(-d.y, d.x, 0.0f);
      // Neighbouring bands repeat the vertices on their border, so the colour changes sharply
      // there instead of blending.
      for (int b = 0; b < kBands; ++b) {
        positions.push_back(p + left * across[static_cast<size_t>(b)]);
        positions.push_back(p + left * across[static_cast<size_t>(b) + 1]);
        colors.push_back(colour[static_cast<size_t>(b)]);
        colors.push_back(colour[static_cast<size_t>(b)]);
      }
    }
    constexpr uint32_t kRow = 2 * kBands;
    for (int j = 0; j < detail; ++j)
      for (uint32_t b = 0; b < kBands; ++b) {
        // For first 0, row 1 and band 2 this is 6 + 4 = 10, so the quad joins vertices 10 and 11
        // to 16 and 17.
        const uint32_t a0 = first + static_cast<uint32_t>(j) * kRow + 2 * b;
        Quad(a0, a0 + 1, a0 + kRow, a0 + kRow + 1);
      }
  }

  // Two triangles wound so that they face local -z.
  void Quad(uint32_t a0, uint32_t b0, uint32_t a1, uint32_t b1) {
    // The winding is chosen per quad, since on a tight bend the inner side of the ribbon can fold
    // back and reverse the sign.
    const glm::vec3 n = glm::cross(positions[a1] - positions[a0], positions[b0] - positions[a0]);
    if (n.z <= 0.0f) {
      indices.insert(indices.end(), {a0, a1, b0, b0, a1, b1});
    } else {
      indices.insert(indices.end(), {a0, b0, a1, b0, b1, a1});
    }
  }
};

}  // namespace

void SpriteShapeController::BuildMesh(const ShapeSpline& spline, const SpriteShapeProfile& profile,
                                      int detail, Mesh& out) {
  detail = std::max(detail, 1);
  RibbonWriter writer;
  for (int s = 0; s < spline.segmentCount(); ++s)
    writer.Segment(spline, s, profile.Variant(spline.GetSpriteIndex(s)), detail);
  // Counted before the positions are moved out, because the normals need one entry per vertex.
  const size_t count = writer.positions.size();
  out.Clear();
  out.SetVertices(std::move(writer.positions));
  out.SetColors(std::move(writer.colors));
  out.SetNormals(std::vector<glm::vec3>(count, glm::vec3(0.0f, 0.0f, -1.0f)));
  out.SetTriangles(std::move(writer.indices));
}

bool SpriteShapeController::Stale() const {
  // Profiles are compared by pointer, so a change inside the same profile does not trigger a
  // remesh; call BakeMesh for it.
  return !mesh_ || bakedVersion_ != spline.version() || bakedProfile_ != spriteShape ||
         bakedDetail_ != splineDetail;
}

void SpriteShapeController::LateUpdate() {
  if (Stale()) BakeMesh();
}

void SpriteShapeController::BakeMesh() {
  if (!mesh_) mesh_ = std::make_shared<Mesh>(gameObject().name() + " shape");
  if (spriteShape) {
    BuildMesh(spline, *spriteShape, splineDetail, *mesh_);
  } else {
    mesh_->Clear();
  }
  // Recorded without a profile too, so the cleared mesh is not baked again on every late update.
  bakedVersion_ = spline.version();
  bakedProfile_ = spriteShape;
  bakedDetail_ = splineDetail;

  auto* filter = gameObject().GetComponent<MeshFilter>();
  if (filter == nullptr) filter = gameObject().AddComponent<MeshFilter>();
  filter->sharedMesh = mesh_;
  auto* renderer = gameObject().GetComponent<MeshRenderer>();
  if (renderer == nullptr) {
    renderer = gameObject().AddComponent<MeshRenderer>();
    renderer->castShadows = false;
  }
  // Materials already on the renderer are kept, also when the profile is replaced later.
  if (renderer->sharedMaterials.empty() && spriteShape && spriteShape->material)
    renderer->SetSharedMaterial(spriteShape->material);
}

}  // namespace engine
