#include "engine/render/command_list_shaders.h"

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

struct PaintIds {
  PropertyId prepareUV = Shader::PropertyToID("_PrepareUV");
  PropertyId position = Shader::PropertyToID("_PainterPosition");
  PropertyId radius = Shader::PropertyToID("_Radius");
  PropertyId hardness = Shader::PropertyToID("_Hardness");
  PropertyId strength = Shader::PropertyToID("_Strength");
  PropertyId color = Shader::PropertyToID("_PainterColor");
  PropertyId mainTex = Shader::PropertyToID("_MainTex");
};

const PaintIds& Ids() {
  static const PaintIds ids;
  return ids;
}

// Whole texels around a span of pixel coordinates, with one texel to spare for rounding.
TexelRect Around(glm::vec2 lo, glm::vec2 hi, int width, int height) {
  TexelRect r{static_cast<int>(std::floor(lo.x)) - 1, static_cast<int>(std::floor(lo.y)) - 1,
              static_cast<int>(std::ceil(hi.x)) + 1, static_cast<int>(std::ceil(hi.y)) + 1};
  return r.ClippedTo(width, height);
}

}  // namespace

TexelRect TexelRect::Union(const TexelRect& other) const {
  if (other.empty()) return *this;
  if (empty()) return other;
  return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1),
          std::max(y1, other.y1)};
}

TexelRect TexelRect::Grown(int texels) const {
  if (empty()) return *this;
  return {x0 - texels, y0 - texels, x1 + texels, y1 + texels};
}

TexelRect TexelRect::ClippedTo(int width, int height) const {
  TexelRect r{std::max(x0, 0), std::max(y0, 0), std::min(x1, width), std::min(y1, height)};
  return r.empty() ? TexelRect{} : r;
}

PaintBrush PaintBrushOf(const Material& m) {
  const PaintIds& id = Ids();
  PaintBrush b;
  b.prepare = m.GetFloat(id.prepareUV) > 0.5f;
  b.position = glm::vec3(m.GetVector(id.position));
  b.radius = m.GetFloat(id.radius);
  b.hardness = m.GetFloat(id.hardness);
  b.strength = std::clamp(m.GetFloat(id.strength), 0.0f, 1.0f);
  b.color = m.GetColor(id.color);
  b.previous = m.GetTexture(id.mainTex);
  return b;
}

void CopyPixels(const Texture& source, Texture& destination) {
  if (&source == &destination || source.pixels().empty()) return;
  if (source.width() == destination.width() && source.height() == destination.height()) {
    (void)destination.SetPixels(source.pixels());
    return;
  }
  // The source texel under each destination texel's centre, as a GPU's nearest blit takes it.
  const auto under = [](int at, int from, int to) { return (2 * at + 1) * from / (2 * to); };
  for (int y = 0; y < destination.height(); ++y)
    for (int x = 0; x < destination.width(); ++x)
      destination.SetPixel(x, y,
                           source.GetPixel(under(x, source.width(), destination.width()),
                                           under(y, source.height(), destination.height())));
}

int ExtendReach(float offsetUV) {
  if (!(offsetUV > 0.0f)) return 0;  // also NaN
  return static_cast<int>(std::lround(std::min(offsetUV, 64.0f)));
}

TexelRect PaintFootprint(const PaintTriangle& t, const PaintBrush& brush, int width, int height) {
  const glm::vec2 lo = glm::min(t.pixel[0], glm::min(t.pixel[1], t.pixel[2]));
  const glm::vec2 hi = glm::max(t.pixel[0], glm::max(t.pixel[1], t.pixel[2]));
  const TexelRect whole = Around(lo, hi, width, height);
  if (brush.prepare) return whole;
  if (!(brush.radius > 0.0f)) return {};
  // Where the brush's ball cuts the triangle's plane: a disc, which the triangle's affine map
  // from the world to texture space turns into an ellipse; its bounds bound the written texels.
  const glm::vec3 e1 = t.world[1] - t.world[0];
  const glm::vec3 e2 = t.world[2] - t.world[0];
  const glm::vec3 n = glm::cross(e1, e2);
  const float g11 = glm::dot(e1, e1);
  const float g12 = glm::dot(e1, e2);
  const float g22 = glm::dot(e2, e2);
  const float det = g11 * g22 - g12 * g12;
  const float r = brush.radius;
  if (!(det > 1e-12f * g11 * g22) || !(glm::length(n) > 0.0f)) {
    // Flat in the world (a line or a point): all of it when the brush reaches its bounds.
    const glm::vec3 wlo = glm::min(t.world[0], glm::min(t.world[1], t.world[2])) - r;
    const glm::vec3 whi = glm::max(t.world[0], glm::max(t.world[1], t.world[2])) + r;
    const bool near = glm::all(glm::greaterThanEqual(brush.position, wlo)) &&
                      glm::all(glm::lessThanEqual(brush.position, whi));
    return near ? whole : TexelRect{};
  }
  const glm::vec3 normal = n / glm::length(n);
  const float d = glm::dot(brush.position - t.world[0], normal);
  if (std::abs(d) >= r) return {};
  const float disc = std::sqrt(r * r - d * d);
  const glm::vec3 centre = brush.position - d * normal;
  // World offset -> (s, t) along e1, e2 -> pixels: rows of the map's 2 x 3 matrix.
  const glm::vec3 s = (g22 * e1 - g12 * e2) / det;
  const glm::vec3 u = (g11 * e2 - g12 * e1) / det;
  const glm::vec2 p1 = t.pixel[1] - t.pixel[0];
  const glm::vec2 p2 = t.pixel[2] - t.pixel[0];
  const glm::vec3 rowX = p1.x * s + p2.x * u;
  const glm::vec3 rowY = p1.y * s + p2.y * u;
  const glm::vec3 offset = centre - t.world[0];
  const glm::vec2 at = t.pixel[0] + glm::vec2(glm::dot(rowX, offset), glm::dot(rowY, offset));
  // A little over the exact half-extents, for the rounding of the shader's interpolation.
  const glm::vec2 half = disc * glm::vec2(glm::length(rowX), glm::length(rowY)) * 1.001f;
  const TexelRect brushRect = Around(at - half, at + half, width, height);
  return TexelRect{std::max(whole.x0, brushRect.x0), std::max(whole.y0, brushRect.y0),
                   std::min(whole.x1, brushRect.x1), std::min(whole.y1, brushRect.y1)}
      .ClippedTo(width, height);
}

TexelRect PaintFootprint(const Mesh& mesh, int submesh, const glm::mat4& matrix,
                         const PaintBrush& brush, int width, int height) {
  TexelRect all;
  ForEachPaintTriangle(mesh, submesh, matrix, width, height, [&](const PaintTriangle& t) {
    all = all.Union(PaintFootprint(t, brush, width, height));
  });
  return all;
}

}  // namespace engine
