/*
 * Builds a fighter's object while it is switched off, then activates it with its fields in place.
 */
#include "game/fight/fighter_factory.h"

#include "engine/core/world.h"
namespace game {

Character* CreateFighter(const FighterDesign& design, engine::Transform* parent) {
  engine::GameObject* root = engine::World::Current().CreateObject(design.name, parent);
  root->SetActive(false);
  root->transform().SetPositionAndRotation(design.position, design.rotation);
  // Added before anything else under the root, which makes it child 0.
  root->AddChild("Seat");
  auto* fighter = root->AddComponent<Character>();
  // Assigns the fields base alone; the component's other state stays untouched.
  static_cast<CharacterFields&>(*fighter) = design.fields;
  if (design.fields.type == CharacterType::Enemy)
    root->AddComponent<FightController>()->attackTimeDelay = design.attackTimeDelay;
  root->SetActive(true);
  return fighter;
}

}  // namespace game
