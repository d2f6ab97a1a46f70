#pragma once
// The shapes interface graphics are drawn with, worked out on the CPU: an image's rectangle,
// cut down to its fill (a bar, a column or a sweep around a corner, an edge or the centre).
// Pure geometry in the graphic's local units, so tests check it without a window.

#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

struct UiVertex {
  glm::vec2 position;
  glm::vec2 uv;
};

// Triangles (three vertices each) covering the part of `rect` an image with these settings
// shows. `uv` is the sprite's window (xMin, yMin, xMax, yMax) and is mapped linearly over the
// rectangle. A fill of 0 gives no triangles; a type other than Filled the whole rectangle.
[[nodiscard]] std::vector<UiVertex> ImageTriangles(const Rect& rect, const glm::vec4& uv,
                                                   ImageType type, FillMethod method, int origin,
                                                   bool clockwise, float fillAmount);

}  // namespace engine
