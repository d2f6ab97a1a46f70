#pragma once
// Where things land on the screen in the laboratory's end-to-end tests: screen rectangles of
// interface elements and of shown meshes, and whether two of them overlap.

#include <glm/glm.hpp>

#include "e2e/lab_player.h"
#include "e2e/screen_box.h"
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace lab_e2e {

using Box = e2e::ScreenBox;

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
