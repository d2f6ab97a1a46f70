#pragma once
// The component on the root of every mutant body: the laboratory's player body, the fight's
// opponent (a copy of it), the map's opponents and the collection book's models.
//
// It knows the four human part objects, every animal's part objects (registered by the part
// groups, MutantParts), which animal part is the current one on each body part, and three
// run-time values that travel with the body: the finisher list, the weapon type and the head
// object. It dresses a body from a record (optionally as a dark silhouette), shows one animal's
// whole set for the collection book and gives silhouetted parts their materials back.
//
// Copying a body (Instantiate) carries the designer fields, `_mutatedParts` and `bodyMaterials`
// with references mapped onto the copy; the registry, the finisher list, the weapon type and
// the head object start empty in the copy, which refills its registry from its own groups.
//
// Only a body created in the laboratory (a game controller of kind INJECTION) is kept across
// scene loads; creating one removes any laboratory body an earlier visit left kept.

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/body/body_records.h"
#include "game/body/body_types.h"

namespace game {

class BodyPartAnimate;

// The materials a silhouetted part wore before, to give back.
struct BodyMaterial {
  std::vector<std::shared_ptr<engine::Material>> material;
  engine::Ref<engine::GameObject> obj;
};

struct BodyDataControllerFields {
  std::array<engine::Ref<engine::GameObject>, kBodyTypeCount> _bodyParts;  // the human parts
  // The current animal part of each body part (written at run time, copied with the body).
  std::array<engine::Ref<engine::GameObject>, kBodyTypeCount> _mutatedParts;
  std::shared_ptr<engine::Material> hideMaterial;  // the silhouette
  engine::Ref<engine::GameObject> hideWeapon;      // what HideWeapon deactivates
  // Weapon objects, row = WeaponType value - 1 (HAMMER 0, SPEAR 1, SHIELD 2).
  std::vector<engine::Ref<engine::GameObject>> weapons;
  // Materials saved before silhouetting, in saving order (run time, copied with the body).
  std::vector<BodyMaterial> bodyMaterials;
};

class BodyDataController : public engine::Behaviour<BodyDataController>,
                           public BodyDataControllerFields {
 public:
  using Fields = BodyDataControllerFields;

  // Registers one animal's part objects; a second registration of the same animal keeps the
  // first (a body has one group per animal).
  void AddBodyPart(MutatedParts mutantType, const MutantData& mutatedData);
  // The morph component of that animal's part for that body part, which becomes the body
  // part's current animal part (nothing is shown or hidden). Null for an unregistered animal.
  [[nodiscard]] BodyPartAnimate* GetBodyAnimation(MutatedParts _mutated, BodyType _type);

  // Shows the four human parts (silhouetted when `hide`) at blend weights 0, hides the current
  // animal parts, then puts each animal part of the record on its body part.
  void SetBodyData(const BodyData* body, bool hide);
  // Puts one animal part on one body part and adds its finishing move. With `keep` nothing is
  // shown or hidden: only the finisher list and, for the head, the head object change.
  void SetMutantData(MutatedParts mutant, BodyType _type, bool hide, bool keep);
  // The collection book: restores and forgets saved materials, hides everything, then shows
  // the four parts of the record's head animal silhouetted as the current parts.
  void SetBodyClearData(const BodyData* body);
  // Gives every saved part its saved materials back, in saving order; the list is kept.
  void DefaultMaterial();
  // Sets every blend-shape weight of the renderer's mesh to 0.
  static void Showblendshapes(engine::SkinnedMeshRenderer* renderer);

  void HideWeapon();
  void HeadHide();
  [[nodiscard]] WeaponType GetWeapon() const { return _weaponType; }
  [[nodiscard]] WeaponType GetWeaponType() const { return _weaponType; }
  void SetWeaponType(WeaponType weaponType) { _weaponType = weaponType; }
  // The finisher list itself: finishing-move kinds in the order added, duplicates kept.
  [[nodiscard]] std::vector<MutatedParts>& GetFatalities() { return fatalities; }
  // The weapon object of that type at unit local scale; null (and nothing changes) for NONE,
  // a value out of range or a missing object.
  engine::GameObject* GetWeaponObject(WeaponType weaponType);
  // The animator on the root's first child, or null.
  [[nodiscard]] engine::Animator* GetAnimator() const;

  // Run-time state, for the fight and for tests.
  [[nodiscard]] engine::GameObject* headObject() const { return headObject_.Get(); }
  [[nodiscard]] const std::map<MutatedParts, MutantData>& mutatedData() const {
    return _MutatedData;
  }

  void Awake() override;

 private:
  void ShowPart(engine::GameObject* part, bool silhouette) const;
  static void HidePart(engine::GameObject* part);
  void SavePart(engine::GameObject* part);
  [[nodiscard]] engine::GameObject* AnimalPart(MutatedParts mutant, BodyType type) const;
  void RemoveEarlierKeptBodies();

  std::map<MutatedParts, MutantData> _MutatedData;
  engine::Ref<engine::GameObject> headObject_;
  std::vector<MutatedParts> fatalities;
  WeaponType _weaponType = WeaponType::NONE;
};

}  // namespace game
