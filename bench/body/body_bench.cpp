// Costs of the mutant body: copying a whole body (the fight's opponent), one frame of part
// morphs, and a ray cast against a body whose parts are baked (the syringe's sensor).

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"
#include "game/art/body_template.h"
#include "game/body/body_data_controller.h"
#include "game/body/body_part_animate.h"
#include "game/frame/game_controller.h"

namespace {

using engine::GameObject;

const GameObject& Template() {
  static const std::unique_ptr<GameObject> kTemplate = game::art::BuildBodyTemplate();
  return *kTemplate;
}

// A laboratory with its body, as the game has it after the first frame.
struct Laboratory {
  explicit Laboratory(game::SceneType scene = game::SceneType::INJECTION) {
    engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
    auto* c = h.world().CreateObject("GameController")->AddComponent<game::GameController>();
    c->_sceneType = scene;
    body = h.world().Instantiate(Template())->GetComponent<game::BodyDataController>();
    h.Frame();
  }
  engine::testing::Harness h;
  game::BodyDataController* body = nullptr;
};

void BM_CopyWholeBody(benchmark::State& state) {
  Laboratory lab(game::SceneType::FIGHT);
  for (auto _ : state) {
    GameObject* copy = lab.h.world().Instantiate(lab.body->gameObject());
    benchmark::DoNotOptimize(copy);
    state.PauseTiming();
    lab.h.world().DestroyImmediate(copy);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CopyWholeBody)->Unit(benchmark::kMicrosecond);

// Eight parts morphing at once (the four human parts out, four animal parts in): one frame.
void BM_MorphFrameOfABody(benchmark::State& state) {
  Laboratory lab;
  std::vector<game::BodyPartAnimate*> parts;
  for (game::BodyType type : game::kBodyTypes) {
    parts.push_back(lab.body->_bodyParts[static_cast<size_t>(game::Index(type))]
                        ->GetComponent<game::BodyPartAnimate>());
    game::BodyPartAnimate* animal = lab.body->GetBodyAnimation(game::MutatedParts::THOR, type);
    animal->gameObject().SetActive(true);
    parts.push_back(animal);
  }
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 30 == 0) {
      state.PauseTiming();
      for (game::BodyPartAnimate* p : parts) {
        p->gameObject().SetActive(true);
        p->SetReset();
        p->Show();
      }
      state.ResumeTiming();
    }
    lab.h.Frame();
  }
}
BENCHMARK(BM_MorphFrameOfABody)->Unit(benchmark::kMicrosecond);

void BM_RaycastAgainstTheBakedBody(benchmark::State& state) {
  Laboratory lab;
  const glm::vec3 chest = lab.body->_bodyParts[1]->transform().position();
  engine::RaycastHit hit;
  for (auto _ : state) {
    const bool found = engine::Physics::Raycast(chest - glm::vec3(0, 0, 5), {0, 0, 1}, hit);
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_RaycastAgainstTheBakedBody)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
