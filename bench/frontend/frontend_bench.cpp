// The desktop front end under load: the laboratory as a first launch shows it, and a test scene
// of a few hundred meshes (some morphing by blend shapes, some see-through), a particle system
// and an interface canvas, both drawn at 720 x 1280. Needs a display: run it under Xvfb where
// there is none.
//
//   xvfb-run -a -s "-screen 0 1280x1400x24" build/release/bench/bench_frontend
//   xvfb-run -a -s "-screen 0 1280x1400x24" /usr/bin/time -v
//       build/release/bench/bench_frontend --first-frame-child   (peak memory of one frame)
//   (--first-frame-game does the same for the game itself, from its boot scene)
//
// Figures: frame time split into the world's update and the render stage (median and 95th
// percentile over 600 frames, the render stage waiting for the GPU so its work counts), and the
// time from starting a process to its first drawn frame.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/frontend.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/store/store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/scenes/scenes.h"

extern char** environ;

namespace {

using engine::GameObject;

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// ---------------------------------------------------------------------------------------------
// The test scene

// A low-poly ball (an octahedron subdivided twice), flat-shaded, with one shape that squashes it.
std::shared_ptr<engine::Mesh> Ball() {
  std::vector<glm::vec3> tri = {
      {0, 1, 0},  {1, 0, 0}, {0, 0, 1},  {0, 1, 0},  {0, 0, 1},  {-1, 0, 0}, {0, 1, 0}, {-1, 0, 0},
      {0, 0, -1}, {0, 1, 0}, {0, 0, -1}, {1, 0, 0},  {0, -1, 0}, {0, 0, 1},  {1, 0, 0}, {0, -1, 0},
      {-1, 0, 0}, {0, 0, 1}, {0, -1, 0}, {0, 0, -1}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}};
  for (int level = 0; level < 2; ++level) {
    std::vector<glm::vec3> next;
    for (size_t i = 0; i < tri.size(); i += 3) {
      const glm::vec3 a = tri[i], b = tri[i + 1], c = tri[i + 2];
      const glm::vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c),
                      ca = glm::normalize(c + a);
      for (glm::vec3 v : {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca}) next.push_back(v);
    }
    tri = std::move(next);
  }
  // Our front faces wind clockwise seen from outside.
  for (size_t i = 0; i < tri.size(); i += 3)
    if (glm::dot(glm::cross(tri[i + 1] - tri[i], tri[i + 2] - tri[i]), tri[i]) > 0.0f)
      std::swap(tri[i + 1], tri[i + 2]);
  auto mesh = std::make_shared<engine::Mesh>("ball");
  std::vector<uint32_t> indices(tri.size());
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint32_t>(i);
  std::vector<glm::vec3> squashed = tri;
  for (glm::vec3& v : squashed) v *= glm::vec3(1.3f, 0.6f, 1.3f);
  mesh->SetVertices(tri);
  mesh->SetTriangles(indices);
  mesh->RecalculateNormals();
  mesh->AddBlendShapeTarget("squash", squashed);
  return mesh;
}

class Wobbler : public engine::Behaviour<Wobbler> {
 public:
  void Update() override {
    phase += engine::Time::deltaTime() * 2.0f;
    transform().SetLocalEulerAngles({0.0f, phase * 40.0f, 0.0f});
    if (skinned != nullptr) skinned->SetBlendShapeWeight(0, 50.0f + 50.0f * std::sin(phase));
  }
  float phase = 0.0f;
  engine::SkinnedMeshRenderer* skinned = nullptr;
};

