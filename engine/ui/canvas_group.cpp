/*
 * Answers what the canvas groups at and above an object add up to. Each query starts from the
 * neutral value, 1 or true, and folds in groups through one shared upward walk, so an object
 * without groups gets that value.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
// Visits the enabled groups from `object` upwards until one ignores its parents.
template <class F>
void ForEachGroupUp(const GameObject& object, F&& visit) {
  for (const GameObject* o = &object; o != nullptr; o = o->parentObject()) {
    const CanvasGroup* g = o->GetComponent<CanvasGroup>();
    // A disabled group is skipped whole, so its ignoreParentGroups does not end the walk either.
    if (g == nullptr || !g->isActiveAndEnabled()) continue;
    visit(*g);
    if (g->ignoreParentGroups) return;
  }
}
}  // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
  float alpha = 1.0f;
  // Clamped before multiplying: alphas 1.5 and 0.5 give 0.5, not 0.75.
  ForEachGroupUp(object, [&](const CanvasGroup& g) { alpha *= std::clamp(g.alpha, 0.0f, 1.0f); });
  return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
  bool allowed = true;
  ForEachGroupUp(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
  return allowed;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
  bool blocks = true;
  ForEachGroupUp(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
  return blocks;
}

void CanvasGroup::Awake() {
  RectTransform::Ensure(gameObject()).group_ = this;
}

}  // namespace engine
