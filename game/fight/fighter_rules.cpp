/*
 * Holds the duel's number rules as functions without state: star values to health and table rows,
 * levels to opponent stats and bodies, and hits to damage and colours. An empty optional means the
 * input has no answer, which the caller must handle.
 */
#include "game/fight/fighter_rules.h"

#include "engine/core/game_object.h"
#include "game/frame/a.h"

namespace game {
namespace {

// The half step a star value stands on, 0 for 1 star ... 7 for 4.5 stars, 8 for 5 or more.
// Exact comparisons: only values the star panels can produce count.
std::optional<int> HalfStep(float stars) {
  if (stars >= 5.0f) return kStarPointRows - 1;
  for (int i = 0; i < kStarPointRows - 1; ++i) {
    // Halves are exact in float, so 2.5 matches at i = 3, while 2.4 matches nothing.
    if (stars == 1.0f + 0.5f * static_cast<float>(i)) return i;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> HealthForStars(float stars) {
  const std::optional<int> step = HalfStep(stars);
  if (!step) return std::nullopt;
  // 1 star gives 215, 2.5 stars 215 + 45 = 260, and 5 or more 215 + 120 = 335.
  return 215 + 15 * *step;
}

std::optional<int> StarPointRow(float stars) {
  return HalfStep(stars);
}

std::optional<EnemyData> OpponentStats(std::span<const EnemyData> rows, int level) {
  if (rows.empty()) return std::nullopt;
  const int count = static_cast<int>(rows.size());
  if (level >= 0 && level < count) return rows[static_cast<size_t>(level)];
  if (level < 0) return rows.front();
  // Levels past the last row: with 3 rows, level 3 gives k = 1 and level 4 gives k = 2.
  const int k = level + 1 - count;
  const EnemyData& last = rows.back();
  return EnemyData{last.health + kExtraHealthPerLevel * k,
                   last.minDamage + kExtraDamagePerLevel * k,
                   last.maxDamage + kExtraDamagePerLevel * k};
}

int OpponentBodyIndex(int level, int count, bool easierAtLevelThree) {
  if (count <= 0) return 0;
  if (level < count) {
    // Reached only when the table has a third body; a shorter table repeats instead.
    if (level == 2 && easierAtLevelThree) return kEasyBody;
    return level < 0 ? 0 : level;
  }
  return A::RepIdx(level, count - 1);
}

int TournamentBodyIndex(int draw, int count) {
  if (count <= 0) return 0;
  return A::RepIdx(draw, count - 1);
}

std::optional<float> ZoneDamage(HitPart part, float damage, int minDamage) {
  switch (part) {
    case HitPart::HEAD:
      return static_cast<float>(static_cast<int>(damage));
    case HitPart::BODY:
      // Truncated, not rounded: damage 17 gives 13.6 and so 13.
      return static_cast<float>(static_cast<int>(damage * 0.8f));
    case HitPart::LEG:
      // A leg hit ignores the rolled damage.
      return static_cast<float>(minDamage);
  }
  return std::nullopt;
}

glm::vec4 ZoneColor(HitPart part, const glm::vec4& orange) {
  switch (part) {
    case HitPart::HEAD:
      return {1.0f, 0.0f, 0.0f, 1.0f};
    case HitPart::BODY:
      return orange;
    case HitPart::LEG:
      // Legs share the yellow below with any value outside the enum's names.
      break;
  }
  return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
}

HealthBarTint HealthBarTintFor(float currentHealth, float fullHealth) {
  // Handled before the division, so an empty bar with a full health of 0 does not compute 0 / 0.
  if (currentHealth <= 0.0f) return HealthBarTint::Wounded;
  const float r = currentHealth / fullHealth;
  // Low health is wounded too: one large hit from full to a quarter must not leave it green.
  if (r < 0.6f) return HealthBarTint::Wounded;
  if (r > 0.6f) return HealthBarTint::Healthy;
  // Exactly 0.6, such as 72 of 120, lands here; 71 is already wounded and 73 healthy.
  return HealthBarTint::Unchanged;
}

bool HasShortHand(MutatedParts arms) {
  return arms == MutatedParts::BUNNY || arms == MutatedParts::SHARK;
}

bool HasLongHand(MutatedParts arms) {
  return arms == MutatedParts::KONG;
}

bool HasLongLeg(MutatedParts legs) {
  return legs == MutatedParts::KANGAROO || legs == MutatedParts::ZEBRA;
}

}  // namespace game
