#include "game/lab/hint_arrow_aim.h"

#include <glm/gtc/quaternion.hpp>

#include "game/lab/introduction.h"

namespace game {

void HintArrowAim::Aim(BodyType part) {
  engine::RectTransform* rect = arrow.Get();
  const int index = Index(part);
  if (rect == nullptr || index < 0 || index >= static_cast<int>(aims.size())) return;
  const HintArrowAimFields::Aim& aim = aims[static_cast<size_t>(index)];
  rect->SetAnchoredPosition(aim.at);
  rect->transform().SetLocalRotation(
      glm::angleAxis(glm::radians(aim.turn), glm::vec3(0.0f, 0.0f, 1.0f)));
}

void HintArrowAim::OnEnable() {
  Update();
}

// The walkthrough moves on to its second part while the hint may still be up, so the arrow
// follows it every frame it shows.
void HintArrowAim::Update() {
  if (const Introduction* intro = Introduction::Instance()) Aim(intro->GetBodyType());
}

}  // namespace game
