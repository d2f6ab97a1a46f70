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

void TournamentBattle::Win() {
  engine::Store().SetInt(saved::kTourIndex, tourIndex);
}

}  // namespace game
