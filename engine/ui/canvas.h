#pragma once
// Canvas: the root of an interface tree.
//
// A root canvas in a screen-space mode is laid out from the screen: its rectangle is the screen
// size divided by the scale factor (from a CanvasScaler on the same object; 1 without one), its
// pivot is the centre and, for ScreenSpaceOverlay, its Transform is driven so that world
// positions under it are screen pixels (origin bottom-left). ScreenSpaceCamera canvases are laid
// out and hit-tested the same way, in canvas pixels; placing them in front of a camera is the
// backend's business (planeDistance is data for it). WorldSpace canvases are ordinary
// rectangles in the world: drawn by the backend, not hit by the screen pointer.
//
// A canvas below another one is laid out, drawn and hit-tested as part of its root's tree (its
// sortingOrder is not used); disabling it hides its subtree.
//
// The layout follows the screen lazily: any geometry query under the canvas, and the event
// system every frame, first bring it up to date.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

struct CanvasFields {
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // Draw order between root canvases: higher is drawn later, on top, and hit first.
  int sortingOrder = 0;
  float planeDistance = 100.0f;  // ScreenSpaceCamera: distance in front of the camera
};

class Canvas : public Behaviour<Canvas>, public CanvasFields {
 public:
  using Fields = CanvasFields;

  // The topmost canvas at or above `object`, or null.
  [[nodiscard]] static Canvas* RootOf(const GameObject& object);

  // No canvas above this one.
  [[nodiscard]] bool isRootCanvas() const;
  // The screen lays this canvas out (a root canvas in a screen-space mode).
  [[nodiscard]] bool drivenByScreen() const;
  // Screen pixels per canvas unit (1 when not driven by the screen).
  [[nodiscard]] float scaleFactor();
  // The canvas rectangle's size in canvas units.
  [[nodiscard]] glm::vec2 size();
  // Canvas space (the canvas's local space) -> screen pixels, for screen-space canvases.
  [[nodiscard]] glm::mat4 CanvasToScreenMatrix();
  // Re-lays the canvas out if the screen or the scaler changed (cheap when nothing did).
  void EnsureLayout();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec2 screen_{0.0f};
  float scaleFactor_ = 1.0f;
  bool laidOut_ = false;
  bool laying_ = false;
};

}  // namespace engine
