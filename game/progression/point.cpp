/*
 * Start writes the sibling index set by Path::BuildPoint, plus one, and does nothing without a
 * child or a text.
 */
#include "game/progression/point.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace game::Progression {

void Point::Start() {
  if (transform().childCount() == 0) return;
  auto* label = transform().GetChild(0).gameObject().GetComponentInChildren<engine::Text>(true);
  if (label != nullptr) label->text = std::to_string(transform().GetSiblingIndex() + 1);
}

}  // namespace game::Progression
