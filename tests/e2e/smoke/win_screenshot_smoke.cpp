// Win-screen screenshot smoke test: plays a laboratory visit into the fight scene in a real
// window (under Xvfb in CI), wins the fight, and draws the win screen: first the unlock picture
// filled with the offer, then the reward wheel. It writes both frames as PNGs and checks that
// neither is blank, that the panel, the picture, the dial and its rows each show where the scene
// places them (hiding one must change its own rectangle), and that the turning pointer changes
// the frame.
//
//   win_screenshot_smoke OUT.png [WIDTH HEIGHT]    exit status 0 when every check holds;
//                                                   the offer's frame goes to OUT-offer.png

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/backend/sdl/frontend.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "game/frame/game_controller.h"
#include "game/lab/status_system.h"
#include "game/progression/level_upgrader.h"
#include "game/scenes/scenes.h"

namespace {

constexpr float kDelta = 1.0f / 60.0f;

int failures = 0;

void Check(bool ok, const std::string& what) {
  if (ok) return;
  ++failures;
  std::fprintf(stderr, "FAILED: %s\n", what.c_str());
}

// A screen rectangle in pixels, origin bottom-left.
struct Rect {
  glm::vec2 min{1e9f};
  glm::vec2 max{-1e9f};
  void Add(glm::vec2 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  [[nodiscard]] bool empty() const { return max.x <= min.x || max.y <= min.y; }
  [[nodiscard]] Rect ClippedTo(glm::vec2 size) const {
    Rect r;
    r.min = glm::clamp(min, glm::vec2(0), size);
    r.max = glm::clamp(max, glm::vec2(0), size);
    return r;
  }
};

// Where an object and everything under it lands on the screen: its interface elements (on an
// overlay canvas world positions are pixels) and the bounds of its drawn meshes through the
// main camera.
Rect ScreenRect(const engine::GameObject& root) {
  Rect rect;
  for (const engine::RectTransform* rt : root.GetComponentsInChildren<engine::RectTransform>()) {
    const engine::Canvas* canvas = rt->gameObject().GetComponentInParent<engine::Canvas>();
    if (canvas == nullptr || canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay) continue;
    for (const glm::vec3& corner : rt->GetWorldCorners()) rect.Add(corner);
  }
  const engine::Camera* camera = engine::Camera::main();
  if (camera != nullptr) {
    for (const engine::Renderer* r : root.GetComponentsInChildren<engine::Renderer>()) {
      if (!r->enabled() || !r->gameObject().activeInHierarchy()) continue;
      const engine::Bounds b = r->bounds();
      for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner =
            b.center + b.extents * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        const glm::vec3 p = camera->WorldToScreenPoint(corner);
        if (p.z > 0.0f) rect.Add({p.x, p.y});
      }
    }
  }
  return rect;
}

struct Frame {
  glm::ivec2 size{0};
  std::vector<uint8_t> rgba;  // rows from the bottom up

  [[nodiscard]] glm::ivec3 At(int x, int y) const {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * size.x + x) * 4];
    return {p[0], p[1], p[2]};
  }
};

Frame Draw(engine::backend::Frontend& frontend, float delta) {
  (void)frontend.PumpEvents();
  (void)frontend.Frame(delta);
  Frame f;
  f.rgba = frontend.ReadFrame(f.size);
  return f;
}

// Share of the pixels inside `rect` that differ clearly between two pictures.
float ChangedShare(const Frame& a, const Frame& b, const Rect& rect) {
  int changed = 0;
  int total = 0;
  for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); y += 2)
    for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); x += 2) {
      const glm::ivec3 d = glm::abs(a.At(x, y) - b.At(x, y));
      if (d.x + d.y + d.z > 48) ++changed;
      ++total;
    }
  return total == 0 ? 0.0f : static_cast<float>(changed) / static_cast<float>(total);
}

// Hides `target` for one frame drawn without time passing and checks that its rectangle changes.
void CheckShows(engine::backend::Frontend& frontend, const Frame& shown, engine::GameObject* target,
                const char* what, float minShare) {
  if (target == nullptr) {
    Check(false, std::string(what) + " is not in the scene");
    return;
  }
  const Rect rect = ScreenRect(*target).ClippedTo(glm::vec2(shown.size));
  std::printf("%s on screen at (%.0f, %.0f)-(%.0f, %.0f)\n", what, rect.min.x, rect.min.y,
              rect.max.x, rect.max.y);
  if (rect.empty()) {
    Check(false, std::string(what) + " is placed off the screen");
    return;
  }
  const bool wasActive = target->activeSelf();
  target->SetActive(false);
  const Frame hidden = Draw(frontend, 0.0f);
  target->SetActive(wasActive);
  const float share = ChangedShare(shown, hidden, rect);
  std::printf("  hiding it changes %.0f %% of its rectangle\n", share * 100.0f);
  Check(share >= minShare, std::string(what) + " does not show where the scene places it");
}

// Not blank: the picture has many colours, spread over it.
void CheckNotBlank(const Frame& shown, const char* what) {
  std::set<uint32_t> colours;
  for (int y = 0; y < shown.size.y; y += 4)
    for (int x = 0; x < shown.size.x; x += 4) {
      const glm::ivec3 c = shown.At(x, y) / 8;
      colours.insert(static_cast<uint32_t>(c.x << 10 | c.y << 5 | c.z));
    }
  std::printf("%s: frame %d x %d, %zu colours\n", what, shown.size.x, shown.size.y, colours.size());
  Check(colours.size() >= 24, std::string(what) + " is blank");
}

