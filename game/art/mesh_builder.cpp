/*
 * Collects convex primitives as loose triangles and turns them into a mesh with its blend shapes.
 * Every primitive goes through Face, which fixes the winding, paints the triangle and appends to
 * four parallel arrays that must stay equally long. BeginFeature and EndFeature only switch state
 * that Face reads, so they have to bracket the primitives they concern. Build reads the arrays
 * without changing them, so one builder can yield meshes at several scales.
 */
#include "game/art/mesh_builder.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/render/mesh_filter.h"

namespace game::art {
namespace {

// Small but not zero, so a shrunken part keeps its shape: a vertex 1 unit from the origin ends
// 0.02 from it.
constexpr float kShrunkFraction = 0.02f;

}  // namespace

Paint Solid(const glm::vec4& color) {
  // Captured by value, so the paint may outlive the colour passed in.
  return [color](const glm::vec3&) { return color; };
}

// A second call without EndFeature just changes the anchor for the faces that follow. The mark
// that features exist is never cleared, so Build adds the shape even if no face came after.
void MeshBuilder::BeginFeature(const glm::vec3& anchor) {
  anchor_ = anchor;
  inFeature_ = true;
  hasFeatures_ = true;
}

void MeshBuilder::EndFeature() {
  inFeature_ = false;
}

// Callers may pass corners in either order, but `center` must lie inside the convex piece, as it
// decides which side is out. Corners are never shared between triangles, which gives each face one
// colour and its own normal.
void MeshBuilder::Face(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                       const glm::vec3& center, const Paint& paint) {
  const glm::vec3 normal = glm::cross(b - a, c - a);
  // The test is on the squared cross product, in units before scaling, so very small real
  // triangles go too: two perpendicular edges of 0.0003 give 9e-8, under the limit of 1e-7.
  if (glm::dot(normal, normal) < 1e-14f) return;  // a degenerate sliver at a pole
  const glm::vec3 middle = (a + b + c) / 3.0f;
  // With the centre at the origin, (0,0,1), (0,1,1), (1,0,1) has its normal along -z, away from
  // the outside, so the last two corners are swapped.
  const bool outward = glm::dot(normal, middle - center) >= 0.0f;
  const glm::vec4 color = paint(middle);
  for (const glm::vec3& p : {a, outward ? b : c, outward ? c : b}) {
    positions_.push_back(p);
    colors_.push_back(color);
    anchors_.push_back(inFeature_ ? anchor_ : p);
    feature_.push_back(inFeature_);
  }
}

void MeshBuilder::Ellipsoid(const glm::vec3& center, const glm::vec3& radii, const Paint& paint,
                            int segments, int rings, const glm::quat& rotation) {
  const auto point = [&](int ring, int seg) {
    const float theta =
        std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
    const float phi =
        2.0f * std::numbers::pi_v<float> * static_cast<float>(seg) / static_cast<float>(segments);
    const glm::vec3 unit(std::sin(theta) * std::cos(phi), std::cos(theta),
                         std::sin(theta) * std::sin(phi));
    return center + rotation * (unit * radii);
  };
  // At the poles a ring shrinks to a point and one triangle of each quad is dropped by Face. A
  // unit sphere of 8 segments and 5 rings thus has 80 - 16 = 64 triangles.
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const glm::vec3 a = point(r, s), b = point(r, s + 1);
      const glm::vec3 c = point(r + 1, s), d = point(r + 1, s + 1);
      Face(a, b, d, center, paint);
      Face(a, d, c, center, paint);
    }
  }
}

