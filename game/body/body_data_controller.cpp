/*
 * Dresses a body by switching part objects on and off and swapping their materials. SetBodyData
 * first goes back to the human parts, then hands each filled slot of the record to SetMutantData,
 * which looks the object up in the registry, so AddBodyPart has to run before any dressing.
 * Silhouetting an animal part takes two steps in a fixed order: SavePart stores its materials,
 * then ShowPart overwrites them. DefaultMaterial later works from that stored list alone.
 */
#include "game/body/body_data_controller.h"

#include <algorithm>

#include "engine/core/world.h"
#include "game/body/body_part_animate.h"
#include "game/frame/game_controller.h"

namespace game {
namespace {

engine::SkinnedMeshRenderer* RendererOf(engine::GameObject* part) {
  return part != nullptr ? part->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
}

// The result indexes the per-part arrays unchecked, so a type that comes from a caller has to pass
// IsBodyType first, as in AnimalPart and SetMutantData.
size_t Slot(BodyType type) {
  return static_cast<size_t>(Index(type));
}

}  // namespace

// ---- Lifecycle ---------------------------------------------------------------------------

void BodyDataController::Awake() {
  const GameController* controller = GameController::Instance();
  if (controller == nullptr || controller->_sceneType != SceneType::INJECTION) return;
  engine::World::Current().DontDestroyOnLoad(&gameObject());
  RemoveEarlierKeptBodies();
}

// A body kept from an earlier laboratory visit that never reached the fight (a reload of the
// laboratory, a debug restart) would otherwise stay loaded beside this one, and the fight would
// find either of them by type.
void BodyDataController::RemoveEarlierKeptBodies() {
  engine::World& world = engine::World::Current();
  const engine::GameObject* ownRoot = &gameObject();
  while (ownRoot->parentObject() != nullptr) ownRoot = ownRoot->parentObject();
  // Gathers the roots first and destroys them afterwards, so the loop does not depend on what
  // Destroy does to the list it walks.
  std::vector<engine::GameObject*> earlier;
  for (const auto& root : world.persistentScene().roots()) {
    // This body's own root was just made persistent, so it has to be skipped by identity; roots
    // already waiting for destruction need no second call.
    if (root.get() == ownRoot || root->destroyPending()) continue;
    if (root->GetComponent<BodyDataController>() != nullptr) earlier.push_back(root.get());
  }
  for (engine::GameObject* root : earlier) world.Destroy(root);
}

// ---- Registry and selection --------------------------------------------------------------

void BodyDataController::AddBodyPart(MutatedParts mutantType, const MutantData& mutatedData) {
  _MutatedData.try_emplace(mutantType, mutatedData);
}

// Null has three causes: the animal was never registered, the type is not a body part, or the
// registered slot is empty. Callers treat them alike.
engine::GameObject* BodyDataController::AnimalPart(MutatedParts mutant, BodyType type) const {
  const auto it = _MutatedData.find(mutant);
  if (it == _MutatedData.end() || !IsBodyType(type)) return nullptr;
  return it->second._parts[Slot(type)].Get();
}

BodyPartAnimate* BodyDataController::GetBodyAnimation(MutatedParts _mutated, BodyType _type) {
  engine::GameObject* part = AnimalPart(_mutated, _type);
  if (part == nullptr) return nullptr;
  // Despite being a getter this changes state: the part recorded here is the one that SetBodyData
  // and SetBodyClearData will hide next time.
  _mutatedParts[Slot(_type)] = part;
  return part->GetComponent<BodyPartAnimate>();
}

// ---- Dressing ----------------------------------------------------------------------------

void BodyDataController::ShowPart(engine::GameObject* part, bool silhouette) const {
  if (part == nullptr) return;
  part->SetActive(true);
  if (!silhouette) return;
  if (engine::SkinnedMeshRenderer* renderer = RendererOf(part)) {
    // One silhouette entry per existing slot keeps the slot count: a renderer with three materials
    // gets hideMaterial three times.
    std::vector<std::shared_ptr<engine::Material>> slots(renderer->sharedMaterials.size(),
                                                         hideMaterial);
    renderer->SetSharedMaterials(std::move(slots));
  }
}

void BodyDataController::HidePart(engine::GameObject* part) {
  if (part != nullptr) part->SetActive(false);
}

void BodyDataController::SavePart(engine::GameObject* part) {
  engine::SkinnedMeshRenderer* renderer = RendererOf(part);
  if (renderer == nullptr) return;
  const std::vector<std::shared_ptr<engine::Material>>& current = renderer->sharedMaterials;
  // A part that already wears the silhouette had its own materials saved when it was first
  // silhouetted; saving the silhouette too would put it back on with DefaultMaterial.
  const bool silhouetted =
      hideMaterial != nullptr && !current.empty() &&
      std::all_of(current.begin(), current.end(), [&](const auto& m) { return m == hideMaterial; });
  if (silhouetted) return;
  bodyMaterials.push_back(BodyMaterial{current, part});
}

void BodyDataController::SetMutantData(MutatedParts mutant, BodyType _type, bool hide, bool keep) {
  if (!IsBodyType(_type)) return;
  if (!keep) HidePart(_bodyParts[Slot(_type)].Get());
  if (IsAnimal(mutant)) fatalities.push_back(FinisherKind(mutant));
  engine::GameObject* part = AnimalPart(mutant, _type);
  // Saving has to come before ShowPart, which replaces the materials; afterwards only the
  // silhouette would be left to save.
  if (hide) SavePart(part);
  if (!keep) ShowPart(part, hide);
  // With an unregistered animal this stores null, and HeadHide then does nothing.
  if (_type == BodyType::HEAD) headObject_ = part;
}

void BodyDataController::SetBodyData(const BodyData* body, bool hide) {
  for (size_t i = 0; i < _bodyParts.size(); ++i) {
    // Old animal parts go off before the record is applied. The record may name the same object
    // again, and hiding it later would switch off a part just shown.
    HidePart(_mutatedParts[i].Get());
    if (engine::GameObject* human = _bodyParts[i].Get()) {
      ShowPart(human, hide);
      Showblendshapes(RendererOf(human));
    }
  }
  if (body == nullptr) return;
  for (BodyType type : kBodyTypes) {
    // An empty slot is skipped, which leaves the human part shown by the loop above.
    if (const BodyPartsData* record = body->Slot(type).Get())
      SetMutantData(record->bodyType.animal, type, hide, false);
  }
}

void BodyDataController::SetBodyClearData(const BodyData* body) {
  // Restoring must precede both the clear, which drops the only saved copy, and the saving below,
  // which should find parts in their own materials.
  DefaultMaterial();
  bodyMaterials.clear();
  for (size_t i = 0; i < _bodyParts.size(); ++i) {
    HidePart(_mutatedParts[i].Get());
    HidePart(_bodyParts[i].Get());
  }
  if (body == nullptr) return;
  const BodyPartsData* head = body->head.Get();
  if (head == nullptr) return;
  // The head's animal supplies all four parts; the record's other three slots are not consulted.
  for (BodyType type : kBodyTypes) {
    engine::GameObject* part = AnimalPart(head->bodyType.animal, type);
    if (part == nullptr) continue;
    SavePart(part);
    ShowPart(part, true);
    _mutatedParts[Slot(type)] = part;
  }
}

void BodyDataController::DefaultMaterial() {
  // If a part was saved twice, the later entry is applied last and wins.
  for (const BodyMaterial& saved : bodyMaterials) {
    if (engine::SkinnedMeshRenderer* renderer = RendererOf(saved.obj.Get()))
      renderer->SetSharedMaterials(saved.material);
  }
}

void BodyDataController::Showblendshapes(engine::SkinnedMeshRenderer* renderer) {
  if (renderer == nullptr || renderer->sharedMesh == nullptr) return;
  for (int i = 0; i < renderer->sharedMesh->blendShapeCount(); ++i)
    renderer->SetBlendShapeWeight(i, 0.0f);
}

// ---- Weapon, head, animator --------------------------------------------------------------

void BodyDataController::HideWeapon() {
  if (engine::GameObject* weapon = hideWeapon.Get()) weapon->SetActive(false);
}

void BodyDataController::HeadHide() {
  if (engine::GameObject* head = headObject_.Get()) head->SetActive(false);
}

engine::GameObject* BodyDataController::GetWeaponObject(WeaponType weaponType) {
  const int row = static_cast<int>(weaponType) - 1;
  // With three weapons, value 3 gives row 2 and is accepted, while value 4 gives row 3 and is
  // refused.
  if (row < 0 || row >= static_cast<int>(weapons.size())) return nullptr;
  engine::GameObject* weapon = weapons[static_cast<size_t>(row)].Get();
  if (weapon != nullptr) weapon->transform().SetLocalScale(glm::vec3(1.0f));
  return weapon;
}

engine::Animator* BodyDataController::GetAnimator() const {
  const engine::Transform& root = transform();
  if (root.childCount() == 0) return nullptr;
  return root.GetChild(0).gameObject().GetComponent<engine::Animator>();
}

}  // namespace game
