#pragma once
// Graphic: the base of everything an interface draws (images, labels). It holds the state the
// backend reads — colour, material and the stencil that enclosing masks imply — and whether the
// pointer can hit it. Simulation never draws.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/ui/ui_material.h"

namespace engine {

class Canvas;
class RectTransform;

struct GraphicFields {
  glm::vec4 color{1.0f};      // RGBA in x, y, z, w; 0..1
  bool raycastTarget = true;  // the pointer can hit it
  bool maskable = true;       // enclosing masks clip it
  // Draw only outside the enclosing mask: the stencil comparison becomes NotEqual (the cut-out
  // cover, drawn everywhere except a hole).
  bool stencilInverted = false;
  UiMaterial material;  // base material; the stencil part is filled in for rendering
};

class Graphic : public Component, public GraphicFields {
 public:
  // The element's rectangle (added if missing).
  [[nodiscard]] RectTransform& rectTransform();
  // The nearest canvas at or above the element, or null.
  [[nodiscard]] Canvas* canvas() const;
  void SetAlpha(float alpha) { color.w = alpha; }
  // Alpha the player sees: colour alpha times the canvas groups' alphas.
  [[nodiscard]] float inheritedAlpha() const;

  // Number of enabled masks strictly above this element.
  [[nodiscard]] int maskDepth() const;
  // What the backend draws with: the base material with the masks' stencil, then
  // GetModifiedMaterial.
  [[nodiscard]] UiMaterial materialForRendering() const;
  // Last word on the material; the default applies stencilInverted. Override to change more.
  [[nodiscard]] virtual UiMaterial GetModifiedMaterial(const UiMaterial& base) const;

  // The material for a graphic `depth` masks deep; `ownMask` when the graphic is the shape of a
  // mask itself (then `showMaskGraphic` decides whether it writes colour).
  [[nodiscard]] static UiMaterial MaskedMaterial(const UiMaterial& base, int depth, bool maskable,
                                                 bool ownMask, bool showMaskGraphic);

  void Awake() override;
  void CopyDesignFrom(const Component& source) override;
};

}  // namespace engine
