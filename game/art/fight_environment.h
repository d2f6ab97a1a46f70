#pragma once
// The fight scene's surroundings: a ground that falling bodies land on, the water all around
// (far enough out for the runner course, which comes in from -x), the road the duel is fought
// on, and one scenery set per environment theme (all inactive; the level's theme switches one
// on). Builds its objects in the current world; the water and the
// scenery sets are the environment's background, which the debug options can hide.
//
//   Environment
//     Ground     static box collider (top face at y = 0)
//     Water      MeshRenderer, "Water" shader, "_WaterColor"
//     Road       MeshRenderer, the one road renderer of the fight
//     Scenery0 .. Scenery3

#include <vector>

#include "game/fight/fight_data.h"
#include "game/fight/level_management.h"

namespace game::art {

// Half the length of the road along x, where the fighters stand.
inline constexpr float kRoadHalfLength = 8.0f;

// Creates the environment and a LevelManagement on its root, with its theme tables filled
// from `themes` (one sky material and one road material per theme).
LevelManagement* BuildFightEnvironment(const std::vector<EnvironmentTheme>& themes);

}  // namespace game::art