void MeshBuilder::Box(const glm::vec3& center, const glm::vec3& halfExtents, const Paint& paint,
                      const glm::quat& rotation) {
  glm::vec3 corner[8];
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of the index choose the side in x, y and z: corner 5 is +x, -y, +z.
    const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
    corner[i] = center + rotation * (sign * halfExtents);
  }
  // Each row walks round its side's edge, so the split along the first and third corners gives two
  // triangles that do not overlap. The direction of the walk is free, since Face sets the winding.
  static constexpr int kQuads[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                       {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  for (const auto& q : kQuads) {
    Face(corner[q[0]], corner[q[1]], corner[q[2]], center, paint);
    Face(corner[q[0]], corner[q[2]], corner[q[3]], center, paint);
  }
}

void MeshBuilder::Tube(const glm::vec3& from, const glm::vec3& to, float r0, float r1,
                       const Paint& paint, int segments) {
  const glm::vec3 axis = to - from;
  const float length = glm::length(axis);
  // Without a length there is no direction to build the rings around, so nothing is added.
  if (length <= 0.0f) return;
  const glm::vec3 dir = axis / length;
  // The helper must not run nearly parallel to the tube, or the cross product would be close to
  // zero; steep tubes therefore use x instead of y.
  const glm::vec3 helper = std::abs(dir.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 u = glm::normalize(glm::cross(dir, helper));
  const glm::vec3 v = glm::cross(dir, u);
  const glm::vec3 center = (from + to) * 0.5f;
  const auto ring = [&](const glm::vec3& base, float radius, int s) {
    const float phi =
        2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(segments);
    return base + radius * (std::cos(phi) * u + std::sin(phi) * v);
  };
  for (int s = 0; s < segments; ++s) {
    const glm::vec3 a = ring(from, r0, s), b = ring(from, r0, s + 1);
    const glm::vec3 c = ring(to, r1, s), d = ring(to, r1, s + 1);
    Face(a, b, d, center, paint);
    // With r1 at 0 the far ring is a single point, so this triangle and the far cap have no area.
    // Six segments give 24 triangles for a frustum and 12 for a cone.
    if (r1 > 0.0f) Face(a, d, c, center, paint);
    Face(from, a, b, center, paint);
    if (r1 > 0.0f) Face(to, c, d, center, paint);
  }
}

void MeshBuilder::Wedge(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float thickness,
                        const Paint& paint) {
  // Half the thickness goes to each side of the triangle. The corners must not lie on one line, as
  // the normal would then have no direction.
  const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a)) * (thickness * 0.5f);
  const glm::vec3 center = (a + b + c) / 3.0f;
  // Corner i and its opposite i + 3 face each other across the thickness; the side walls below
  // rely on this pairing.
  const glm::vec3 p[6] = {a + n, b + n, c + n, a - n, b - n, c - n};
  Face(p[0], p[1], p[2], center, paint);
  Face(p[3], p[4], p[5], center, paint);
  static constexpr int kSides[3][2] = {{0, 1}, {1, 2}, {2, 0}};
  for (const auto& e : kSides) {
    Face(p[e[0]], p[e[1]], p[e[1] + 3], center, paint);
    Face(p[e[0]], p[e[1] + 3], p[e[0] + 3], center, paint);
  }
}

std::shared_ptr<engine::Mesh> MeshBuilder::Build(std::string name, float scale) const {
  auto mesh = std::make_shared<engine::Mesh>(std::move(name));
  std::vector<glm::vec3> positions(positions_.size());
  for (size_t i = 0; i < positions.size(); ++i) positions[i] = positions_[i] * scale;
  std::vector<uint32_t> indices(positions.size());
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint32_t>(i);
  mesh->SetVertices(positions);
  static_cast<void>(mesh->SetColors(colors_));
  static_cast<void>(mesh->SetTriangles(std::move(indices)));
  mesh->RecalculateNormals();
  // "Features" is added first, so "Shrink" has index 1 on a mesh with features and index 0 on one
  // without.
  if (hasFeatures_) {
    std::vector<glm::vec3> retracted(positions.size());
    for (size_t i = 0; i < retracted.size(); ++i)
      retracted[i] = feature_[i] ? anchors_[i] * scale : positions[i];
    mesh->AddBlendShapeTarget("Features", retracted);
  }
  std::vector<glm::vec3> shrunk(positions.size());
  // A custom core receives the unscaled position and its result is scaled afterwards; the default
  // works on positions that are already scaled.
  for (size_t i = 0; i < shrunk.size(); ++i)
    shrunk[i] = shrinkCore_ ? shrinkCore_(positions_[i]) * scale : positions[i] * kShrunkFraction;
  mesh->AddBlendShapeTarget("Shrink", shrunk);
  return mesh;
}

// The object owns the renderer. The material is not copied here, so a change to it reaches every
// renderer given the same one.
engine::MeshRenderer* AddMesh(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                              std::shared_ptr<engine::Material> material) {
  object.AddComponent<engine::MeshFilter>()->sharedMesh = std::move(mesh);
  auto* renderer = object.AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(std::move(material));
  return renderer;
}

}  // namespace game::art
