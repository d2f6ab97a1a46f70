// Surface painting on the GPU: a paintable surface with two UV islands in a real window (under
// Xvfb in CI), where the command lists run in GL. Stamps are painted, the textures read back,
// and checked: the brush's colour where it hit, nothing outside it, the grown mask reaching over
// an island's border by the offset and no further, fresh clear textures after a re-enable, and
// a surface without a manager left clear under the pointer. Then the same stamps run headless
// on the CPU, and every texel of every texture must agree.
//
//   paint_gpu_smoke OUT.png     exit status 0 when every check holds

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/frontend.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_service.h"
#include "engine/render/texture.h"
#include "engine/store/store.h"
#include "game/presentation/mouse_painter.h"
#include "game/presentation/paint_manager.h"
#include "game/presentation/paintable.h"
#include "smoke_support.h"

namespace {

using smoke::Check;

// Two 2 x 2 squares side by side (x in -2..0 and 0.5..2.5), each its own UV island: texels
// 256..512 and 640..896 across, 256..512 up. Corners land on whole texels, so no texel centre
// lies on an island's border and both executions fill the same texels.
std::shared_ptr<engine::Mesh> TwoSquares() {
  auto mesh = std::make_shared<engine::Mesh>("TwoSquares");
  mesh->SetVertices({{-2, -1, 0},
                     {0, -1, 0},
                     {0, 1, 0},
                     {-2, 1, 0},  //
                     {0.5f, -1, 0},
                     {2.5f, -1, 0},
                     {2.5f, 1, 0},
                     {0.5f, 1, 0}});
  mesh->SetUVs({{0.25f, 0.25f},
                {0.5f, 0.25f},
                {0.5f, 0.5f},
                {0.25f, 0.5f},  //
                {0.625f, 0.25f},
                {0.875f, 0.25f},
                {0.875f, 0.5f},
                {0.625f, 0.5f}});
  mesh->SetTriangles({0, 2, 1, 0, 3, 2, 4, 6, 5, 4, 7, 6});
  return mesh;
}

// Where the first square's world point (x, y) lies in the textures.
glm::ivec2 Texel(float x, float y) {
  return {static_cast<int>(256.0f + (x + 2.0f) * 128.0f),
          static_cast<int>(256.0f + (y + 1.0f) * 128.0f)};
}

struct Hit {
  glm::vec3 at;
  float radius;
  float hardness;
  float strength;
  std::optional<glm::vec4> colour;
  float offset;  // the surface's extendsIslandOffset for this stamp
};

// Soft and hard brushes, overlapping stamps, one over the first square's right border, one
// across both squares, and early on a change of the offset (which regrows the whole mask; the
// stamps after it only what they reach).
const Hit kHits[] = {
    {{-1.0f, 0.0f, 0.0f}, 0.3f, 1.0f, 1.0f, std::nullopt, 3.0f},
    {{-1.7f, 0.8f, 0.0f}, 0.2f, 1.0f, 0.5f, glm::vec4(1, 0, 1, 0.5f), 5.0f},
    {{-0.8f, 0.1f, 0.0f}, 0.4f, 0.5f, 0.6f, glm::vec4(0, 0, 1, 1), 5.0f},
    {{0.0f, 0.0f, 0.0f}, 0.3f, 20.0f, 1.0f, glm::vec4(0, 1, 0, 1), 5.0f},
    {{0.25f, -0.6f, 0.0f}, 0.5f, 2.0f, 0.8f, glm::vec4(1, 1, 0, 1), 5.0f},
};

struct Textures {
  engine::Texture mask{1, 1};
  engine::Texture extend{1, 1};
  engine::Texture support{1, 1};
  engine::Texture islands{1, 1};
  engine::Texture afterReEnable{1, 1};  // the grown mask once the surface came back
};

struct Scene {
  engine::Ref<game::PaintManager> manager;
  engine::Ref<game::Paintable> surface;
  engine::Ref<game::MousePainter> painter;
};

// The surface and a camera; `bare`: without a manager, and with a pointer painter instead.
void Build(engine::World& world, Scene& scene, bool bare = false) {
  const int index = world.AddScene(bare ? "Bare" : "Paint", [&world, &scene, bare](engine::Scene&) {
    if (!bare)
      scene.manager = world.CreateObject("PaintManager")->AddComponent<game::PaintManager>();
    engine::GameObject* wall = world.CreateObject("Wall");
    wall->AddComponent<engine::MeshFilter>()->sharedMesh = TwoSquares();
    wall->AddComponent<engine::MeshRenderer>()->sharedMaterials = {
        std::make_shared<engine::Material>("Standard", "Wall")};
    scene.surface = wall->AddComponent<game::Paintable>();
    engine::GameObject* eye = world.CreateObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, 0, -6});
    engine::Camera* camera = eye->AddComponent<engine::Camera>();
    world.CreateObject("Sun")->AddComponent<engine::Light>();
    wall->AddComponent<engine::BoxCollider>()->size = {5.0f, 2.0f, 0.1f};
    if (bare) {
      scene.painter = world.CreateObject("Brush")->AddComponent<game::MousePainter>();
      scene.painter->cam = camera;
      scene.painter->radius = 0.5f;
    }
  });
  world.LoadSceneNow(index);
}

