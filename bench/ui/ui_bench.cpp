// Cost of finding what the pointer is over, and of listing what the interface draws, for a
// heads-up display of a few hundred elements.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_list.h"

namespace {

// `count` graphics: rows of 10 cells in stretched panels (every other panel under a canvas
// group, every third masked), each cell an image with a label on it.
engine::Canvas* BuildHud(int count) {
  engine::Screen::SetSize(720, 1280);
  engine::GameObject* root = engine::CreateUiObject("Canvas");
  auto* canvas = root->AddComponent<engine::Canvas>();
  const int rows = (count / 2 + 9) / 10;
  for (int r = 0, made = 0; r < rows; ++r) {
    engine::GameObject* row = engine::CreateUiObject("row" + std::to_string(r), &root->transform());
    auto* rowRect = row->GetComponent<engine::RectTransform>();
    rowRect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rowRect->SetSizeDelta({0.0f, 60.0f});
    rowRect->SetAnchoredPosition({0.0f, 40.0f + 64.0f * static_cast<float>(r)});
    row->AddComponent<engine::Image>()->raycastTarget = false;
    if (r % 2 == 0) row->AddComponent<engine::CanvasGroup>();
    if (r % 3 == 0) row->AddComponent<engine::Mask>();
    for (int c = 0; c < 10 && made < count; ++c, made += 2) {
      engine::GameObject* cell = engine::CreateUiObject("cell", &row->transform());
      auto* rt = cell->GetComponent<engine::RectTransform>();
      rt->SetAnchors({0.1f * static_cast<float>(c), 0.0f},
                     {0.1f * static_cast<float>(c + 1), 1.0f});
      rt->SetSizeDelta({-4.0f, -4.0f});
      cell->AddComponent<engine::Image>();
      engine::GameObject* label = engine::CreateUiObject("label", &cell->transform());
      label->AddComponent<engine::Text>()->text = "99";
    }
  }
  return canvas;
}

void BM_RaycastOverAnElement(benchmark::State& state) {
  engine::World world;
  BuildHud(static_cast<int>(state.range(0)));
  auto& events = world.Service<engine::EventSystem>();
  const glm::vec2 point{330.0f, 40.0f + 64.0f * 5.0f};  // a cell in the middle of row 5
  if (events.Raycast(point) == nullptr) state.SkipWithError("the point hits nothing");
  for (auto _ : state) benchmark::DoNotOptimize(events.Raycast(point));
  state.counters["elements"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RaycastOverAnElement)->Arg(200)->Arg(1000)->Unit(benchmark::kNanosecond);

void BM_RaycastOverNothing(benchmark::State& state) {
  engine::World world;
  BuildHud(static_cast<int>(state.range(0)));
  auto& events = world.Service<engine::EventSystem>();
  const glm::vec2 point{360.0f, 1270.0f};
  for (auto _ : state) benchmark::DoNotOptimize(events.Raycast(point));
}
BENCHMARK(BM_RaycastOverNothing)->Arg(200)->Arg(1000)->Unit(benchmark::kNanosecond);

// A hit while one cell moves before every cast, as a tweened element does: what keeping the
// remembered rectangles up to date costs.
void BM_RaycastWhileACellMoves(benchmark::State& state) {
  engine::World world;
  engine::Canvas* canvas = BuildHud(static_cast<int>(state.range(0)));
  auto& events = world.Service<engine::EventSystem>();
  engine::Transform& row = canvas->transform().GetChild(2);
  engine::Transform& cell = row.GetChild(3);
  const glm::vec2 point{330.0f, 40.0f + 64.0f * 5.0f};
  float x = 0.0f;
  for (auto _ : state) {
    x = x > 10.0f ? 0.0f : x + 1.0f;
    cell.SetLocalPosition({x, 0.0f, 0.0f});
    benchmark::DoNotOptimize(events.Raycast(point));
  }
}
BENCHMARK(BM_RaycastWhileACellMoves)->Arg(200)->Arg(1000)->Unit(benchmark::kNanosecond);

// One whole frame with the pointer held on the interface (hit test and drag delivery).
void BM_FrameWithPointerOnHud(benchmark::State& state) {
  engine::World world;
  engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
  BuildHud(200);
  auto& input = world.Service<engine::Input>();
  input.FeedPointerDown({330.0f, 360.0f});
  world.Step();
  float x = 330.0f;
  for (auto _ : state) {
    x = x > 400.0f ? 330.0f : x + 1.0f;
    input.FeedPointerMove({x, 360.0f});
    world.Step();
  }
}
BENCHMARK(BM_FrameWithPointerOnHud)->Unit(benchmark::kNanosecond);

void BM_CollectDrawList(benchmark::State& state) {
  engine::World world;
  BuildHud(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(engine::CollectUiDrawList(world));
}
BENCHMARK(BM_CollectDrawList)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
