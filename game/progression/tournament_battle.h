#pragma once
// The fight scene's tournament side: whether this fight is a tournament fight, its round, the
// opponent's stats for the round and the boss's body, and the saved round when the player wins.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/body/body_records.h"
#include "game/fight/enemy_data.h"
#include "game/frame/singleton.h"

namespace game {

struct TournamentBattleFields {
  bool test = false;              // debug: treat every fight as a tournament fight
  bool boss = false;              // debug: with `test`, whether the fight is the boss fight
  std::vector<EnemyData> Level1;  // the opponent's stats by round index
  std::vector<engine::Ref<BodyData>> levelBoss;     // boss bodies; 0 is the boss fight's opponent
  engine::Ref<engine::GameObject> level;            // shown in normal fights
  engine::Ref<engine::GameObject> tournament;       // shown in tournament fights
  engine::Ref<engine::GameObject> normalStage;      // the normal fights' stage
  engine::Ref<engine::GameObject> tournamentStage;  // the tournament's stage
};

class TournamentBattle : public Singleton<TournamentBattle>, public TournamentBattleFields {
 public:
  using Fields = TournamentBattleFields;

  // The rounds a tournament reaches: round index 0 to the boss round.
  static constexpr int kRounds = 4;
  static constexpr int kBossRound = 3;

  // Reads the mode and the round from the store and, in a tournament, swaps the scene's objects
  // and stage for the tournament's; it does not register (found by look-up).
  void Awake() override;
  // What the designer data lacks (a row of `Level1` per round, a boss body), or an empty text.
  [[nodiscard]] std::string Problem() const;

  // Whether the scene's fight is a tournament fight; false where the scene has none.
  [[nodiscard]] static bool IsTournament();
  // Whether this tournament fight is the boss fight; false where the scene has none.
  [[nodiscard]] static bool IsBoss();

  // The opponent's stats of this round: `Level1`[round]. A table too short for the round gives
  // its last row, an empty one the record's zeros.
  [[nodiscard]] EnemyData GetDamage() const;
  // The boss body `index`; null past the end of `levelBoss`.
  [[nodiscard]] BodyData* GetBodyData(int index) const;
  [[nodiscard]] int round() const { return tourIndex; }
  // The round label's text: "ROUND 1" to "ROUND 3", then "BOSS FIGHT".
  [[nodiscard]] static std::string RoundTitle(int round);

  // Stores the round just won in "TourIndex".
  void Win();
  // A lost tournament fight changes no saved value.
  void Lose() {}

 private:
  bool isTournament = false;
  bool isBoss = false;
  int tourIndex = 0;
};

}  // namespace game
