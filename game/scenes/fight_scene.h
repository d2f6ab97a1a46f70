#pragma once
// The fight scene's designer data and its builder. BuildFight (scenes.h) reads the data files
// and calls BuildFightScene; tests and benchmarks build the scene from data of their own.

#include <vector>

#include "game/fight/course_data.h"
#include "game/fight/fight_data.h"
#include "game/scenes/game_assets.h"

namespace game::scenes {

struct FightDesign {
  EnemyTables enemies;
  FightTuning tuning;
  std::vector<EnvironmentTheme> themes;
  CourseDesign course = DefaultCourseDesign();
};

// data/enemies.json, data/fight.json, data/environments.json and data/course.json; each reader
// names the file and the field of what it could not read and keeps the built-in value for it.
[[nodiscard]] FightDesign LoadFightDesign();

// Every table the scene indexes by a fixed count: four themes, nine damage-star rows, at least
// one opponent body, the two health bar colours. A table that falls short is replaced by the
// built-in one, with a message on stderr naming it; false when any was replaced.
bool ValidateFightDesign(FightDesign& design);

// Builds the fight scene into the world's scene under construction, from a design that is
// validated first.
void BuildFightScene(GameAssets& assets, FightDesign design);

}  // namespace game::scenes
