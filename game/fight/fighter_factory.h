#pragma once
// Making a fighter's object the way the duel expects it: the root with its Character (and, for
// the opponent, its FightController) and the seat the player's body sits under. The fields are
// set while the object is inactive, so the creation step already sees the fighter's side; the
// object is then switched on, and the fighter takes the kept body or copies it at once (or,
// inside a scene build, when the build runs the creation steps).
//
// The kept body must carry the fight rig first (art::AddFightRig), and a GameController must
// exist in the scene for the rig's animation to stay on.

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
// Everything the fields refer to, so a design can be copied where this header is included.
#include "game/fight/battle.h"
#include "game/fight/character.h"
#include "game/fight/enemy_damage.h"
#include "game/fight/fight_controller.h"
#include "game/presentation/canvas_controller.h"
#include "game/presentation/text_floating.h"
#include "game/progression/tournament_battle.h"

namespace game {

struct FighterDesign {
  std::string name = "Fighter";
  CharacterFields fields;
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float attackTimeDelay = 1.1f;  // the opponent's seconds between choices
};

// The fighter under `parent` (a root object when null). The seat is child 0, named "Seat".
Character* CreateFighter(const FighterDesign& design, engine::Transform* parent = nullptr);

}  // namespace game
