/*
 * Builds a part's collider lazily and ties it to the static events. OnEnable caches the renderer
 * holder, any existing collider and the body controller, and subscribes only when a game
 * controller exists and the scene is not the fight; OnDisable undoes this. Show either re-enables
 * the collider or starts a coroutine that calls Bake once the frame has ended, so _meshCollider
 * stays empty between the first Show and that bake. The weapon handlers read the body's weapon
 * type when the event fires, not when they subscribe.
 */
#include "game/body/bake_mesh.h"

#include "engine/core/game_object.h"
#include "engine/physics/collision_mesh.h"
#include "engine/render/mesh.h"
#include "engine/task/task.h"
#include "game/body/body_data_controller.h"
#include "game/body/material_changer.h"
#include "game/body/weapon_position_setter.h"
#include "game/frame/game_controller.h"
#include "game/lab/player.h"

namespace game {

// Lets the coroutine below, a free function, reach the private Bake through the friendship
// BakeMesh grants this struct.
struct BakeMeshAccess {
  static void Bake(BakeMesh& baker) { baker.Bake(); }
};

namespace {

// Waits for the end of the frame, then bakes, unless the part is gone by then.
engine::Task<> BakeAtEndOfFrame(engine::Ref<BakeMesh> baker) {
  engine::Yield endOfFrame(engine::FrameStage::EndOfFrame);
  co_await endOfFrame;
  // The handle is resolved only after the wait, because the part can be destroyed while the
  // coroutine is suspended.
  if (BakeMesh* live = baker.Get()) BakeMeshAccess::Bake(*live);
}

engine::CollisionMesh ToCollisionMesh(const engine::Mesh& mesh) {
  engine::CollisionMesh out;
  out.positions = mesh.vertices();
  out.indices = mesh.triangles();
  return out;
}

// Looks only two and three levels up: with body > group > part the grandparent matches, and with
// one more level between them the great-grandparent does. A controller on the part itself or on
// its direct parent is not found.
BodyDataController* ControllerAbove(const engine::GameObject& part) {
  const engine::GameObject* parent = part.parentObject();
  const engine::GameObject* grandparent = parent != nullptr ? parent->parentObject() : nullptr;
  if (grandparent == nullptr) return nullptr;
  if (auto* c = grandparent->GetComponent<BodyDataController>()) return c;
  const engine::GameObject* great = grandparent->parentObject();
  return great != nullptr ? great->GetComponent<BodyDataController>() : nullptr;
}

}  // namespace

void BakeMesh::OnEnable() {
  const GameController* game = GameController::Instance();
  if (game == nullptr) return;
  _bodyGetter = gameObject().GetComponent<BodyGetter>();
  _meshCollider = gameObject().GetComponent<engine::MeshCollider>();
  _bodyDataController = ControllerAbove(gameObject());

  if (game->_sceneType != SceneType::FIGHT) {
    GameController::ToFightScene.Subscribe([this] { HideCollider(); }, this);
    Player::WeaponHide.Subscribe([this] { HideWeapon(); }, this);
    Player::WeaponShow.Subscribe([this] { WeaponPositionSet(); }, this);
    // Depends on the collider lookup above: a part enabled again after its bake finds that
    // collider and re-enables it instead of queuing another bake.
    if (onAwake) Show();
    return;
  }
  const BodyGetter* getter = _bodyGetter.Get();
  engine::SkinnedMeshRenderer* renderer = getter != nullptr ? getter->GetMeshRenderer() : nullptr;
  if (renderer == nullptr) return;
  renderer->SetBlendShapeWeight(0, 0.0f);
  if (renderer->sharedMesh != nullptr && renderer->sharedMesh->blendShapeCount() > 1)
    renderer->SetBlendShapeWeight(1, 0.0f);
}

// Unsubscribes whether or not a game controller is still there: when a scene unloads, the
// controller may go before the body, and a handler left on a static event would outlive its part.
void BakeMesh::OnDisable() {
  GameController::ToFightScene.UnsubscribeAll(this);
  Player::WeaponHide.UnsubscribeAll(this);
  Player::WeaponShow.UnsubscribeAll(this);
  HideCollider();
}

void BakeMesh::Show() {
  if (engine::MeshCollider* collider = _meshCollider.Get()) {
    collider->SetEnabled(true);
    return;
  }
  BakeAtEndOfFrame(engine::Ref<BakeMesh>(this)).Forget();
}

void BakeMesh::Bake() {
  // Two Show calls in one frame both find no collider and queue two bakes; the flag lets only the
  // first add one.
  if (generate_) return;
  generate_ = true;
  auto* collider = gameObject().AddComponent<engine::MeshCollider>();
  _meshCollider = collider;
  transform().SetLocalScale(glm::vec3(kBakeScale));
  const BodyGetter* getter = _bodyGetter.Get();
  const engine::SkinnedMeshRenderer* renderer =
      getter != nullptr ? getter->GetMeshRenderer() : nullptr;
  collider->SetMesh(std::shared_ptr<const engine::CollisionMesh>());
  // The collider then stays without a mesh, and as generate_ is already set the bake is not
  // repeated.
  if (renderer == nullptr) return;
  engine::Mesh baked;
  renderer->BakeMesh(baked);
  collider->SetMesh(ToCollisionMesh(baked));
}

void BakeMesh::HideCollider() {
  if (engine::MeshCollider* collider = _meshCollider.Get()) collider->SetEnabled(false);
}

void BakeMesh::ResetColor() {
  if (!onAwake) return;
  if (auto* changer = gameObject().GetComponent<MaterialChanger>()) changer->ResetColor();
}

void BakeMesh::WeaponPositionSet() {
  WeaponPositionSetter* setter = _setter.Get();
  const BodyDataController* body = _bodyDataController.Get();
  if (setter == nullptr || body == nullptr) return;
  setter->PositionSet(body->GetWeaponType());
}

void BakeMesh::HideWeapon() {
  WeaponPositionSetter* setter = _setter.Get();
  const BodyDataController* body = _bodyDataController.Get();
  if (setter == nullptr || body == nullptr) return;
  setter->HideWeapon(static_cast<int>(body->GetWeaponType()));
}

}  // namespace game
