#pragma once
// Where things land on the screen in the laboratory's end-to-end tests: screen rectangles of
// interface elements and of shown meshes, and whether two of them overlap.

#include <glm/glm.hpp>

#include "e2e/lab_player.h"
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace lab_e2e {

// A screen rectangle in pixels, origin bottom-left; empty until something is added.
struct Box {
  glm::vec2 min{1e9f};
  glm::vec2 max{-1e9f};
  void Add(glm::vec2 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  [[nodiscard]] bool empty() const { return max.x <= min.x || max.y <= min.y; }
  [[nodiscard]] bool Overlaps(const Box& o) const {
    return !empty() && !o.empty() && min.x < o.max.x && o.min.x < max.x && min.y < o.max.y &&
           o.min.y < max.y;
  }
  [[nodiscard]] bool Inside(glm::vec2 size) const {
    return min.x >= 0.0f && min.y >= 0.0f && max.x <= size.x && max.y <= size.y;
  }
};

// Where an interface element covers the screen (on an overlay canvas world positions are
// pixels).
inline Box UiBox(const engine::GameObject& element) {
  Box box;
  if (const auto* rect = element.GetComponent<engine::RectTransform>())
    for (const glm::vec3& corner : rect->GetWorldCorners()) box.Add(glm::vec2(corner));
  return box;
}

// Where the shown meshes under `root` cover the screen, through the main camera.
inline Box MeshBox(const engine::GameObject& root) {
  Box box;
  for (const engine::Renderer* r : root.GetComponentsInChildren<engine::Renderer>()) {
    if (!r->enabled() || !r->gameObject().activeInHierarchy()) continue;
    const engine::Bounds b = r->bounds();
    for (int i = 0; i < 8; ++i)
      box.Add(LabPlayer::OnScreen(
          b.center + b.extents * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1)));
  }
  return box;
}

}  // namespace lab_e2e
