// Cost of morphing a body part: applying two blend shapes to a 500-vertex mesh and baking the
// pose (what the game does for every part it turns into a collider).

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace {

// A 25 x 20 grid bent into a tube: 500 vertices, like one low-poly part.
std::shared_ptr<engine::Mesh> PartMesh() {
  constexpr int kAround = 25;
  constexpr int kAlong = 20;
  std::vector<glm::vec3> vertices;
  for (int j = 0; j < kAlong; ++j)
    for (int i = 0; i < kAround; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / kAround;
      vertices.emplace_back(std::cos(a), static_cast<float>(j) * 0.1f, std::sin(a));
    }
  std::vector<uint32_t> indices;
  // Stops one row short because each quad reaches up to row j + 1. That gives 19 bands of 25 quads
  // with 2 triangles each: 950 triangles, 2850 indices.
  for (int j = 0; j + 1 < kAlong; ++j)
    for (int i = 0; i < kAround; ++i) {
      const auto at = [&](int x, int y) {
        // The modulo closes the tube: for the last column, i = 24, x is 25 and wraps to column 0
        // of the same row. Rows don't wrap, so both ends stay open.
        return static_cast<uint32_t>(y * kAround + x % kAround);
      };
      indices.insert(indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j),
                                     at(i + 1, j + 1), at(i + 1, j)});
    }
  auto mesh = std::make_shared<engine::Mesh>("part");
  mesh->SetVertices(vertices);
  (void)mesh->SetTriangles(indices);
  mesh->RecalculateNormals();
  // The targets start as copies of the base positions, so vertex i of a shape matches vertex i of
  // the mesh.
  std::vector<glm::vec3> fat(vertices), long_(vertices);
  for (auto& v : fat) v = glm::vec3(v.x * 1.5f, v.y, v.z * 1.5f);
  for (auto& v : long_) v.y *= 2.0f;
  // The benchmarks address the shapes by index, 0 for Fat and 1 for Long, so this order matters to
  // them.
  mesh->AddBlendShapeTarget("Fat", fat);
  mesh->AddBlendShapeTarget("Long", long_);
  return mesh;
}

void BM_BlendAndBakeIntoReusedMesh(benchmark::State& state) {
  engine::World world;
  auto* part = world.CreateObject("part")->AddComponent<engine::SkinnedMeshRenderer>();
  part->sharedMesh = PartMesh();
  engine::Mesh baked;
  float w = 0.0f;
  for (auto _ : state) {
    // Runs 1, 2, ... 100, 0, 1 and so on. The two weights add up to 100 and both differ from the
    // previous pass, so no bake repeats the pose before it.
    w = w >= 100.0f ? 0.0f : w + 1.0f;
    part->SetBlendShapeWeight(0, w);
    part->SetBlendShapeWeight(1, 100.0f - w);
    part->BakeMesh(baked);
    benchmark::DoNotOptimize(baked.vertices().data());
  }
  state.SetLabel("500 vertices, 2 shapes");
}
BENCHMARK(BM_BlendAndBakeIntoReusedMesh)->Unit(benchmark::kMicrosecond);

void BM_BlendAndBakeIntoNewMesh(benchmark::State& state) {
  engine::World world;
  auto* part = world.CreateObject("part")->AddComponent<engine::SkinnedMeshRenderer>();
  part->sharedMesh = PartMesh();
  part->SetBlendShapeWeight(0, 40.0f);
  part->SetBlendShapeWeight(1, 70.0f);
  for (auto _ : state) {
    // Made and freed inside the timed loop, so the mesh's allocation counts here, while the
    // weights stay fixed.
    auto baked = std::make_shared<engine::Mesh>();
    part->BakeMesh(*baked);
    benchmark::DoNotOptimize(baked->vertices().data());
  }
  state.SetLabel("500 vertices, 2 shapes, fresh mesh each bake");
}
BENCHMARK(BM_BlendAndBakeIntoNewMesh)->Unit(benchmark::kMicrosecond);

void BM_DrawnPoseAfterAWeightChange(benchmark::State& state) {
  engine::World world;
  auto* part = world.CreateObject("part")->AddComponent<engine::SkinnedMeshRenderer>();
  part->sharedMesh = PartMesh();
  float w = 1.0f;
  for (auto _ : state) {
    // Starts at 2 and wraps from 100 to 1, skipping 0, so each pass asks for a new, nonzero
    // weight.
    w = w >= 100.0f ? 1.0f : w + 1.0f;
    part->SetBlendShapeWeight(0, w);
    benchmark::DoNotOptimize(part->drawnMesh());
  }
}
BENCHMARK(BM_DrawnPoseAfterAWeightChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
