#include "engine/render/render_software.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// What a texture holds on the CPU: a render texture's image or a plain texture's pixels.
// A render texture only the GPU drew into has no CPU image: nothing to read here.
const Texture* Readable(const std::shared_ptr<Texture>& texture) {
  if (auto* rt = dynamic_cast<RenderTexture*>(texture.get()))
    return rt->cpuDrawn() ? &rt->image() : nullptr;
  return texture.get();
}

// The target's image, marked as drawn on the CPU and changed for the backend's upload.
Texture& Drawn(RenderTexture& target) {
  target.MarkCpuDrawn();
  Texture& image = target.image();
  image.Apply();
  return image;
}

glm::vec4 Sample(const Texture* texture, float u, float v) {
  if (texture == nullptr) return glm::vec4(0.0f);
  const int x = std::clamp(static_cast<int>(u * static_cast<float>(texture->width())), 0,
                           texture->width() - 1);
  const int y = std::clamp(static_cast<int>(v * static_cast<float>(texture->height())), 0,
                           texture->height() - 1);
  return texture->GetPixel(x, y);
}

struct PaintBrush {
  bool prepare = false;
  glm::vec3 position{0.0f};
  float radius = 1.0f;
  float hardness = 1.0f;
  float strength = 1.0f;
  glm::vec4 color{1.0f, 0.0f, 0.0f, 1.0f};
  const Texture* previous = nullptr;
};

PaintBrush BrushOf(const Material& m) {
  PaintBrush b;
  b.prepare = m.GetFloat("_PrepareUV") > 0.5f;
  b.position = glm::vec3(m.GetVector("_PainterPosition"));
  b.radius = m.GetFloat("_Radius");
  b.hardness = m.GetFloat("_Hardness");
  b.strength = std::clamp(m.GetFloat("_Strength"), 0.0f, 1.0f);
  b.color = m.GetColor("_PainterColor");
  b.previous = Readable(m.GetTexture("_MainTex"));
  return b;
}

glm::vec4 Shade(const PaintBrush& b, const glm::vec3& world, float u, float v) {
  if (b.prepare) return glm::vec4(1.0f);
  const glm::vec4 before = Sample(b.previous, u, v);
  if (b.radius <= 0.0f) return before;
  const float d = glm::length(world - b.position);
  const float reach = std::clamp(1.0f - d / b.radius, 0.0f, 1.0f);
  if (reach <= 0.0f) return before;
  // Hardness 1 fades linearly to the rim; harder brushes stay solid further out.
  const float amount = std::pow(reach, 1.0f / std::max(b.hardness, 0.01f)) * b.strength;
  // Coverage builds up in alpha; on bare texels the colour is the brush's own, so a soft rim
  // fades out rather than darkening towards the empty texels' black.
  const float t = std::clamp(amount, 0.0f, 1.0f);
  const glm::vec3 rgb =
      before.w > 0.0f ? glm::mix(glm::vec3(before), glm::vec3(b.color), t) : glm::vec3(b.color);
  return {rgb, glm::mix(before.w, b.color.w, t)};
}

// The mesh laid out in texture space: each triangle filled by its UVs, with the world point
// of every texel centre interpolated from the vertices.
void DrawInUvSpace(const RenderCommand& c, Texture& target) {
  const Mesh& mesh = *c.mesh;
  const std::vector<glm::vec2>& uv = mesh.uv();
  const std::vector<glm::vec3>& vertices = mesh.vertices();
  if (uv.size() != vertices.size() || c.submesh < 0 || c.submesh >= mesh.subMeshCount()) return;
  const PaintBrush brush = BrushOf(*c.material);
  const std::vector<uint32_t> indices = mesh.GetTriangles(c.submesh);
  const float w = static_cast<float>(target.width());
  const float h = static_cast<float>(target.height());
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const glm::vec2 a = uv[indices[t]] * glm::vec2(w, h);
    const glm::vec2 b = uv[indices[t + 1]] * glm::vec2(w, h);
    const glm::vec2 p = uv[indices[t + 2]] * glm::vec2(w, h);
    const float area = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
    if (std::abs(area) < 1e-9f) continue;
    const glm::vec3 wa = glm::vec3(c.matrix * glm::vec4(vertices[indices[t]], 1.0f));
    const glm::vec3 wb = glm::vec3(c.matrix * glm::vec4(vertices[indices[t + 1]], 1.0f));
    const glm::vec3 wp = glm::vec3(c.matrix * glm::vec4(vertices[indices[t + 2]], 1.0f));
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, p.x}))));
    const int x1 =
        std::min(target.width() - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, p.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, p.y}))));
    const int y1 =
        std::min(target.height() - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, p.y}))));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const glm::vec2 q(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        const float l1 = ((b.x - q.x) * (p.y - q.y) - (p.x - q.x) * (b.y - q.y)) / area;
        const float l2 = ((p.x - q.x) * (a.y - q.y) - (a.x - q.x) * (p.y - q.y)) / area;
        const float l3 = 1.0f - l1 - l2;
        if (l1 < 0.0f || l2 < 0.0f || l3 < 0.0f) continue;
        const glm::vec3 world = wa * l1 + wb * l2 + wp * l3;
        target.SetPixel(x, y, Shade(brush, world, q.x / w, q.y / h));
      }
    }
  }
}

