// The laboratory's frame cost while the player drags the filled syringe over the body: the whole
// headless frame (input, batched update with the tip's ray cast on the physics workers, the
// morph and colour tweens, the star prediction, animators, interface), measured per frame.
//
//   build/release/bench/bench_lab
//
// The finger sweeps the syringe's point across the mutant from side to side and up and down, so
// the tip keeps passing from part to part (new highlights and predictions) and off the body.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/testing/harness.h"
#include "game/frame/game_controller.h"
#include "game/frame/saved_values.h"
#include "game/lab/glass_manager.h"
#include "game/lab/injection_detector.h"
#include "game/lab/input_manager.h"
#include "game/scenes/scenes.h"

namespace {

constexpr float kW = static_cast<float>(engine::Screen::kReferenceWidth);
constexpr float kH = static_cast<float>(engine::Screen::kReferenceHeight);

// The laboratory of an ordinary level with the syringe filled and the finger down on it.
struct FilledLaboratory {
  FilledLaboratory()
      : h({{"level", 3}, {game::saved::UnlockKey(game::Index(game::MutatedParts::KITTY)), 1}}) {
    game::GameController::state = game::GameState::STARTING;
    game::scenes::RegisterScenes(h.world(), assets);
    h.Load(0);
    h.FramesUntil([&] { return h.world().activeScene().buildIndex() != 0; }, 600);
    h.Load("Main");
    h.Seconds(1.5f);
    for (const engine::Ref<game::Poison>& vial : game::GlassManager::Instance()->Glasses()) {
      if (vial.Get() == nullptr || vial->GetMutation() != game::MutatedParts::KITTY) continue;
      const glm::vec3 p = engine::Camera::main()->WorldToScreenPoint(vial->transform().position());
      h.Tap({p.x, p.y});
    }
    ready = h.FramesUntil(
        [] { return game::InputManager::Type() == game::InputType::INJECTION; }, 600);
    // Bring the point from its rest beside the body to the middle of the chest.
    h.Drag({kGrab, kCentre}, 30, false);
  }

  static constexpr glm::vec2 kGrab{kW * 0.5f, kH * 0.6f};
  // 2.4 world units per screen width and height: the rest (0.7, 0.35) to about (0, 0).
  static constexpr glm::vec2 kCentre{kGrab.x - kW * 0.29f, kGrab.y - kH * 0.15f};

  game::scenes::GameAssets assets;
  engine::testing::Harness h;
  bool ready = false;
};

void BM_LabFrameWhileDraggingTheSyringe(benchmark::State& state) {
  FilledLaboratory lab;
  if (!lab.ready) {
    state.SkipWithError("the syringe never filled");
    return;
  }
  engine::Input& input = lab.h.world().Service<engine::Input>();
  // The sweep starts where the finger is, so the first frame moves nothing.
  const glm::vec2 centre = FilledLaboratory::kCentre;
  const auto sensors = lab.h.world().FindObjectsByType<game::InjectionDetector>();
  const game::InjectionDetector* tip = sensors.empty() ? nullptr : sensors.front();
  int frame = 0;
  int onBody = 0;
  for (auto _ : state) {
    const float t = static_cast<float>(frame++) / 60.0f;
    const glm::vec2 finger = centre + glm::vec2(kW * 0.2f * std::sin(t * 2.0f),
                                                kH * 0.25f * std::sin(t * 0.7f));
    input.ScriptHold(finger, 1);
    lab.h.Frame();
    if (tip != nullptr && tip->HitObject() != nullptr) ++onBody;
  }
  // How much of the sweep the tip spent on a body part (the rest is beside the body).
  state.counters["onBody"] = static_cast<double>(onBody) / static_cast<double>(frame);
  benchmark::DoNotOptimize(game::InputManager::Type());
}
BENCHMARK(BM_LabFrameWhileDraggingTheSyringe)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
