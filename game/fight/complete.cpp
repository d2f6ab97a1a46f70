/*
 * Steps index_ through the marks, reading each before moving on: with three marks, successive
 * calls use 0, 1, 2, then 2 again.
 */
#include "game/fight/complete.h"

namespace game {

glm::vec3 Complete::GetPosition() {
  if (stage.empty()) return glm::vec3(0.0f);
  const size_t at =
      static_cast<size_t>(index_) < stage.size() ? static_cast<size_t>(index_) : stage.size() - 1;
  const engine::GameObject* mark = stage[at].Get();
  if (index_ < static_cast<int>(stage.size()) - 1) ++index_;
  return mark != nullptr ? mark->transform().position() : glm::vec3(0.0f);
}

}  // namespace game
