/*
 * Seats the weapon root and animates its models in and out by scale. PositionSet resets the root,
 * has ShowWeapon start the pop and then applies the mount pose, while HideWeapon shrinks a model
 * and deactivates it when the tween ends.
 */
#include "game/body/weapon_position_setter.h"

#include <algorithm>

#include "engine/tween/transform_tweens.h"

namespace game {

engine::GameObject* WeaponPositionSetter::Model(int row) const {
  if (row < 0 || row >= static_cast<int>(_weaponPos.size())) return nullptr;
  return _weaponPos[static_cast<size_t>(row)].weapon.Get();
}

void WeaponPositionSetter::PositionSet(WeaponType type) {
  engine::GameObject* root = weapon.Get();
  if (root == nullptr) return;
  root->transform().SetParent(transform().parent(), false);
  root->transform().SetLocalPosition(glm::vec3(0.0f));
  root->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

  // SPEAR is 2 and so uses row 1. NONE would give -1, and leaves on the next line with only the
  // root reset.
  const int row = static_cast<int>(type) - 1;
  if (type != WeaponType::HAMMER && type != WeaponType::SPEAR && type != WeaponType::SHIELD) return;
  ShowWeapon(row);
  if (row >= static_cast<int>(_weaponPos.size())) return;
  const WeaponPos& pos = _weaponPos[static_cast<size_t>(row)];
  engine::GameObject* model = pos.weapon.Get();
  const engine::GameObject* mount = pos.position.Get();
  if (model == nullptr || mount == nullptr) return;
  // Applied even when the model was already showing and no pop was started.
  model->transform().SetLocalPosition(mount->transform().localPosition());
  model->transform().SetLocalRotation(mount->transform().localRotation());
}

void WeaponPositionSetter::ShowWeapon(int index) {
  engine::GameObject* model = Model(index);
  if (model == nullptr || model->activeInHierarchy()) return;
  model->SetActive(true);
  // Also replaces the scale of 0 that an earlier shrink left behind.
  model->transform().SetLocalScale(glm::vec3(kPopFromScale));
  engine::DOScale(model->transform(), 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack);
}

void WeaponPositionSetter::HideWeapon(int index) {
  // SHIELD, 3, gives row 2; both 0 and 1 give row 0.
  engine::GameObject* model = Model(std::max(index - 1, 0));
  const engine::GameObject* root = weapon.Get();
  if (model == nullptr || root == nullptr || !root->activeInHierarchy()) return;
  // The callback runs after the shrink, so it holds a reference it can test again in case the
  // model is gone by then.
  engine::Ref<engine::GameObject> target(model);
  engine::DOScale(model->transform(), 0.0f, kShrinkSeconds).OnComplete([target] {
    if (engine::GameObject* m = target.Get()) m->SetActive(false);
  });
}

}  // namespace game
