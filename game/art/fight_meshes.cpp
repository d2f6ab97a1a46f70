/*
 * Collects coloured triangles in two parallel arrays, one position and one colour per vertex, and
 * turns them into a mesh on Build. The shape methods only append through Triangle and return the
 * builder, so calls can be chained. Triangles must be wound clockwise as seen from outside, since
 * that decides which way they face.
 */
#include "game/art/fight_meshes.h"

#include <cmath>
#include <numbers>

namespace game::art {

// Adds three fresh vertices even where a neighbour has the same corner, which is what keeps the
// shading flat. Both arrays must grow together.
void FightMeshBuilder::Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                                const glm::vec4& color) {
  positions_.insert(positions_.end(), {a, b, c});
  colors_.insert(colors_.end(), {color, color, color});
}

FightMeshBuilder& FightMeshBuilder::Box(const glm::vec3& center, const glm::vec3& h,
                                        const glm::vec4& color) {
  // Each 0 or 1 picks the low or high side of an axis, so (1, 0, 1) is the corner at +x, -y, +z.
  const auto corner = [&](int x, int y, int z) {
    return center + glm::vec3(x ? h.x : -h.x, y ? h.y : -h.y, z ? h.z : -h.z);
  };
  // Each face as four corners wound clockwise seen from outside.
  const int faces[6][4][3] = {
      {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},  // -z
      {{1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 0, 1}},  // +z
      {{0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {0, 0, 0}},  // -x
      {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}},  // +x
      {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}},  // +y
      {{0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {1, 0, 1}},  // -y
  };
  for (const auto& f : faces) {
    const glm::vec3 a = corner(f[0][0], f[0][1], f[0][2]);
    const glm::vec3 b = corner(f[1][0], f[1][1], f[1][2]);
    const glm::vec3 c = corner(f[2][0], f[2][1], f[2][2]);
    const glm::vec3 d = corner(f[3][0], f[3][1], f[3][2]);
    // The split along a-c keeps the winding of the quad. A box comes to 12 triangles, or 36
    // vertices.
    Triangle(a, b, c, color);
    Triangle(a, c, d, color);
  }
  return *this;
}

FightMeshBuilder& FightMeshBuilder::Cone(const glm::vec3& base, float radius, float height,
                                         const glm::vec4& color, int segments, float topRadius) {
  // Fewer than three sides would enclose nothing, so smaller counts are raised to 3.
  segments = std::max(segments, 3);
  const glm::vec3 top = base + glm::vec3(0.0f, height, 0.0f);
  const auto ring = [&](int i, float r, const glm::vec3& at) {
    const float angle =
        2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
    return at + glm::vec3(std::cos(angle) * r, 0.0f, std::sin(angle) * r);
  };
  // Slightly darker sides than tops, so the low-poly shapes read in flat light.
  const glm::vec4 side = glm::vec4(glm::vec3(color) * 0.85f, color.w);
  // Each side adds two triangles to a cone and four to a frustum, so a five-sided trunk has 20. On
  // the last side, i + 1 equals `segments`, a full turn, which closes the ring.
  for (int i = 0; i < segments; ++i) {
    const glm::vec3 b0 = ring(i, radius, base);
    const glm::vec3 b1 = ring(i + 1, radius, base);
    if (topRadius > 0.0f) {
      const glm::vec3 t0 = ring(i, topRadius, top);
      const glm::vec3 t1 = ring(i + 1, topRadius, top);
      Triangle(b0, t0, t1, side);
      Triangle(b0, t1, b1, side);
      Triangle(top, t1, t0, color);
    } else {
      Triangle(b0, top, b1, side);
    }
    // The underside faces down and takes the darker side colour.
    Triangle(base, b0, b1, side);
  }
  return *this;
}

FightMeshBuilder& FightMeshBuilder::Quad(float y, const glm::vec2& min, const glm::vec2& max,
                                         const glm::vec4& color) {
  // `min` must be below `max` on both axes; swapping just one of them reverses the winding and
  // turns the face downwards.
  const glm::vec3 a{min.x, y, min.y};
  const glm::vec3 b{min.x, y, max.y};
  const glm::vec3 c{max.x, y, max.y};
  const glm::vec3 d{max.x, y, min.y};
  Triangle(a, b, c, color);
  Triangle(a, c, d, color);
  return *this;
}

// Leaves the builder unchanged, so more shapes can be added and built again.
std::shared_ptr<engine::Mesh> FightMeshBuilder::Build(std::string name) const {
  auto mesh = std::make_shared<engine::Mesh>(std::move(name));
  mesh->SetVertices(positions_);
  mesh->SetColors(colors_);
  // No vertex is shared, so the indices simply count up: 0, 1, 2 is the first triangle.
  std::vector<uint32_t> indices(positions_.size());
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint32_t>(i);
  mesh->SetTriangles(std::move(indices));
  // Normals are derived from the positions and triangles, so this comes after both are set.
  mesh->RecalculateNormals();
  return mesh;
}

}  // namespace game::art
