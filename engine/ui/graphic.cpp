/*
 * Derives how a graphic is drawn from its place in the object tree. Walks up the parents find the
 * nearest canvas and count the enabled masks, and MaskedMaterial turns that count into a stencil
 * test on a copy of the base material. materialForRendering repeats this on each call and ends in
 * the virtual GetModifiedMaterial, so toggling a mask or reparenting needs no invalidation here.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform& Graphic::rectTransform() {
  return RectTransform::Ensure(gameObject());
}

Canvas* Graphic::canvas() const {
  for (const GameObject* o = &gameObject(); o != nullptr; o = o->parentObject())
    if (Canvas* c = o->GetComponent<Canvas>()) return c;
  return nullptr;
}

float Graphic::inheritedAlpha() const {
  return color.w * CanvasGroup::AlphaAt(gameObject());
}

int Graphic::maskDepth() const {
  int depth = 0;
  for (const GameObject* o = gameObject().parentObject(); o != nullptr; o = o->parentObject())
    if (const Mask* m = o->GetComponent<Mask>(); m != nullptr && m->MaskEnabled()) ++depth;
  return depth;
}

UiMaterial Graphic::MaskedMaterial(const UiMaterial& base, int depth, bool maskable, bool ownMask,
                                   bool showMaskGraphic) {
  UiMaterial m = base;
  StencilState& s = m.stencil;
  if (ownMask) {
    // Each nested mask draws only where its parents' shapes overlap and raises the stencil there.
    // A mask at depth 2 tests for 2 and leaves 3, which is the value its children, at depth 3,
    // test for.
    s.comparison = depth == 0 ? StencilCompare::Always : StencilCompare::Equal;
    s.reference = depth;
    s.pass = StencilOp::IncrementSaturate;
    s.writeMask = 255;
    s.writeColor = showMaskGraphic;
  } else if (maskable && depth > 0) {
    s.comparison = StencilCompare::Equal;
    s.reference = depth;
    s.pass = StencilOp::Keep;
    // Content only tests the stencil; writing it would spoil the test for siblings drawn later.
    s.writeMask = 0;
  }
  return m;
}

UiMaterial Graphic::materialForRendering() const {
  const Mask* own = gameObject().GetComponent<Mask>();
  const bool ownMask = own != nullptr && own->MaskEnabled();
  const UiMaterial base =
      MaskedMaterial(material, maskDepth(), maskable, ownMask, ownMask && own->showMaskGraphic);
  return GetModifiedMaterial(base);
}

UiMaterial Graphic::GetModifiedMaterial(const UiMaterial& base) const {
  if (!stencilInverted) return base;
  UiMaterial m = base;
  // The reference stays as it was: at depth 1 this draws where the stencil is not 1.
  m.stencil.comparison = StencilCompare::NotEqual;
  return m;
}

void Graphic::Awake() {
  rectTransform().graphic_ = this;
}

void Graphic::CopyDesignFrom(const Component& source) {
  Component::CopyDesignFrom(source);
  static_cast<GraphicFields&>(*this) =
      static_cast<const GraphicFields&>(static_cast<const Graphic&>(source));
}

}  // namespace engine
