#pragma once
// What the interface looks like this frame, as a flat list for the backend (and for tests that
// read what the player would see). Root canvases come in draw order (see EventSystem), each
// tree in hierarchy order; inactive objects, disabled graphics and disabled nested canvases are
// left out. Simulation never draws: the list is only data.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_material.h"

namespace engine {

class Canvas;
class Graphic;

struct UiDrawItem {
  enum class Kind {
    Graphic,  // draw `graphic` with `material`
    PopMask,  // after a mask's children: draw the mask's shape again to undo its stencil
  };
  Kind kind = Kind::Graphic;
  Graphic* graphic = nullptr;  // borrowed until the frame's destruction stage
  Canvas* canvas = nullptr;    // the root canvas
  // Local -> screen pixels on screen-space canvases, local -> world on world-space ones.
  glm::mat4 matrix{1.0f};
  Rect rect;              // the graphic's local rectangle
  glm::vec4 color{1.0f};  // alpha includes the canvas groups above
  UiMaterial material;    // with the stencil of the masks around it
};

[[nodiscard]] std::vector<UiDrawItem> CollectUiDrawList(World& world);

}  // namespace engine