// Without a manager nothing paints, and the textures the window made for the surface are clear.
void CheckBareSurface(engine::World& world, engine::backend::Frontend& frontend) {
  Scene scene;
  Build(world, scene, true);
  (void)smoke::Draw(frontend, smoke::kDelta);
  const engine::Camera* camera = engine::Camera::main();
  game::Paintable* surface = scene.surface.Get();
  if (camera == nullptr || surface == nullptr || !surface->ready()) {
    Check(false, "the surface without a manager has no textures");
    return;
  }
  const glm::vec2 from(camera->WorldToScreenPoint({-1.5f, 0.0f, 0.0f}));
  const glm::vec2 to(camera->WorldToScreenPoint({1.5f, 0.0f, 0.0f}));
  world.Service<engine::Input>().ScriptDrag({from, to}, 6);
  for (int i = 0; i < 10; ++i) (void)smoke::Draw(frontend, smoke::kDelta);
  Check(scene.painter && scene.painter->transform().position().x > 0.5f,
        "the pointer did not sweep over the surface");
  const engine::RenderService& render = world.Service<engine::RenderService>();
  for (const auto& texture : {surface->getMask(), surface->getExtend()}) {
    const engine::Texture pixels = render.ReadPixels(*texture);
    const bool clear = std::all_of(pixels.pixels().begin(), pixels.pixels().end(),
                                   [](uint8_t v) { return v == 0; });
    Check(clear, texture->name() + " is not clear without a manager");
  }
}

// Paints every hit, stepping a frame after each through `frame`, reads the textures back, calls
// `painted`, and reads the grown mask again once the surface was disabled and enabled.
template <class StepFrame, class Painted>
Textures PaintAll(engine::World& world, Scene& scene, StepFrame frame, Painted painted) {
  frame();
  Textures out;
  game::Paintable* surface = scene.surface.Get();
  if (surface == nullptr || !surface->ready() || scene.manager.Get() == nullptr) {
    Check(false, "the surface has no textures after its first frame");
    return out;
  }
  for (const Hit& hit : kHits) {
    surface->extendsIslandOffset = hit.offset;
    scene.manager->paint(*surface, hit.at, hit.radius, hit.hardness, hit.strength, hit.colour);
    frame();
  }
  const engine::RenderService& render = world.Service<engine::RenderService>();
  out.mask = render.ReadPixels(*surface->getMask());
  out.extend = render.ReadPixels(*surface->getExtend());
  out.support = render.ReadPixels(*surface->getSupport());
  out.islands = render.ReadPixels(*surface->getUVIslands());
  painted();
  surface->gameObject().SetActive(false);
  frame();
  surface->gameObject().SetActive(true);
  frame();
  if (surface->ready()) out.afterReEnable = render.ReadPixels(*surface->getExtend());
  return out;
}

std::string Describe(const glm::vec4& c) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.3f, %.3f, %.3f, %.3f)", c.x, c.y, c.z, c.w);
  return text;
}

void CheckNear(const engine::Texture& t, glm::ivec2 at, const glm::vec4& want, const char* what) {
  const glm::vec4 got = t.GetPixel(at.x, at.y);
  Check(glm::length(got - want) < 0.08f,
        std::string(what) + ": " + Describe(got) + " where " + Describe(want) + " belongs");
}