void Run(engine::backend::Frontend& frontend, engine::World& world, int frames) {
  for (int i = 0; i < frames; ++i) (void)Draw(frontend, kDelta);
  (void)world;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "win.png";
  const std::string offerOut = out.substr(0, out.rfind('.')) + "-offer.png";
  glm::ivec2 size{720, 1280};
  if (argc > 3) size = {std::atoi(argv[2]), std::atoi(argv[3])};
  // A later level's laboratory (the offer shows up to level index 18).
  engine::SetStore(std::make_unique<engine::MemoryStore>());
  engine::Store().SetInt("level", 3);
  engine::Store().SetInt("coin", 400);
  game::scenes::GameAssets assets;
  engine::World world;
  engine::Time::SetCaptureDeltaTime(kDelta);
  game::scenes::RegisterScenes(world, assets);
  world.LoadSceneNow(0);

  engine::backend::Frontend frontend(world);
  engine::backend::WindowOptions options;
  options.logicalSize = size;
  options.hidden = true;
  options.sound = false;
  options.vsync = false;
  options.maxFramesPerSecond = 0.0;
  if (!frontend.Open(options)) {
    std::fprintf(stderr, "FAILED: no window (is there a display?)\n");
    return 1;
  }
  // The boot scene (which holds the body template) opens the map; the map's way on is the
  // laboratory.
  int frames = 0;
  while (world.activeScene().buildIndex() == 0 && frames++ < 600) (void)Draw(frontend, kDelta);
  world.LoadScene(game::scenes::kLaboratoryScene);
  frames = 0;
  while (world.activeScene().name() != game::scenes::kLaboratoryScene && frames++ < 600)
    (void)Draw(frontend, kDelta);
  Run(frontend, world, 60);
  // Into the fight as the fight button leads there; the fight is won as the duel hands it over.
  if (game::StatusSystem* status = game::StatusSystem::Instance()) status->GoToFight();
  frames = 0;
  while (world.activeScene().name() != game::scenes::kFightScene && frames++ < 600)
    (void)Draw(frontend, kDelta);
  Check(world.activeScene().name() == game::scenes::kFightScene, "the fight scene did not open");
  Run(frontend, world, 30);
  game::GameController* frame = game::GameController::Instance();
  if (frame == nullptr) {
    Check(false, "the fight scene has no game controller");
    return 1;
  }
  frame->Win();

  // The picture fills, then the reward and the offer.
  frames = 0;
  while (engine::FindUiObject(world, "DeclineUnlock") == nullptr && frames++ < 600)
    (void)Draw(frontend, kDelta);
  Run(frontend, world, 20);
  const Frame offer = Draw(frontend, kDelta);
  if (!frontend.SaveScreenshot(offerOut)) Check(false, "no screenshot written to " + offerOut);
  CheckNotBlank(offer, "the offer");
  CheckShows(frontend, offer, engine::FindUiObject(world, "Picture/Fill"), "the unlock picture",
             0.2f);
  CheckShows(frontend, offer, engine::FindUiObject(world, "WinPanel"), "the win panel", 0.3f);
  Run(frontend, world, 30);  // shown again, the panel pops in again

  // Declined: the wheel.
  if (!engine::TapUiObject(world, "DeclineUnlock")) Check(false, "the decline is not on screen");
  frames = 0;
  while (engine::FindUiObject(world, "WheelVideo") == nullptr && frames++ < 600)
    (void)Draw(frontend, kDelta);
  Run(frontend, world, 25);
  const Frame wheel = Draw(frontend, kDelta);
  if (!frontend.SaveScreenshot(out)) Check(false, "no screenshot written to " + out);
  CheckNotBlank(wheel, "the wheel");
  if (const auto* screen = world.FindFirstObjectByType<game::LevelUpgrader>()) {
    const game::Multiplier* turning = screen->_multiplierSystem.Get();
    std::printf("the pointer at %.0f degrees shows %d\n", turning->angle(), turning->reward);
  }
  CheckShows(frontend, wheel, engine::FindUiObject(world, "Wheel/Dial"), "the dial", 0.3f);
  for (const char* row : {"Sector0", "Sector3", "Sector6"})
    CheckShows(frontend, wheel, engine::FindUiObject(world, row), row, 0.05f);
  CheckShows(frontend, wheel, engine::FindUiObject(world, "Prize"), "the amount", 0.05f);
  // The pointer turns: a quarter of a second later the dial looks different.
  engine::GameObject* dial = engine::FindUiObject(world, "Wheel/Dial");
  if (dial != nullptr) {
    Run(frontend, world, 15);
    const Frame later = Draw(frontend, kDelta);
    const Rect rect = ScreenRect(*dial).ClippedTo(glm::vec2(wheel.size));
    const float share = ChangedShare(wheel, later, rect);
    std::printf("the turning pointer changes %.1f %% of the dial\n", share * 100.0f);
    Check(share >= 0.01f, "the pointer does not turn on screen");
  }

  if (failures == 0) std::printf("win screen screenshot smoke test passed: %s\n", out.c_str());
  return failures == 0 ? 0 : 1;
}
