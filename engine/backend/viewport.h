#pragma once
// Where the game's portrait picture goes in a window of any shape, and where a point of the
// window lands on the game's screen. Pure arithmetic, so tests check it without a window.
//
// The game always sees its logical screen (720 x 1280 unless told otherwise); the window shows
// that picture as large as it fits, centred, with bars on the sides that are left over.

#include <glm/glm.hpp>

namespace engine {

// A rectangle of pixels, origin at the bottom-left as OpenGL counts them.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

// The largest rectangle of the logical aspect that fits the drawable area, centred.
[[nodiscard]] PixelRect FitViewport(glm::ivec2 drawable, glm::ivec2 logical);

// A window point (window coordinates, origin top-left, as the window system reports the mouse)
// to the game's screen pixels (origin bottom-left). The window's coordinates may be smaller
// than its drawable pixels on a high-density display. Points over the bars land outside the
// screen, which is what they are.
[[nodiscard]] glm::vec2 WindowToScreen(glm::vec2 windowPoint, glm::ivec2 windowSize,
                                       glm::ivec2 drawable, const PixelRect& viewport,
                                       glm::ivec2 logical);

// The initial window size: the logical aspect, as tall as `maxHeight` allows (never taller
// than the logical height itself).
[[nodiscard]] glm::ivec2 InitialWindowSize(glm::ivec2 logical, int maxHeight);

}  // namespace engine
