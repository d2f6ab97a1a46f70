#include "game/debugtools/syringe_aim.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/body/body_data_controller.h"
#include "game/body/body_part_animate.h"
#include "game/lab/injection_controller.h"
#include "game/lab/injection_detector.h"
#include "game/lab/input_manager.h"
#include "game/lab/player.h"

namespace game {

InjectionDetector* SyringeTip() {
  const auto sensors = engine::World::Current().FindObjectsByType<InjectionDetector>();
  return sensors.empty() ? nullptr : sensors.front();
}

engine::Collider* SyringeTarget(BodyType part) {
  Player* mutant = Player::Instance();
  BodyDataController* body = mutant != nullptr ? mutant->GetBody() : nullptr;
  if (body == nullptr) return nullptr;
  // An already mutated part shows its animal part: that is what the player aims at to replace
  // it (and what lights the red prediction), while the human part is hidden.
  if (const BodyPartAnimate* shown = mutant->lastAnimator(part);
      shown != nullptr && shown->gameObject().activeInHierarchy()) {
    if (engine::Collider* collider = shown->gameObject().GetComponent<engine::Collider>();
        collider != nullptr && collider->enabled())
      return collider;
  }
  engine::GameObject* human = body->_bodyParts[static_cast<size_t>(Index(part))].Get();
  return human != nullptr ? human->GetComponent<engine::Collider>() : nullptr;
}

float SyringeSensitivity() {
  const InputManager* input = InputManager::Instance();
  const InjectionController* drag = input != nullptr ? input->_injectionController.Get() : nullptr;
  return drag != nullptr && drag->_sensitivity > 0.0f ? drag->_sensitivity : 24.0f;
}

glm::vec3 SyringeSpotOn(const engine::Collider& part, float z) {
  const engine::Bounds b = part.bounds();
  // An 8 x 8 grid over the bounds, inner points only: the edges are where rays graze past.
  for (int i = 1; i < 8; ++i) {
    for (int j = 1; j < 8; ++j) {
      const glm::vec3 from{b.min().x + (b.max().x - b.min().x) * static_cast<float>(i) / 8.0f,
                           b.min().y + (b.max().y - b.min().y) * static_cast<float>(j) / 8.0f, z};
      engine::RaycastHit hit;
      if (engine::Physics::Raycast(from, {0, 0, 1}, hit, 10.0f) && hit.collider() == &part)
        return from;
    }
  }
  return b.center;
}

glm::vec2 SyringeFingerMove(const glm::vec3& tip, const glm::vec3& aim, float sensitivity,
                            const glm::vec2& screen) {
  const float perScreen = 0.1f * sensitivity;
  return glm::vec2{aim.x - tip.x, aim.y - tip.y} / perScreen * screen;
}

}  // namespace game
