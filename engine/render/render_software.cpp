/*
 * Replays render commands in order on the CPU, writing into texture pixels. ExecuteOnCpu carries
 * the current target from command to command and hands mesh draws to DrawInUvSpace and blits to
 * Blit. Sources are read through Readable, and render textures are written through Drawn, which
 * marks them so that later reads find the image. Only the paint and island-extending shaders have
 * an effect of their own here: a mesh with another shader is skipped, and a blit with another
 * material is a plain copy.
 */
#include "engine/render/render_software.h"

#include <algorithm>
#include <cmath>

#include "engine/render/command_list_shaders.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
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

// Nearest texel, without filtering; no texture reads as transparent black. The clamp keeps u = 1
// inside: at width 4, u = 0.5 gives column 2, while u = 1 gives 4 and is clamped to 3.
glm::vec4 Sample(const Texture* texture, float u, float v) {
  if (texture == nullptr) return glm::vec4(0.0f);
  const int x = std::clamp(static_cast<int>(u * static_cast<float>(texture->width())), 0,
                           texture->width() - 1);
  const int y = std::clamp(static_cast<int>(v * static_cast<float>(texture->height())), 0,
                           texture->height() - 1);
  return texture->GetPixel(x, y);
}

// One texel of a stamp (see command_list_shaders.h); false: beyond the brush, left as it is.
bool Shade(const PaintBrush& b, const Texture* previous, const glm::vec3& world, float u, float v,
           glm::vec4& out) {
  // Tested before the radius, so a prepare pass turns every covered texel white whatever the
  // brush's size.
  if (b.prepare) {
    out = glm::vec4(1.0f);
    return true;
  }
  // Also keeps the division by the radius below from dividing by zero.
  if (b.radius <= 0.0f) return false;
  // Falls linearly from 1 at the brush centre to 0 at its radius: distance 1 with radius 4 gives
  // 0.75.
  const float reach = std::clamp(1.0f - glm::length(world - b.position) / b.radius, 0.0f, 1.0f);
  if (reach <= 0.0f) return false;
  const glm::vec4 before = Sample(previous, u, v);
  // Lower hardness means a higher exponent and a softer edge. With reach 0.75, hardness 0.5 and
  // strength 0.5, t is 0.75 squared times 0.5, about 0.28. The floor of 0.01 keeps the exponent at
  // 100 or less.
  const float t =
      std::clamp(std::pow(reach, 1.0f / std::max(b.hardness, 0.01f)) * b.strength, 0.0f, 1.0f);
  // A texel with zero alpha holds no paint yet, so it takes the brush colour whole; mixing would
  // drag in whatever colour lies under that alpha.
  const glm::vec3 rgb =
      before.w > 0.0f ? glm::mix(glm::vec3(before), glm::vec3(b.color), t) : glm::vec3(b.color);
  out = {rgb, glm::mix(before.w, b.color.w, t)};
  return true;
}