void BuildScene(engine::World& world, int meshes) {
  GameObject* cam = world.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -30});
  cam->AddComponent<engine::Camera>();
  auto sky = std::make_shared<engine::Material>("Sky");
  sky->SetColor("_TopColor", {0, 1, 0.75f, 1});
  sky->SetColor("_BottomColor", {1, 0, 0.94f, 1});
  engine::RenderSettings::SetSkybox(sky);
  world.CreateObject("Sun")->AddComponent<engine::Light>();

  const auto ball = Ball();
  std::vector<std::shared_ptr<engine::Material>> materials;
  for (int i = 0; i < 8; ++i) {
    auto m = std::make_shared<engine::Material>(i == 7 ? "Liquid" : "Standard");
    m->SetColor({0.3f + 0.1f * i, 1.0f - 0.1f * i, 0.5f, i % 4 == 3 ? 0.5f : 1.0f});
    m->SetTransparent(i % 4 == 3);
    materials.push_back(m);
  }
  for (int i = 0; i < meshes; ++i) {
    GameObject* o = world.CreateObject("ball");
    o->transform().SetPosition(
        {static_cast<float>(i % 15) * 2.2f - 15.4f, static_cast<float>(i / 15) * 2.2f - 22.0f, 0});
    auto* wobble = o->AddComponent<Wobbler>();
    wobble->phase = static_cast<float>(i) * 0.1f;
    const auto& material = materials[static_cast<size_t>(i) % materials.size()];
    if (i % 5 == 0) {
      auto* r = o->AddComponent<engine::SkinnedMeshRenderer>();
      r->sharedMesh = ball;
      r->SetSharedMaterial(material);
      wobble->skinned = r;
    } else {
      o->AddComponent<engine::MeshFilter>()->sharedMesh = ball;
      o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    }
  }
  auto* sparks = world.CreateObject("sparks")->AddComponent<engine::ParticleSystem>();
  sparks->rateOverTime = 200.0f;
  sparks->startLifetime = 1.0f;

  GameObject* canvas = engine::CreateUiObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  for (int i = 0; i < 20; ++i) {
    GameObject* e = engine::CreateUiObject("icon", &canvas->transform());
    auto* rt = e->GetComponent<engine::RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetSizeDelta({60, 60});
    rt->SetAnchoredPosition({40.0f + 32.0f * static_cast<float>(i), 1200.0f});
    auto* image = e->AddComponent<engine::Image>();
    image->type = engine::ImageType::Filled;
    image->SetFillAmount(0.05f * static_cast<float>(i));
  }
  GameObject* label = engine::CreateUiObject("label", &canvas->transform());
  label->GetComponent<engine::RectTransform>()->SetSizeDelta({600, 100});
  auto* text = label->AddComponent<engine::Text>();
  text->text = "<b>LEVEL 12</b>  <color=#FFD700>1250</color> coins";
  text->fontSize = 48;
}

engine::backend::WindowOptions BenchWindow() {
  engine::backend::WindowOptions o;
  o.hidden = true;
  o.sound = false;
  o.vsync = false;
  o.maxFramesPerSecond = 0.0;
  // BENCH_NO_GPU_WAIT=1 leaves the GPU's share out of the render figure (the CPU's side only).
  o.timeGpu = std::getenv("BENCH_NO_GPU_WAIT") == nullptr;
  return o;
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
  return v[i];
}

// ---------------------------------------------------------------------------------------------
// Benchmarks

