#pragma once
// HintArrowAim: turns and places the arrow of the laboratory's drag hint so it points at the
// part the walkthrough expects now (the head from above, the torso past the shoulder, the arms from
// the side), not always at the head.

#include <array>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "game/body/body_types.h"

namespace game {

struct HintArrowAimFields {
  // Where the arrow sits inside its hint and how far it turns (degrees, counter-clockwise from
  // pointing down), by BodyType.
  struct Aim {
    glm::vec2 at{0.0f};
    float turn = 0.0f;
  };
  std::array<Aim, 4> aims{};
  engine::Ref<engine::RectTransform> arrow;
};

class HintArrowAim : public engine::Behaviour<HintArrowAim>, public HintArrowAimFields {
 public:
  using Fields = HintArrowAimFields;

  // Places the arrow for `part`.
  void Aim(BodyType part);

  void OnEnable() override;
  void Update() override;
};

}  // namespace game
