#pragma once
// CanvasGroup: alpha, interactivity and ray-cast blocking for an element and everything below it.
// Groups multiply down the hierarchy (alpha) or combine with "and" (interactable,
// blocksRaycasts); a group with ignoreParentGroups starts the chain afresh. A disabled group
// has no effect.

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {

struct CanvasGroupFields {
  float alpha = 1.0f;          // 0..1, multiplies the alpha of every graphic below
  bool interactable = true;    // false: controls below ignore the pointer (they still block it)
  bool blocksRaycasts = true;  // false: graphics below are invisible to the pointer
  bool ignoreParentGroups = false;
};

class CanvasGroup : public Behaviour<CanvasGroup>, public CanvasGroupFields {
 public:
  using Fields = CanvasGroupFields;

  // Product of the enabled groups' alphas at and above `object` (clamped to 0..1 each).
  [[nodiscard]] static float AlphaAt(const GameObject& object);
  // The enabled groups at and above `object` all allow interaction.
  [[nodiscard]] static bool InteractableAt(const GameObject& object);
  // The enabled groups at and above `object` all block ray casts.
  [[nodiscard]] static bool BlocksRaycastsAt(const GameObject& object);

  void Awake() override;
};

}  // namespace engine