// What a player would see of the GPU's paint: the hits, their borders, the islands.
void CheckPainted(const Textures& gpu) {
  const glm::vec4 clear(0.0f);
  const glm::vec4 red(1, 0, 0, 1);
  CheckNear(gpu.islands, Texel(-1, 0), glm::vec4(1.0f), "islands inside the first square");
  CheckNear(gpu.islands, {700, 300}, glm::vec4(1.0f), "islands inside the second square");
  CheckNear(gpu.islands, {580, 300}, clear, "islands between the squares");
  // A hard green brush on the first square's right border: painted up to it in the mask, three
  // texels over it in the grown mask (offset 5), clear seven texels out.
  const glm::ivec2 border = Texel(-0.01f, 0.0f);
  CheckNear(gpu.mask, border, glm::vec4(0, 1, 0, 1), "the mask at the border");
  CheckNear(gpu.mask, {514, border.y}, clear, "the mask over the border");
  CheckNear(gpu.extend, {514, border.y}, glm::vec4(0, 1, 0, 1), "the grown mask over the border");
  CheckNear(gpu.extend, {518, border.y}, clear, "the grown mask past its offset");
  // The first stamp, without a colour, is red, with a touch of the blue one's soft rim.
  const glm::ivec2 first = Texel(-1.0f, -0.05f);
  const glm::vec4 centre = gpu.extend.GetPixel(first.x, first.y);
  Check(centre.x > 0.8f && centre.z > 0.02f && centre.w > 0.8f,
        "the first stamp is not red under the second's rim: " + Describe(centre));
  CheckNear(gpu.support, Texel(-0.8f, 0.1f),
            gpu.mask.GetPixel(Texel(-0.8f, 0.1f).x, Texel(-0.8f, 0.1f).y), "the support copy");
  CheckNear(gpu.extend, Texel(-1.0f, -0.8f), clear, "outside every brush");
  CheckNear(gpu.afterReEnable, Texel(-1, 0), clear, "a re-enabled surface's paint");
}

// Premultiplied colours: at a brush's rim the alpha is near 0 and the colour means little.
int WorstDifference(const engine::Texture& a, const engine::Texture& b, glm::ivec2& where) {
  if (a.pixels().size() != b.pixels().size()) return 255;
  int worst = 0;
  const std::vector<uint8_t>& pa = a.pixels();
  const std::vector<uint8_t>& pb = b.pixels();
  for (size_t i = 0; i < pa.size(); i += 4) {
    for (size_t c = 0; c < 4; ++c) {
      const int alphaA = c == 3 ? 255 : pa[i + 3];
      const int alphaB = c == 3 ? 255 : pb[i + 3];
      const int d = std::abs(pa[i + c] * alphaA - pb[i + c] * alphaB) / 255;
      if (d > worst) {
        worst = d;
        const int texel = static_cast<int>(i / 4);
        where = {texel % a.width(), texel / a.width()};
      }
    }
  }
  return worst;
}

void CheckSame(const engine::Texture& gpu, const engine::Texture& cpu, const char* what) {
  glm::ivec2 where{0};
  const int worst = WorstDifference(gpu, cpu, where);
  std::printf("  %s: GPU and CPU differ by at most %d / 255\n", what, worst);
  Check(worst <= 3, std::string(what) + " differs between GPU and CPU at (" +
                        std::to_string(where.x) + ", " + std::to_string(where.y) +
                        "): " + Describe(gpu.GetPixel(where.x, where.y)) + " against " +
                        Describe(cpu.GetPixel(where.x, where.y)));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "paint_gpu.png";
  engine::SetStore(std::make_unique<engine::MemoryStore>());
  Textures gpu;
  {
    engine::World world;
    engine::backend::Frontend frontend(world);
    if (!smoke::OpenTestWindow(frontend)) return 1;
    Check(world.Service<engine::RenderService>().executor() != nullptr,
          "the window does not run command lists on the GPU");
    Scene scene;
    Build(world, scene);
    gpu = PaintAll(
        world, scene, [&] { (void)smoke::Draw(frontend, smoke::kDelta); },
        [&] {
          if (!frontend.SaveScreenshot(out))
            Check(false, "the screenshot was not written to " + out);
        });
    Check(!scene.surface->getExtend()->cpuDrawn(), "the paint was drawn on the CPU");
    CheckBareSurface(world, frontend);
  }
  CheckPainted(gpu);

  engine::World world;
  Scene scene;
  Build(world, scene);
  const Textures cpu = PaintAll(
      world, scene, [&] { world.Step(smoke::kDelta); }, [] {});
  Check(world.Service<engine::RenderService>().executor() == nullptr, "headless runs on a GPU");
  CheckSame(gpu.islands, cpu.islands, "the islands");
  CheckSame(gpu.mask, cpu.mask, "the mask");
  CheckSame(gpu.support, cpu.support, "the support copy");
  CheckSame(gpu.extend, cpu.extend, "the grown mask");
  CheckSame(gpu.afterReEnable, cpu.afterReEnable, "the grown mask after a re-enable");
  return smoke::failures == 0 ? 0 : 1;
}
