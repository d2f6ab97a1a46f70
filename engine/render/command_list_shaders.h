#pragma once
// The shaders command lists know by name, what each reads from its material, and where on its
// target it may write. The engine's CPU execution (render_software.h) and the window's GPU
// execution both follow this, so one list gives the same texels on either (the GPU's rounding
// of colours to 8 bits may differ by one step).
//
//   "Paint"          DrawMesh in texture space: each triangle filled at its UVs, the world
//                    point of every texel centre interpolated from the vertices (placed by the
//                    command's matrix).
//                    "_PrepareUV" 1: writes opaque white wherever the mesh's UV islands lie.
//                    "_PrepareUV" 0: a brush around the world point "_PainterPosition" (xyz) of
//                    "_Radius". A texel at distance d gets reach = 1 - d / radius; texels with
//                    reach <= 0 are not written at all. The others get, over `before` (the
//                    texel of "_MainTex" under the target texel; transparent without one):
//                      t = clamp(pow(reach, 1 / max(hardness, 0.01)) * clamp(strength, 0, 1), 0, 1)
//                      rgb = before.a > 0 ? mix(before.rgb, colour.rgb, t) : colour.rgb
//                      a = mix(before.a, colour.a, t)
//                    with "_Hardness", "_Strength" and "_PainterColor". Hardness 1 fades
//                    linearly to the rim, more keeps the brush solid further out; on bare
//                    texels the colour is the brush's own, so a soft rim fades out rather than
//                    darkening towards black.
//   "ExtendIslands"  Blit: copies the source; a texel outside the islands of "_UVIslands"
//                    (alpha 0 there) takes the first island texel met walking out from it in
//                    steps of one texel up to ExtendReach("_OffsetUV") steps, trying at each
//                    step the directions +x, -x, +y, -y, (+1,+1), (-1,+1), (+1,-1), (-1,-1).
//                    Without islands of the source's size, or onto a target of another size,
//                    it is a plain copy.
//   anything else    DrawMesh draws nothing; Blit is a plain copy.
// A copy takes the nearest texel where the sizes differ. A paint draw that reads its own target,
// or a blit onto its own source, is skipped.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace engine {

class Material;
class Texture;

inline constexpr std::string_view kPaintShader = "Paint";
inline constexpr std::string_view kExtendIslandsShader = "ExtendIslands";

// Texels [x0, x1) x [y0, y1) of a target.
struct TexelRect {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;

  [[nodiscard]] static TexelRect Whole(int width, int height) { return {0, 0, width, height}; }
  [[nodiscard]] bool empty() const { return x1 <= x0 || y1 <= y0; }
  [[nodiscard]] int width() const { return empty() ? 0 : x1 - x0; }
  [[nodiscard]] int height() const { return empty() ? 0 : y1 - y0; }
  // The smallest rectangle holding both; an empty one adds nothing.
  [[nodiscard]] TexelRect Union(const TexelRect& other) const;
  [[nodiscard]] TexelRect Grown(int texels) const;
  [[nodiscard]] TexelRect ClippedTo(int width, int height) const;
  bool operator==(const TexelRect&) const = default;
};

// A "Paint" material's inputs.
struct PaintBrush {
  bool prepare = false;
  glm::vec3 position{0.0f};
  float radius = 1.0f;
  float hardness = 1.0f;
  float strength = 1.0f;  // clamped to 0..1
  glm::vec4 color{1.0f, 0.0f, 0.0f, 1.0f};
  std::shared_ptr<Texture> previous;  // "_MainTex"
};

[[nodiscard]] PaintBrush PaintBrushOf(const Material& material);

// Copies `source` into `destination`, the nearest texel where the sizes differ.
void CopyPixels(const Texture& source, Texture& destination);

// "_OffsetUV" as whole texels, 0..64.
[[nodiscard]] int ExtendReach(float offsetUV);

// One triangle of a paint draw, its corners in the world and in the target's pixels.
struct PaintTriangle {
  glm::vec3 world[3];
  glm::vec2 pixel[3];
};

// The texels of the target (width x height) that `brush` may write in `triangle`: the part of
// its pixel bounds within the brush's reach (all of it in prepare mode). Never smaller than
// the texels the shader writes, perhaps larger.
[[nodiscard]] TexelRect PaintFootprint(const PaintTriangle& triangle, const PaintBrush& brush,
                                       int width, int height);
// The same for a whole draw of `submesh` of `mesh` placed by `matrix`; empty when the mesh has
// no UVs for its vertices or no such submesh.
[[nodiscard]] TexelRect PaintFootprint(const Mesh& mesh, int submesh, const glm::mat4& matrix,
                                       const PaintBrush& brush, int width, int height);

// Calls fn(const PaintTriangle&) for each triangle of the draw that has an area in texture
// space; nothing when the mesh has no UVs for its vertices or no such submesh.
template <class Fn>
void ForEachPaintTriangle(const Mesh& mesh, int submesh, const glm::mat4& matrix, int width,
                          int height, Fn&& fn) {
  const std::vector<glm::vec2>& uv = mesh.uv();
  const std::vector<glm::vec3>& vertices = mesh.vertices();
  if (uv.size() != vertices.size() || submesh < 0 || submesh >= mesh.subMeshCount()) return;
  const SubMesh range = mesh.GetSubMesh(submesh);
  const std::vector<uint32_t>& indices = mesh.triangles();
  const size_t end = std::min<size_t>(indices.size(), size_t{range.indexStart} + range.indexCount);
  const glm::vec2 size(static_cast<float>(width), static_cast<float>(height));
  PaintTriangle t;
  for (size_t i = range.indexStart; i + 2 < end; i += 3) {
    for (int k = 0; k < 3; ++k) {
      const uint32_t v = indices[i + static_cast<size_t>(k)];
      if (v >= vertices.size()) return;
      t.pixel[k] = uv[v] * size;
      t.world[k] = glm::vec3(matrix * glm::vec4(vertices[v], 1.0f));
    }
    const glm::vec2 e1 = t.pixel[1] - t.pixel[0];
    const glm::vec2 e2 = t.pixel[2] - t.pixel[0];
    if (std::abs(e1.x * e2.y - e2.x * e1.y) < 1e-9f) continue;
    fn(static_cast<const PaintTriangle&>(t));
  }
}

}  // namespace engine
