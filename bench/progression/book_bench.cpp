// Opening the collection book on the map: activating its object, which makes the three
// carousel models from the body template and dresses them, fills the selected entry's rows and
// button and starts the panel's scale-in; then the frame that follows. Measured per opening,
// each on a freshly built, closed book (the building is not counted).
//
//   build/release/bench/bench_progression --benchmark_filter=Book
//
// A reopening (the models made before) is measured too, for comparison.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/testing/harness.h"
#include "game/progression/poke_dex_character.h"
#include "game/scenes/book_preview.h"

namespace {

struct ClosedBook {
  explicit ClosedBook(game::scenes::GameAssets& assets) : h({{"level", 6}, {"coin", 500}}) {
    h.AddScene(game::scenes::kBookPreviewScene, [&assets](engine::Scene& scene) {
      game::scenes::BuildBookPreview(scene, assets, false);
    });
    h.Load(game::scenes::kBookPreviewScene);
    h.Frame();
    for (game::PokeDexCharacter* b : h.world().FindObjectsByType<game::PokeDexCharacter>(true))
      book = b;
  }
  engine::testing::Harness h;
  game::PokeDexCharacter* book = nullptr;
};

void BM_BookOpenFirstTime(benchmark::State& state) {
  game::scenes::GameAssets assets;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<ClosedBook>(assets);
    state.ResumeTiming();
    scene->book->gameObject().SetActive(true);
    scene->h.Frame();
    benchmark::DoNotOptimize(scene->book->isInstantiated());
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BookOpenFirstTime)->Unit(benchmark::kMicrosecond);

void BM_BookReopen(benchmark::State& state) {
  game::scenes::GameAssets assets;
  ClosedBook scene(assets);
  scene.book->gameObject().SetActive(true);
  scene.h.Frame();
  for (auto _ : state) {
    scene.book->gameObject().SetActive(false);
    scene.book->gameObject().SetActive(true);
    scene.h.Frame();
  }
}
BENCHMARK(BM_BookReopen)->Unit(benchmark::kMicrosecond);

}  // namespace

