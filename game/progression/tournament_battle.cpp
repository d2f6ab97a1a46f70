#include "game/progression/tournament_battle.h"

#include "engine/store/store.h"
#include "game/frame/saved_values.h"

namespace game {

void TournamentBattle::Awake() {
  isTournament = test || engine::Store().GetInt(saved::kIsTournament, 0) == 1;
  if (!isTournament) return;
  tourIndex = engine::Store().GetInt(saved::kTourIndex, saved::kTourIndexAbsentFight) + 1;
  isBoss = test ? boss : tourIndex == 3;
}

bool TournamentBattle::IsTournament() {
  const TournamentBattle* battle = Instance();
  return battle != nullptr && battle->isTournament;
}

bool TournamentBattle::IsBoss() {
  const TournamentBattle* battle = Instance();
  return battle != nullptr && battle->isBoss;
}

EnemyData TournamentBattle::GetDamage() const {
  if (Level1.empty()) return {};
  const size_t last = Level1.size() - 1;
  const size_t round = tourIndex < 0 ? 0 : static_cast<size_t>(tourIndex);
  return Level1[round < last ? round : last];
}

BodyData* TournamentBattle::GetBodyData(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= levelBoss.size()) return nullptr;
  return levelBoss[static_cast<size_t>(index)].Get();
}

void TournamentBattle::Win() {
  engine::Store().SetInt(saved::kTourIndex, tourIndex);
}

}  // namespace game
