#pragma once
// What every window smoke test needs: a failure tally, the screen rectangle an object lands on,
// a drawn frame read back, the share of a rectangle two frames differ in, and the checks built on
// them (an object shows where the scene places it; a frame is not blank).

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "../screen_box.h"
#include "engine/backend/sdl/frontend.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/scenes/scenes.h"

namespace smoke {

inline constexpr float kDelta = 1.0f / 60.0f;

inline int failures = 0;

inline void Check(bool ok, const std::string& what) {
  if (ok) return;
  ++failures;
  std::fprintf(stderr, "FAILED: %s\n", what.c_str());
}

// A screen rectangle in pixels, origin bottom-left.
using Rect = e2e::ScreenBox;

// Where an object and everything under it lands on the screen: its interface elements (on an
// overlay canvas world positions are pixels) and the bounds of its drawn meshes through the
// main camera.
inline Rect ScreenRect(const engine::GameObject& root) {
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

// The game as its program starts it, for a window test: the scenes registered over `assets`,
// frames of kDelta, the boot scene loaded. Set the store (and any remote values) first.
struct BootedGame {
  game::scenes::GameAssets assets;  // outlives the world's use of it
  engine::World world;
  BootedGame() {
    engine::Time::SetCaptureDeltaTime(kDelta);
    game::scenes::RegisterScenes(world, assets);
    world.LoadSceneNow(0);
  }
};

// Opens the hidden test window every smoke test draws into, `size` logical pixels, without
// sound, vsync or a frame-rate cap; false (a failed check) when there is no display.
inline bool OpenTestWindow(engine::backend::Frontend& frontend,
                           glm::ivec2 size = glm::ivec2(720, 1280)) {
  engine::backend::WindowOptions options;
  options.logicalSize = size;
  options.hidden = true;
  options.sound = false;
  options.vsync = false;
  options.maxFramesPerSecond = 0.0;
  const bool open = frontend.Open(options);
  Check(open, "no window (is there a display?)");
  return open;
}

inline Frame Draw(engine::backend::Frontend& frontend, float delta) {
  (void)frontend.PumpEvents();
  (void)frontend.Frame(delta);
  Frame f;
  f.rgba = frontend.ReadFrame(f.size);
  return f;
}

// Pixels of `frame` that differ clearly from `colour`.
inline int PixelsOtherThan(const Frame& frame, glm::ivec3 colour) {
  int other = 0;
  for (int y = 0; y < frame.size.y; ++y)
    for (int x = 0; x < frame.size.x; ++x) {
      const glm::ivec3 d = glm::abs(frame.At(x, y) - colour);
      if (d.x + d.y + d.z > 24) ++other;
    }
  return other;
}

// Share of the pixels inside `rect` that differ clearly between two pictures.
inline float ChangedShare(const Frame& a, const Frame& b, const Rect& rect) {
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
inline void CheckShows(engine::backend::Frontend& frontend, const Frame& shown,
                       engine::GameObject* target, const char* what, float minShare) {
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
inline void CheckNotBlank(const Frame& shown, const char* what) {
  std::set<uint32_t> colours;
  for (int y = 0; y < shown.size.y; y += 4)
    for (int x = 0; x < shown.size.x; x += 4) {
      const glm::ivec3 c = shown.At(x, y) / 8;
      colours.insert(static_cast<uint32_t>(c.x << 10 | c.y << 5 | c.z));
    }
  std::printf("%s: frame %d x %d, %zu colours\n", what, shown.size.x, shown.size.y, colours.size());
  Check(colours.size() >= 24, std::string(what) + " is blank");
}

}  // namespace smoke
