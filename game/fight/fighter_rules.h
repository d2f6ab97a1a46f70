#pragma once
// The fighters' arithmetic: the star scales, the opponent's stats and body by level, damage by
// hurtbox zone and the health bar's tint. Pure functions, so the tables can be tested alone.

#include <optional>
#include <span>

#include <glm/glm.hpp>

#include "game/body/body_types.h"
#include "game/fight/character_type.h"
#include "game/fight/enemy_data.h"

namespace game {

// What a fighter has before its stars are read, and what an unreadable star value gives.
inline constexpr int kBaseHealth = 200;
inline constexpr int kBaseDamageMin = 10;
inline constexpr int kBaseDamageMax = 15;
// Rows of the damage-star table: 1, 1.5 ... 4.5 stars, then 5 or more.
inline constexpr int kStarPointRows = 9;
// What each level past the opponent table adds to its last row.
inline constexpr int kExtraHealthPerLevel = 15;
inline constexpr int kExtraDamagePerLevel = 2;

// Full health for health stars: 185 + 30 per star at the exact half steps 1 to 4.5, 335 at 5 or
// more. Any other value (below 1, between steps) reads as nothing: the health stays as it was.
[[nodiscard]] std::optional<int> HealthForStars(float stars);

// Row of the damage-star table for damage stars: 1 -> 0, 1.5 -> 1 ... 4.5 -> 7, 5 or more -> 8.
// Any other value reads as nothing: the base range 10 to 15.
[[nodiscard]] std::optional<int> StarPointRow(float stars);

// The opponent's stats at a 0-based level: the level's row, or past the table the last row plus
// 15 health and 2 minimum and maximum damage for every level beyond it (the first level past
// the table already adds once). Nothing for an empty table.
[[nodiscard]] std::optional<EnemyData> OpponentStats(std::span<const EnemyData> rows, int level);

// The opponent body chosen outside tournaments among `count` (at least 1) records: the level's
// own below `count`, else the level wrapped into 0 .. count - 2, so the last record is met only
// at its own level. kEasyBody at level 2 when the easier-opponent switch is on and the list
// reaches that level.
inline constexpr int kEasyBody = -1;
[[nodiscard]] int OpponentBodyIndex(int level, int count, bool easierAtLevelThree);

// The body of an ordinary tournament round for a draw in 0 .. count - 1: the draw wrapped into
// 0 .. count - 2, so entry 0 comes twice as often as each other and the last never.
[[nodiscard]] int TournamentBodyIndex(int draw, int count);

// What a blow deals on a zone: the damage truncated on the head, 80 % of it truncated on the
// body, the attacker's minimum damage on the leg. Nothing for a value outside the zones.
[[nodiscard]] std::optional<float> ZoneDamage(HitPart part, float damage, int minDamage);

// The colour of the floating damage number of a zone: red for the head, `orange` for the body,
// yellow for the leg.
[[nodiscard]] glm::vec4 ZoneColor(HitPart part, const glm::vec4& orange);

// Which of the health bar's two colours a hit leaves, by remaining health over full health.
enum class HealthBarTint { Healthy, Wounded, Unchanged };
// Below 0.6 (dead included) turns wounded, above 0.6 healthy; at exactly 0.6 the colour stays
// as it is.
[[nodiscard]] HealthBarTint HealthBarTintFor(float currentHealth, float fullHealth);

// The limb kinds a fighter's arms and legs give it: the bunny's and the shark's arms are short
// (a short-handed fighter punches with its foot and its hands strike nothing), the kong's are
// long, and the kangaroo's and the zebra's legs are long.
[[nodiscard]] bool HasShortHand(MutatedParts arms);
[[nodiscard]] bool HasLongHand(MutatedParts arms);
[[nodiscard]] bool HasLongLeg(MutatedParts legs);

}  // namespace game
