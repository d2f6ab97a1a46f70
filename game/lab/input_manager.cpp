#include "game/lab/input_manager.h"

#include <cmath>

#include "engine/time/time.h"
#include "game/frame/a.h"

namespace game {

InputType InputManager::Type() {
  InputManager* self = Instance();
  return self != nullptr ? self->_type : InputType::NONE;
}

void InputManager::SetType(InputType type) {
  if (type == InputType::SLIDE) {
    isSelected = false;
    if (engine::ScrollView* shelf = _scroller.Get()) shelf->SetTouchHandling(true);
    WeaponEnabled();
  }
  _type = type;
}

void InputManager::BtnEnabled() {
  if (engine::Button* b = _button.Get()) b->interactable = true;
}

void InputManager::BtnDisabled() {
  if (engine::Button* b = _button.Get()) b->interactable = false;
}

void InputManager::Awake() {
  _camera = engine::Camera::main();
}

void InputManager::Start() {
  SetType(InputType::SLIDE);
}

void InputManager::WeaponEnabled() {
  SetWeaponInteractable(true);
}

void InputManager::WeaponDisabled() {
  SetWeaponInteractable(false);
}

void InputManager::SetWeaponInteractable(bool on) {
  engine::Button* weapon = _weapon.Get();
  if (weapon == nullptr || !weapon->gameObject().activeInHierarchy()) return;
  weapon->interactable = on;
}

void InputManager::WobblePotionShader() {
  index += engine::Time::deltaTime();
  if (!Wobble.HasListeners()) return;
  Wobble.Raise(A::Remap(std::abs(amplitude * std::sin(index * omega)), low, max, low1, max1));
}

}  // namespace game