// Times 600 frames per iteration: the update and render stages' median and 95th percentile in
// milliseconds, and the process's peak resident memory.
void MeasureFrames(benchmark::State& state, engine::backend::Frontend& frontend) {
  std::vector<double> update, render;
  for (auto _ : state) {
    update.clear();
    render.clear();
    for (int i = 0; i < 600; ++i) {
      (void)frontend.PumpEvents();
      const engine::backend::FrameTiming t = frontend.Frame(1.0f / 60.0f);
      update.push_back(t.update * 1e3);
      render.push_back(t.render * 1e3);
    }
  }
  state.counters["update_median_ms"] = Percentile(update, 0.5);
  state.counters["update_p95_ms"] = Percentile(update, 0.95);
  state.counters["render_median_ms"] = Percentile(render, 0.5);
  state.counters["render_p95_ms"] = Percentile(render, 0.95);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_FrameUpdateAndRender(benchmark::State& state) {
  const int meshes = static_cast<int>(state.range(0));
  engine::World world;
  engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
  BuildScene(world, meshes);
  engine::backend::Frontend frontend(world);
  if (!frontend.Open(BenchWindow())) {
    state.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  for (int i = 0; i < 30; ++i) (void)frontend.Frame(1.0f / 60.0f);  // warm caches and the atlas
  MeasureFrames(state, frontend);
}
BENCHMARK(BM_FrameUpdateAndRender)->Arg(300)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------------------
// The laboratory itself: the game's first launch (an empty save) played up to the laboratory.

struct Laboratory {
  game::scenes::GameAssets assets;
  engine::World world;
  explicit Laboratory(bool deferBodyTemplate = false) : assets(deferBodyTemplate) {
    engine::SetStore(std::make_unique<engine::MemoryStore>());
    engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
    game::scenes::RegisterScenes(world, assets);
    world.LoadSceneNow(0);
  }
};

void BM_LaboratoryFrame(benchmark::State& state) {
  Laboratory lab;
  engine::backend::Frontend frontend(lab.world);
  if (!frontend.Open(BenchWindow())) {
    state.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  for (int i = 0; i < 600 && lab.world.activeScene().name() != game::scenes::kLaboratoryScene;
       ++i) {
    (void)frontend.PumpEvents();
    (void)frontend.Frame(1.0f / 60.0f);
  }
  if (lab.world.activeScene().name() != game::scenes::kLaboratoryScene) {
    state.SkipWithError("the first launch did not reach the laboratory");
    return;
  }
  for (int i = 0; i < 60; ++i) (void)frontend.Frame(1.0f / 60.0f);  // let it settle
  MeasureFrames(state, frontend);
}
BENCHMARK(BM_LaboratoryFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// The laboratory's arrival after the loading screen: the frame that builds it and the first
// that draws it, in milliseconds (median of the iterations). Arg 0: the body template was built
// before the first frame; arg 1: deferred to the laboratory's build, as a window's game does.
void BM_LaboratoryArrival(benchmark::State& state) {
  std::vector<double> arrival;
  for (auto _ : state) {
    Laboratory lab(state.range(0) == 1);
    engine::backend::Frontend frontend(lab.world);
    if (!frontend.Open(BenchWindow())) {
      state.SkipWithError("no display (run under xvfb-run)");
      return;
    }
    double built = 0.0;
    for (int i = 0; i < 600 && built == 0.0; ++i) {
      (void)frontend.PumpEvents();
      const double start = Now();
      (void)frontend.Frame(1.0f / 60.0f);
      if (lab.world.activeScene().name() == game::scenes::kLaboratoryScene) built = Now() - start;
    }
    if (built == 0.0) {
      state.SkipWithError("the first launch did not reach the laboratory");
      return;
    }
    const double start = Now();
    (void)frontend.Frame(1.0f / 60.0f);
    arrival.push_back((built + Now() - start) * 1e3);
  }
  if (!arrival.empty()) state.counters["arrival_median_ms"] = Percentile(arrival, 0.5);
}
BENCHMARK(BM_LaboratoryArrival)->Arg(0)->Arg(1)->Iterations(7)->Unit(benchmark::kMillisecond);

// A child process (this program with --first-frame-child) builds the scene, opens the window,
// draws one frame and prints the steady-clock time it was shown at.
void BM_StartToFirstFrame(benchmark::State& state) {
  char self[4096] = {};
  const ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
  if (n <= 0) {
    state.SkipWithError("cannot find this program");
    return;
  }
  std::vector<double> samples;
  for (auto _ : state) {
    int fds[2];
    if (pipe(fds) != 0) break;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // Arg 0: the test scene; arg 1: the game itself from its boot scene.
    char flag[] = "--first-frame-child";
    char game[] = "--first-frame-game";
    char* argv[] = {self, state.range(0) == 0 ? flag : game, nullptr};
    const double started = Now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    char buffer[64] = {};
    const ssize_t got = spawned == 0 ? read(fds[0], buffer, sizeof(buffer) - 1) : -1;
    close(fds[0]);
    int status = 0;
    if (spawned == 0) waitpid(pid, &status, 0);
    if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the child did not draw a frame (no display?)");
      return;
    }
    samples.push_back((std::strtod(buffer, nullptr) - started) * 1e3);
  }
  if (!samples.empty()) state.counters["first_frame_median_ms"] = Percentile(samples, 0.5);
}
BENCHMARK(BM_StartToFirstFrame)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

int DrawFirstFrame(engine::World& world) {
  engine::backend::Frontend frontend(world);
  if (!frontend.Open(BenchWindow())) return 1;
  (void)frontend.PumpEvents();
  (void)frontend.Frame(1.0f / 60.0f);
  std::printf("%.9f\n", Now());
  std::fflush(stdout);
  return 0;
}

int FirstFrameChild(bool game) {
  if (game) {
    Laboratory lab;
    return DrawFirstFrame(lab.world);
  }
  engine::World world;
  engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
  BuildScene(world, 300);
  return DrawFirstFrame(world);
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--first-frame-child") == 0) return FirstFrameChild(false);
    if (std::strcmp(argv[i], "--first-frame-game") == 0) return FirstFrameChild(true);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