void Copy(const Texture* source, Texture& destination) {
  if (source == nullptr || source == &destination) return;
  if (source->width() == destination.width() && source->height() == destination.height()) {
    destination.SetPixels(source->pixels());
    return;
  }
  for (int y = 0; y < destination.height(); ++y)
    for (int x = 0; x < destination.width(); ++x)
      destination.SetPixel(x, y,
                           source->GetPixel(x * source->width() / destination.width(),
                                            y * source->height() / destination.height()));
}

// Outside the islands, the nearest island texel along the eight directions within `offset`.
void ExtendIslands(const Texture& source, const Texture* islands, float offset,
                   Texture& destination) {
  Copy(&source, destination);
  if (islands == nullptr || islands->width() != source.width() ||
      islands->height() != source.height())
    return;
  const int reach = std::clamp(static_cast<int>(std::lround(offset)), 0, 64);
  if (reach == 0) return;
  const std::vector<uint8_t>& inside = islands->pixels();
  const std::vector<uint8_t>& from = source.pixels();
  std::vector<uint8_t> out = from;
  const int w = source.width();
  const int h = source.height();
  auto island = [&](int x, int y) { return inside[(static_cast<size_t>(y) * w + x) * 4 + 3] > 0; };
  static constexpr int kDirections[8][2] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                            {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (island(x, y)) continue;
      bool found = false;
      for (int step = 1; step <= reach && !found; ++step) {
        for (const auto& d : kDirections) {
          const int sx = x + d[0] * step;
          const int sy = y + d[1] * step;
          if (sx < 0 || sy < 0 || sx >= w || sy >= h || !island(sx, sy)) continue;
          const size_t to = (static_cast<size_t>(y) * w + x) * 4;
          const size_t at = (static_cast<size_t>(sy) * w + sx) * 4;
          std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(at), 4,
                      out.begin() + static_cast<std::ptrdiff_t>(to));
          found = true;
          break;
        }
      }
    }
  }
  destination.SetPixels(std::move(out));
}

}  // namespace

void ExecuteOnCpu(const std::vector<RenderCommand>& commands) {
  RenderTexture* target = nullptr;  // the screen draws nothing here
  for (const RenderCommand& c : commands) {
    switch (c.type) {
      case RenderCommandType::SetRenderTarget:
        target = c.target.get();
        break;
      case RenderCommandType::ClearRenderTarget:
        if (target != nullptr && c.clearColor) Drawn(*target).Fill(c.color);
        break;
      case RenderCommandType::DrawMesh:
        if (target != nullptr && c.mesh && c.material && c.material->shader() == "Paint")
          DrawInUvSpace(c, Drawn(*target));
        break;
      case RenderCommandType::CopyTexture: {
        const Texture* from = Readable(c.source);
        if (from == nullptr) break;
        if (auto* to = dynamic_cast<RenderTexture*>(c.destination.get())) {
          Copy(from, Drawn(*to));
        } else if (c.destination) {
          Copy(from, *c.destination);
          c.destination->Apply();
        }
        break;
      }
      case RenderCommandType::Blit: {
        auto* to = dynamic_cast<RenderTexture*>(c.destination.get());
        const Texture* from = Readable(c.source);
        if (to == nullptr || from == nullptr) break;
        if (c.material && c.material->shader() == "ExtendIslands") {
          ExtendIslands(*from, Readable(c.material->GetTexture("_UVIslands")),
                        c.material->GetFloat("_OffsetUV"), Drawn(*to));
        } else {
          Copy(from, Drawn(*to));
        }
        break;
      }
    }
  }
}

}  // namespace engine
