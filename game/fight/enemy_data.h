#pragma once
// The designer rows the fighters read their numbers from: an opponent's stats for one level or
// one tournament round, and one row of the damage-star table.

namespace game {

// An opponent's stats: its full health and the range of its blows.
struct EnemyData {
  int health = 0;
  int minDamage = 0;
  int maxDamage = 0;
  [[nodiscard]] bool operator==(const EnemyData&) const = default;
};

// One row of a fighter's damage-star table: row 0 is 1 star, row 1 1.5 stars ... row 7 4.5
// stars, row 8 5 stars or more. The fighter truncates both ends to whole numbers.
struct StarPoint {
  float damageMin = 10.0f;
  float damageMax = 15.0f;
  [[nodiscard]] bool operator==(const StarPoint&) const = default;
};

}  // namespace game
