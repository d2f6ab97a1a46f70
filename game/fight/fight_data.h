#pragma once
// The fight's designer data, read from data/*.json when the fight scene is built:
//   enemies.json       the opponent stat rows by level, the damage-star table, the opponent
//                      bodies by level and the easier body of the third level
//   fight.json         health bar colours, the body hit's number colour, fever step, the
//                      opponent's move interval, slow motion
//   environments.json  the four environment themes
// A missing or malformed file, or a field that does not read, gets a message on stderr that
// names the file and the field, and the built-in value; the game never stops on it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/fight/enemy_data.h"

namespace game {

// An opponent's body as the designer writes it: the animal on each body part (head, body,
// arms, legs; none is the human part) by its upper-case name, and a health that counts when
// above 0.
struct OpponentBodyRecord {
  int health = 0;
  std::array<std::optional<std::string>, 4> parts;
  [[nodiscard]] bool operator==(const OpponentBodyRecord&) const = default;
};

struct EnemyTables {
  std::vector<EnemyData> enemyData;        // row = level index
  std::vector<StarPoint> starPoint;        // nine rows
  std::vector<OpponentBodyRecord> bodies;  // at least one
  OpponentBodyRecord easyBody;
};

struct FightTuning {
  std::vector<glm::vec4> healthColors;  // 0 healthy, 1 wounded
  glm::vec4 orange{1.0f, 0.55f, 0.0f, 1.0f};  // the damage number of a body hit (the frame's)
  float progressAdd = 0.2f;             // fever gained per blow on the opponent
  float attackTimeDelay = 1.1f;         // seconds between the opponent's choices
  float timeScale = 0.35f;              // time scale of the finishing moves' slow motion
  float hitRadius = 0.45f;              // radius of a limb hitbox's overlap sphere
};

struct EnvironmentTheme {
  std::string name;
  glm::vec4 water{0.2f, 0.6f, 0.9f, 1.0f};
  glm::vec4 skyTop{0.5f, 0.85f, 1.0f, 1.0f};
  glm::vec4 skyBottom{1.0f, 0.9f, 0.7f, 1.0f};
  glm::vec4 road{0.8f, 0.65f, 0.5f, 1.0f};
  std::string scenery;  // which procedural scenery the theme shows
};

// The built-in values: what a damaged file falls back to.
[[nodiscard]] EnemyTables DefaultEnemyTables();
[[nodiscard]] FightTuning DefaultFightTuning();
[[nodiscard]] std::vector<EnvironmentTheme> DefaultEnvironmentThemes();

// Readers of one file each. `path` names the file in messages.
[[nodiscard]] EnemyTables LoadEnemyTables(const std::string& path);
[[nodiscard]] FightTuning LoadFightTuning(const std::string& path);
[[nodiscard]] std::vector<EnvironmentTheme> LoadEnvironmentThemes(const std::string& path);

// The same from a JSON text (tests).
[[nodiscard]] EnemyTables ParseEnemyTables(const std::string& text, const std::string& source);
[[nodiscard]] FightTuning ParseFightTuning(const std::string& text, const std::string& source);
[[nodiscard]] std::vector<EnvironmentTheme> ParseEnvironmentThemes(const std::string& text,
                                                                   const std::string& source);

// A file of the game's data folder.
[[nodiscard]] std::string FightDataPath(const std::string& file);

// A designer table checked when a scene is built: false, with a message on stderr naming the
// table and its owner, when it holds fewer than `need` entries.
bool CheckTableSize(const std::string& owner, const std::string& table, size_t have, size_t need);

}  // namespace game
