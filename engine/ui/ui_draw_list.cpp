/*
 * Walks the canvas trees depth first and appends draw items in paint order, parents ahead of their
 * children. Matrix, parent rectangle, group alpha and mask depth travel down as arguments, so a
 * change made for one branch does not leak into its siblings. Only the output list is shared, and
 * its order must be kept for the stencil steps to pair up.
 */
#include "engine/ui/ui_draw_list.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_walk.h"

namespace engine {
namespace {

struct DrawWalk {
  Canvas* canvas;
  std::vector<UiDrawItem>& out;

  void Visit(const GameObject& o, const glm::mat4& matrix, const Rect& parentRect, float alpha,
             int depth) {
    if (!o.activeSelf()) return;
    const RectTransform* rt = ui_walk::FindRect(o);
    const Rect r = rt != nullptr ? rt->RectWithin(parentRect) : Rect{};
    const Mask* mask = nullptr;
    Graphic* graphic = nullptr;
    if (rt != nullptr) {
      // Returning here drops the whole subtree, whereas a disabled graphic further down skips just
      // its own item.
      if (const Canvas* nested = rt->canvas(); nested != nullptr && !nested->isActiveAndEnabled())
        return;
      // Nested groups multiply: 0.5 inside 0.5 gives 0.25, while ignoreParentGroups restarts at
      // the group's own 0.5.
      if (const CanvasGroup* g = rt->canvasGroup(); g != nullptr && g->isActiveAndEnabled())
        alpha = std::clamp(g->alpha, 0.0f, 1.0f) * (g->ignoreParentGroups ? 1.0f : alpha);
      if (const Mask* m = rt->mask(); m != nullptr && m->MaskEnabled()) mask = m;
      graphic = rt->graphic();
    }
    if (graphic != nullptr && graphic->isActiveAndEnabled()) {
      // The mask's own graphic uses the outer depth; its children get one more.
      // GetModifiedMaterial comes last, so it receives the material with the stencil already
      // applied.
      const UiMaterial masked =
          Graphic::MaskedMaterial(graphic->material, depth, graphic->maskable, mask != nullptr,
                                  mask != nullptr && mask->showMaskGraphic);
      glm::vec4 color = graphic->color;
      color.w *= alpha;
      out.push_back({UiDrawItem::Kind::Graphic, graphic, canvas, matrix, r, color,
                     graphic->GetModifiedMaterial(masked)});
    }
    const int childDepth = mask != nullptr ? depth + 1 : depth;
    for (const auto& child : o.transform().children())
      Visit(*child, ui_walk::ChildMatrix(matrix, child->transform()), r, alpha, childDepth);
    // Must follow the children, which still test against this mask's level. For a mask at depth 1
    // the children sit at 2, and the pop matches pixels equal to 2 and lowers them to 1, the level
    // later siblings expect.
    if (mask != nullptr && graphic != nullptr) {
      UiMaterial pop = graphic->material;
      pop.stencil = {
          StencilCompare::Equal, childDepth, StencilOp::DecrementSaturate, 255, 255, false};
      out.push_back({UiDrawItem::Kind::PopMask, graphic, canvas, matrix, r, graphic->color, pop});
    }
  }
};

}  // namespace

std::vector<UiDrawItem> CollectUiDrawList(World& world) {
  std::vector<UiDrawItem> out;
  for (Canvas* canvas : world.Service<EventSystem>().SortedRootCanvases()) {
    const glm::mat4 matrix = canvas->renderMode == RenderMode::WorldSpace
                                 ? canvas->transform().localToWorldMatrix()
                                 : canvas->CanvasToScreenMatrix();
    DrawWalk walk{canvas, out};
    // Groups above the canvas count too; the canvas's own group is applied by the walk.
    const GameObject* above = canvas->gameObject().parentObject();
    walk.Visit(canvas->gameObject(), matrix, Rect{},
               above != nullptr ? CanvasGroup::AlphaAt(*above) : 1.0f, 0);
  }
  return out;
}

}  // namespace engine
