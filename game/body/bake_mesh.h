#pragma once
// The collider baker on every part object of a body.
//
// In the laboratory it gives the part a mesh collider shaped like the part's skinned pose, so
// the syringe's sensor can hit the part with a ray, and switches it on and off; the fight-scene
// event switches every collider off. It relays the laboratory's two weapon events to the body's
// weapon placer and resets the part's colour when the morph hides the part. In the fight scene
// it only puts blend shapes 0 and 1 at weight 0 when the part is enabled; on the map and in the
// collection book (no game controller) it does nothing.
//
// The bake runs once per part, at the end of the frame of the first Show(): it adds the
// collider, sets the part's local scale to 0.34 (the scale part objects are built at, so the
// drawn part keeps its size) and bakes the current pose. The baked mesh is in the renderer's
// local space, unscaled, and the collider scales it by the object's world scale exactly as the
// renderer is drawn, so the collider matches the drawn part. Later Show() calls only re-enable
// the collider, which keeps the pose of the first bake.

#include "engine/core/component.h"
#include "engine/physics/mesh_collider.h"
#include "game/body/body_getter.h"
#include "game/body/weapon_position_setter.h"

namespace game {

class BodyDataController;

struct BakeMeshFields {
  bool onAwake = false;  // show the collider when enabled in the laboratory; allows ResetColor
  engine::Ref<WeaponPositionSetter> _setter;  // the weapon placer this part relays to, if any
};

class BakeMesh : public engine::Behaviour<BakeMesh>, public BakeMeshFields {
 public:
  using Fields = BakeMeshFields;

  // The local scale a part has once baked.
  static constexpr float kBakeScale = 0.34f;

  // Enables the collider, or bakes one at the end of this frame when the part has none yet.
  void Show();
  void HideCollider();
  // MaterialChanger::ResetColor, only with onAwake set and a MaterialChanger on the object.
  void ResetColor();
  // The placer's PositionSet with the body's weapon type (needs the placer and the body).
  void WeaponPositionSet();
  // The placer's HideWeapon with the body's weapon type (needs the placer and the body).
  void HideWeapon();

  [[nodiscard]] bool generate() const { return generate_; }
  [[nodiscard]] engine::MeshCollider* meshCollider() const { return _meshCollider.Get(); }
  [[nodiscard]] BodyDataController* bodyDataController() const { return _bodyDataController.Get(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct BakeMeshAccess;
  void Bake();

  bool generate_ = false;
  engine::Ref<engine::MeshCollider> _meshCollider;
  engine::Ref<BodyGetter> _bodyGetter;
  engine::Ref<BodyDataController> _bodyDataController;
};

}  // namespace game
