// Map screenshot smoke test: launches the game in a real window (under Xvfb in CI) on a save
// after the first win, lets the token walk, writes the map's frame as a PNG the way
// --screenshot does, and checks what a player must see: a picture that is not blank, the path
// (hiding it changes a large share of the frame), the numbered points, the token, and a view
// that a drag moves. Then the same map in a wide window.
//
//   map_screenshot_smoke OUT.png     exit status 0 when every check holds

#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/backend/sdl/frontend.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "game/progression/path.h"
#include "game/progression/progression_player.h"
#include "game/scenes/scenes.h"
#include "smoke_support.h"

namespace {

using smoke::Check;
using smoke::Draw;
using smoke::Frame;
using smoke::kDelta;
using smoke::Rect;

// The whole frame as a rectangle.
Rect Whole(const Frame& frame) {
  Rect r;
  r.Add({0, 0});
  r.Add(glm::vec2(frame.size));
  return r;
}

// Hides the objects for one frame drawn without time passing; the share of `rect` that changed.
float HidingChanges(engine::backend::Frontend& frontend, const Frame& shown,
                    const std::vector<engine::GameObject*>& targets, const Rect& rect) {
  for (engine::GameObject* t : targets) t->SetActive(false);
  const Frame hidden = Draw(frontend, 0.0f);
  for (engine::GameObject* t : targets) t->SetActive(true);
  return smoke::ChangedShare(shown, hidden, rect.ClippedTo(glm::vec2(shown.size)));
}

// The path, the token and the points' numbers each show where the map places them.
void CheckMap(engine::backend::Frontend& frontend, const Frame& shown, const char* what) {
  game::Progression::Path* path = game::Progression::Path::Instance.Get();
  auto* token = engine::FindFirstObjectByType<game::ProgressionPlayer>();
  if (path == nullptr || token == nullptr) {
    Check(false, std::string(what) + ": no map or no token");
    return;
  }
  // The path with its points and stands covers a large part of the view.
  const Rect pathRect = smoke::ScreenRect(path->gameObject());
  const float pathShare = HidingChanges(frontend, shown, {&path->gameObject()}, pathRect);
  const float frameShare = HidingChanges(frontend, shown, {&path->gameObject()}, Whole(shown));
  std::printf("  hiding the path changes %.0f %% of its rectangle, %.0f %% of the frame\n",
              pathShare * 100.0f, frameShare * 100.0f);
  Check(pathShare >= 0.1f && frameShare >= 0.02f, std::string(what) + ": the path does not show");

  const Rect tokenRect = smoke::ScreenRect(token->gameObject());
  const float tokenShare = HidingChanges(frontend, shown, {&token->gameObject()}, tokenRect);
  std::printf("  hiding the token changes %.0f %% of its rectangle\n", tokenShare * 100.0f);
  Check(!tokenRect.empty() && tokenShare >= 0.15f, std::string(what) + ": the token does not show");

  // The numbers: every point's label.
  std::vector<engine::GameObject*> labels;
  for (int i = 0; i < path->pointCount(); ++i) {
    engine::GameObject* point = path->points[static_cast<size_t>(i)].Get();
    labels.push_back(&point->transform().GetChild(0).gameObject());
  }
  const float labelShare = HidingChanges(frontend, shown, labels, Whole(shown));
  std::printf("  hiding the numbers changes %.1f %% of the frame\n", labelShare * 100.0f);
  Check(labelShare >= 0.005f, std::string(what) + ": the points' numbers do not show");
}

// One launch on a save after the first win, in a window of `size`; `drag` also checks that a
// drag moves the view.
void RunMap(glm::ivec2 size, const std::string& out, bool drag) {
  engine::SetStore(std::make_unique<engine::MemoryStore>());
  engine::Store().SetInt("level", 1);
  engine::Store().SetInt("coin", 25);
  game::scenes::GameAssets assets;
  engine::World world;
  engine::Time::SetCaptureDeltaTime(kDelta);
  game::scenes::RegisterScenes(world, assets);
  world.LoadSceneNow(0);

  engine::backend::Frontend frontend(world);
  if (!smoke::OpenTestWindow(frontend, size)) return;
  int frames = 0;
  while (world.activeScene().name() != game::scenes::kMapScene && frames < 600) {
    (void)Draw(frontend, kDelta);
    ++frames;
  }
  Check(world.activeScene().name() == game::scenes::kMapScene, "the launch did not open the map");
  // The walk (1.7 s) and the camera's follow.
  for (int i = 0; i < 240; ++i) (void)Draw(frontend, kDelta);
  const Frame shown = Draw(frontend, kDelta);
  if (!frontend.SaveScreenshot(out)) Check(false, "the screenshot was not written to " + out);
  Check(shown.size == size, "the frame is not the window's size");
  smoke::CheckNotBlank(shown, out.c_str());
  CheckMap(frontend, shown, out.c_str());
  if (!drag) return;

  const engine::Transform& camera = engine::Camera::main()->transform();
  const float before = camera.position().z;
  const glm::vec2 from{0.5f * static_cast<float>(size.x), 0.85f * static_cast<float>(size.y)};
  world.Service<engine::Input>().ScriptDrag({from, from - glm::vec2(0.0f, 0.6f * size.y)}, 20);
  for (int i = 0; i < 24; ++i) (void)Draw(frontend, kDelta);
  const Frame dragged = Draw(frontend, kDelta);
  const float moved = camera.position().z - before;
  const float share = smoke::ChangedShare(shown, dragged, Whole(shown));
  std::printf("  a drag moves the view %.1f units on; %.0f %% of the frame changes\n", moved,
              share * 100.0f);
  Check(moved > 1.0f && share > 0.2f, "a drag does not move the view");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "map.png";
  RunMap({720, 1280}, out, true);
  const std::string wide =
      out.size() > 4 ? out.substr(0, out.size() - 4) + "-wide.png" : "map-wide.png";
  RunMap({1280, 720}, wide, false);
  if (smoke::failures == 0) std::printf("map screenshot smoke test passed: %s\n", out.c_str());
  return smoke::failures == 0 ? 0 : 1;
}
