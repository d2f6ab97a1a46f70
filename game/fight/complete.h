#pragma once
// The course's list of stage marks: each GetPosition() hands out the next mark's position and
// stays on the last one once it is reached. Kept for the scenes; nothing in the run calls it.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

struct CompleteFields {
  std::vector<engine::Ref<engine::GameObject>> stage;
  float speed = 1.0f;  // kept for the scenes; not read
};

class Complete : public engine::Behaviour<Complete>, public CompleteFields {
 public:
  using Fields = CompleteFields;

  // The position of the current mark, then the next mark becomes current (the last stays).
  // The origin when there are no marks or the mark is gone.
  [[nodiscard]] glm::vec3 GetPosition();
  [[nodiscard]] int index() const { return index_; }

 private:
  int index_ = 0;
};

}  // namespace game
