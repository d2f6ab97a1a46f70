/*
 * Tests the texel area a paint stamp covers and the routing of command lists. PaintFootprint must
 * return a rectangle that holds every texel a brush reaches on a triangle, yet stays small; a slow
 * search over the whole texture serves as the reference. The executor test runs one list twice,
 * first with a recording executor in the render service and then without, and tells from the
 * colour read back which side did the work.
 */
#include "engine/render/command_list_shaders.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/render/command_executor.h"
#include "engine/render/material.h"
#include "engine/render/render_service.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kSize = 256;

struct FootprintCase {
  std::string name;
  PaintTriangle triangle;
  glm::vec3 brush;
  float radius;
};

// Every texel whose centre lies in the triangle with the brush's reach above 0, found the slow
// way: the texels a stamp writes.
bool InsideFootprint(const FootprintCase& c, const TexelRect& rect, std::string& missed) {
  const glm::vec2 a = c.triangle.pixel[0];
  const glm::vec2 b = c.triangle.pixel[1];
  const glm::vec2 p = c.triangle.pixel[2];
  // Twice the signed area of the triangle in texels. The weights below are divided by it, so the
  // sign cancels and mirrored triangles pass the same inside test.
  const float area = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const glm::vec2 q(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const float l1 = ((b.x - q.x) * (p.y - q.y) - (p.x - q.x) * (b.y - q.y)) / area;
      const float l2 = ((p.x - q.x) * (a.y - q.y) - (a.x - q.x) * (p.y - q.y)) / area;
      const float l3 = 1.0f - l1 - l2;
      if (l1 < 0.0f || l2 < 0.0f || l3 < 0.0f) continue;
      // The weights carry a texel centre into the world: in the Flat case x = 63.5 gives l2 = 63.5
      // / 256 = 0.248 and a world x of 4 * 0.248 = 0.99.
      const glm::vec3 world =
          c.triangle.world[0] * l1 + c.triangle.world[1] * l2 + c.triangle.world[2] * l3;
      if (glm::length(world - c.brush) >= c.radius) continue;
      // x1 and y1 lie one past the last texel. The first texel found outside ends the search and
      // is named for the failure message.
      if (x < rect.x0 || x >= rect.x1 || y < rect.y0 || y >= rect.y1) {
        missed = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        return false;
      }
    }
  return true;
}

class PaintFootprintTest : public ::testing::TestWithParam<FootprintCase> {};

TEST_P(PaintFootprintTest, HoldsEveryTexelTheBrushReachesAndLittleMore) {
  const FootprintCase& c = GetParam();
  PaintBrush brush;
  brush.position = c.brush;
  brush.radius = c.radius;
  // The search catches a rectangle that is too small, the area check one that is too large. For
  // Flat the brush spans 0.8 units at 64 texels each, about 51 by 51 texels, against a limit of
  // 65536 / 8 = 8192.
  const TexelRect rect = PaintFootprint(c.triangle, brush, kSize, kSize);
  std::string missed;
  EXPECT_TRUE(InsideFootprint(c, rect, missed)) << "texel " << missed << " is left out";
  // Far smaller than the whole triangle: the point of it.
  EXPECT_LT(rect.width() * rect.height(), kSize * kSize / 8);
}