// The mesh laid out in texture space, each triangle visited only where the brush reaches.
void DrawInUvSpace(const RenderCommand& c, const std::shared_ptr<RenderTexture>& target) {
  const PaintBrush brush = PaintBrushOf(*c.material);
  if (brush.previous == target) return;  // a stamp never reads the texels it writes
  const Texture* previous = Readable(brush.previous);
  Texture* image = nullptr;  // made on the first texel written
  const int w = target->width();
  const int h = target->height();
  ForEachPaintTriangle(*c.mesh, c.submesh, c.matrix, w, h, [&](const PaintTriangle& t) {
    const TexelRect rect = PaintFootprint(t, brush, w, h);
    if (rect.empty()) return;
    // Fetched once per draw, and not at all when every footprint is empty, so a stamp that misses
    // leaves the target unmarked.
    if (image == nullptr) image = &Drawn(*target);
    const glm::vec2 a = t.pixel[0];
    const glm::vec2 b = t.pixel[1];
    const glm::vec2 p = t.pixel[2];
    // Twice the signed area. Dividing by it cancels the sign of the winding, so the weights are
    // positive inside for either orientation.
    const float area = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
    for (int y = rect.y0; y < rect.y1; ++y) {
      for (int x = rect.x0; x < rect.x1; ++x) {
        // Texels are tested at their centres, hence the half.
        const glm::vec2 q(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        // Barycentric weights of a, b and p. For a (0,0), b (4,0), p (0,4) and q (0.5,0.5), area
        // is 16, l1 is 12/16 = 0.75, and l2 and l3 are 0.125 each.
        const float l1 = ((b.x - q.x) * (p.y - q.y) - (p.x - q.x) * (b.y - q.y)) / area;
        const float l2 = ((p.x - q.x) * (a.y - q.y) - (a.x - q.x) * (p.y - q.y)) / area;
        const float l3 = 1.0f - l1 - l2;
        // Zero weights pass, so a centre on a shared edge is shaded by both triangles. Since Shade
        // reads `previous` and not the target, the second write replaces the first instead of
        // adding to it.
        if (l1 < 0.0f || l2 < 0.0f || l3 < 0.0f) continue;
        const glm::vec3 world = t.world[0] * l1 + t.world[1] * l2 + t.world[2] * l3;
        glm::vec4 texel;
        if (Shade(brush, previous, world, q.x / static_cast<float>(w), q.y / static_cast<float>(h),
                  texel))
          image->SetPixel(x, y, texel);
      }
    }
  });
}

// Outside the islands, the nearest island texel along the eight directions within `reach`.
void ExtendIslands(const Texture& source, const Texture* islands, int reach, Texture& destination) {
  const bool sameSizes = islands != nullptr && islands->width() == source.width() &&
                         islands->height() == source.height() &&
                         destination.width() == source.width() &&
                         destination.height() == source.height();
  // Without a mask of matching size, or with nothing to reach for, the blit becomes a plain copy.
  if (!sameSizes || reach == 0) {
    CopyPixels(source, destination);
    return;
  }
  const std::vector<uint8_t>& inside = islands->pixels();
  const std::vector<uint8_t>& from = source.pixels();
  // Starts as the source, so texels with no island in reach keep their own pixels. Reads come from
  // `from`, so filled texels never feed further fills.
  std::vector<uint8_t> out = from;
  const int w = source.width();
  const int h = source.height();
  // The mask is the fourth byte of each texel: above zero is inside an island. The cast widens the
  // index before the multiplication.
  auto island = [&](int x, int y) { return inside[(static_cast<size_t>(y) * w + x) * 4 + 3] > 0; };
  static constexpr int kDirections[8][2] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                            {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (island(x, y)) continue;
      bool found = false;
      // Nearness counts steps, with a diagonal step equal to a straight one: an island one step
      // diagonally wins over one two steps to the right. At equal steps the earlier entry of
      // kDirections wins.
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
  (void)destination.SetPixels(std::move(out));
}

void Blit(const RenderCommand& c) {
  auto* to = dynamic_cast<RenderTexture*>(c.destination.get());
  const Texture* from = Readable(c.source);
  // Checked before Drawn is called, so a blit that cannot run does not mark its destination as
  // drawn.
  if (to == nullptr || from == nullptr || c.source == c.destination) return;
  if (c.material && c.material->shader() == kExtendIslandsShader) {
    // Looked up on the first such blit and then reused; ids stay valid for the life of the
    // process.
    static const PropertyId islands = Shader::PropertyToID("_UVIslands");
    static const PropertyId offset = Shader::PropertyToID("_OffsetUV");
    ExtendIslands(*from, Readable(c.material->GetTexture(islands)),
                  ExtendReach(c.material->GetFloat(offset)), Drawn(*to));
  } else {
    CopyPixels(*from, Drawn(*to));
  }
}

}  // namespace

void ExecuteOnCpu(const std::vector<RenderCommand>& commands) {
  std::shared_ptr<RenderTexture> target;  // the screen draws nothing here
  for (const RenderCommand& c : commands) {
    switch (c.type) {
      case RenderCommandType::SetRenderTarget:
        // Holds for the following commands of this call; a null target means the screen, whose
        // clears and draws are ignored.
        target = c.target;
        break;
      case RenderCommandType::ClearRenderTarget:
        if (target != nullptr && c.clearColor) Drawn(*target).Fill(c.color);
        break;
      case RenderCommandType::DrawMesh:
        if (target != nullptr && c.mesh && c.material && c.material->shader() == kPaintShader)
          DrawInUvSpace(c, target);
        break;
      case RenderCommandType::CopyTexture: {
        const Texture* from = Readable(c.source);
        if (from == nullptr || c.source == c.destination) break;
        if (auto* to = dynamic_cast<RenderTexture*>(c.destination.get())) {
          CopyPixels(*from, Drawn(*to));
        } else if (c.destination) {
          // A plain texture has no drawn mark to set, so it is written directly and then applied.
          CopyPixels(*from, *c.destination);
          c.destination->Apply();
        }
        break;
      }
      case RenderCommandType::Blit:
        Blit(c);
        break;
    }
  }
}

}  // namespace engine
