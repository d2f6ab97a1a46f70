/*
 * Decides in Awake which kind of fight the scene runs and keeps the answer for later queries. The
 * saved mode and the last won round set isTournament, tourIndex and isBoss, and GetDamage picks
 * the opponent's row by tourIndex; Win writes tourIndex back, and the next fight's Awake adds one
 * to it. Outside a tournament Awake stops early, so the scene stays as built and the round stays
 * 0.
 */
#include "game/progression/tournament_battle.h"

#include <iostream>

#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/frame/saved_reader.h"
#include "game/frame/saved_values.h"

namespace game {

void TournamentBattle::Awake() {
  const engine::KeyValueStore& save = engine::Store();
  isTournament = test || saved::ReadInt(save, saved::kIsTournament, 0, saved::kAnyInt) == 1;
  if (!isTournament) return;
  if (engine::GameObject* o = level.Get()) o->SetActive(false);
  if (engine::GameObject* o = tournament.Get()) o->SetActive(true);
  // The bracket keeps the round won last in -1..3 (it starts afresh after the boss round); a
  // damaged value is held to that range, so the round built from it cannot overflow.
  tourIndex = saved::ReadInt(save, saved::kTourIndex, saved::kTourIndexAbsentFight,
                             {saved::kTourIndexAbsentBracket, kBossRound}) +
              1;
  if (engine::GameObject* o = tournament.Get())
    if (auto* label = o->GetComponent<engine::Text>()) label->text = RoundTitle(tourIndex);
  if (engine::GameObject* o = normalStage.Get()) o->SetActive(false);
  if (engine::GameObject* o = tournamentStage.Get()) o->SetActive(true);
  // Outside `test` the `boss` flag is ignored and the round decides.
  isBoss = test ? boss : tourIndex == kBossRound;
  const std::string problem = Problem();
  if (!problem.empty()) std::cerr << "TournamentBattle: " << problem << "\n";
}

std::string TournamentBattle::RoundTitle(int round) {
  if (round >= kBossRound) return "BOSS FIGHT";
  return "ROUND " + std::to_string(round < 0 ? 1 : round + 1);
}

// Reports the first lack found, so a short Level1 hides a missing boss body. Awake prints it and
// carries on.
std::string TournamentBattle::Problem() const {
  if (Level1.size() < static_cast<size_t>(kRounds))
    return "Level1 holds " + std::to_string(Level1.size()) + " rows, fewer than the " +
           std::to_string(kRounds) + " rounds; later rounds get its last row";
  if (levelBoss.empty() || levelBoss.front().Get() == nullptr)
    return "levelBoss holds no boss body; the boss round's opponent stays human";
  return {};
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
  // A negative round is raised to 0 before the cast, which would otherwise turn it into a huge
  // index. With two rows, round 3 gives row 1.
  const size_t round = tourIndex < 0 ? 0 : static_cast<size_t>(tourIndex);
  return Level1[round < last ? round : last];
}

BodyData* TournamentBattle::GetBodyData(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= levelBoss.size()) return nullptr;
  return levelBoss[static_cast<size_t>(index)].Get();
}

void TournamentBattle::Win() {
  // tourIndex itself is unchanged, so a repeated call stores the same round.
  engine::Store().SetInt(saved::kTourIndex, tourIndex);
}

}  // namespace game