// Triangles turned in the world, stretched and sheared in texture space, mirrored, a sliver,
// and brushes off the plane, at a corner and over an edge.
INSTANTIATE_TEST_SUITE_P(
    Triangles, PaintFootprintTest,
    ::testing::Values(
        FootprintCase{"Flat",
                      {{{0, 0, 0}, {4, 0, 0}, {0, 4, 0}}, {{0, 0}, {256, 0}, {0, 256}}},
                      {1, 1, 0},
                      0.4f},
        FootprintCase{"TurnedAndOffThePlane",
                      {{{0, 0, 0}, {3, 0, 3}, {0, 4, 1}}, {{10, 10}, {250, 30}, {20, 240}}},
                      {1.2f, 1.5f, 1.6f},
                      0.6f},
        FootprintCase{"MirroredAndSheared",
                      {{{0, 0, 0}, {2, 0, 0}, {1, 3, 0}}, {{250, 5}, {5, 40}, {200, 250}}},
                      {1.0f, 1.0f, 0.1f},
                      0.3f},
        FootprintCase{"StretchedOneWay",
                      {{{0, 0, 0}, {10, 0, 0}, {0, 1, 0}}, {{0, 0}, {256, 0}, {0, 256}}},
                      {3, 0.5f, 0},
                      0.2f},
        FootprintCase{"OverAnEdge",
                      {{{0, 0, 0}, {4, 0, 0}, {0, 4, 0}}, {{0, 0}, {256, 0}, {0, 256}}},
                      {2, -0.1f, 0},
                      0.3f},
        FootprintCase{"AtACorner",
                      {{{0, 0, 0}, {4, 0, 0}, {0, 4, 0}}, {{0, 0}, {256, 0}, {0, 256}}},
                      {4.05f, 0.0f, 0.0f},
                      0.35f},
        FootprintCase{"Sliver",
                      {{{0, 0, 0}, {4, 0, 0}, {4, 0.05f, 0}}, {{0, 100}, {256, 100}, {256, 160}}},
                      {2.0f, 0.0f, 0.0f},
                      0.3f}),
    [](const ::testing::TestParamInfo<FootprintCase>& p) { return p.param.name; });

TEST(PaintFootprintTest, NothingWhenTheBrushMissesThePlaneAndAllOfItToPrepare) {
  const PaintTriangle t{{{0, 0, 0}, {4, 0, 0}, {0, 4, 0}}, {{0, 0}, {128, 0}, {0, 128}}};
  PaintBrush brush;
  brush.position = {1, 1, 0.5f};
  brush.radius = 0.4f;
  // The brush hovers 0.5 above the plane and reaches 0.4, so no texel is touched.
  EXPECT_TRUE(PaintFootprint(t, brush, kSize, kSize).empty());
  brush.radius = 0.0f;
  brush.position = {1, 1, 0};
  EXPECT_TRUE(PaintFootprint(t, brush, kSize, kSize).empty());
  // The brush lies in the plane with a radius of 0, which gave an empty rectangle above; with
  // prepare set the radius no longer limits it and the whole triangle is covered.
  brush.prepare = true;
  const TexelRect all = PaintFootprint(t, brush, kSize, kSize);
  EXPECT_LE(all.x0, 0);
  EXPECT_GE(all.x1, 128);
  EXPECT_GE(all.y1, 128);
}

// An executor in the render service runs the lists instead of the CPU, and reads back.
class RecordingExecutor : public CommandExecutor {
 public:
  // Counts commands without running them, so any drawing on the target must come from the CPU.
  void Execute(const std::vector<RenderCommand>& commands) override { ran += commands.size(); }
  Texture ReadPixels(const RenderTexture& texture) override {
    Texture t(texture.width(), texture.height());
    // Solid green, unlike the red of the list's clear, marks pixels that came from this executor.
    t.Fill({0, 1, 0, 1});
    return t;
  }
  size_t ran = 0;
};

TEST(CommandExecutorTest, ListsRunOnTheExecutorAloneWhileOneIsSet) {
  World world;
  auto target = std::make_shared<RenderTexture>(8, 8, "paint", 0);
  CommandList list("fill");
  list.SetRenderTarget(target);
  list.ClearRenderTarget(false, true, {1, 0, 0, 1});
  RenderService& render = world.Service<RenderService>();

  RecordingExecutor gpu;
  render.SetExecutor(&gpu);
  Graphics::ExecuteCommandList(list);
  EXPECT_EQ(gpu.ran, 2u);
  EXPECT_FALSE(target->cpuDrawn()) << "the CPU drew it as well";
  EXPECT_EQ(render.ReadPixels(*target).GetPixel(3, 3), glm::vec4(0, 1, 0, 1));

  // gpu is declared after world and so destroyed before it; clearing the pointer here keeps the
  // service from outliving its executor, and the CPU runs the list from now on.
  render.SetExecutor(nullptr);
  Graphics::ExecuteCommandList(list);
  EXPECT_EQ(gpu.ran, 2u);
  EXPECT_EQ(render.ReadPixels(*target).GetPixel(3, 3), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(render.ReadPixels(RenderTexture(8, 8)).GetPixel(3, 3), glm::vec4(0.0f))
      << "a texture nothing drew reads transparent";
}

}  // namespace
}  // namespace engine
