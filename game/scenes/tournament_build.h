#pragma once
// The tournament's pieces in the laboratory and in the fight scene: the bracket board with its
// eight avatars, the fight emblem and the mode switch in "Main"; the round's label, the arena
// stage, the per-round opponent stats and the boss body in the fight.

#include "engine/core/game_object.h"
#include "game/body/mutations_data.h"
#include "game/fight/enemy_data.h"
#include "game/fight/level_management.h"
#include "game/presentation/canvas_controller.h"
#include "game/presentation/cut_out.h"
#include "game/progression/tournament.h"
#include "game/progression/tournament_battle.h"
#include "game/progression/tournament_controller.h"

namespace game::scenes {

// The laboratory's bracket canvas (hidden) and the switch; the bracket hides behind `transition`.
TournamentController* BuildTournament(CutOut& transition);

// The authored rounds: the opponent's stats from the first fight to the boss's.
[[nodiscard]] std::vector<EnemyData> TournamentRounds();

// The fight scene's tournament side: the stats, the boss body, the round label over the
// level label and the arena in place of the sea.
void BuildTournamentFight(TournamentBattle& battle, LevelManagement& level, CanvasController& hud,
                          const MutationsTable& parts);

}  // namespace game::scenes
