#pragma once
// The fight scene's tournament side: whether this fight is a tournament fight, its round, and
// the saved round when the player wins it.

#include "game/frame/singleton.h"

namespace game {

struct TournamentBattleFields {
  bool test = false;  // debug: treat every fight as a tournament fight
  bool boss = false;  // debug: with `test`, whether the fight is the boss fight
};

class TournamentBattle : public Singleton<TournamentBattle>, public TournamentBattleFields {
 public:
  using Fields = TournamentBattleFields;

  // Reads the mode and the round from the store; it does not register (found by look-up).
  void Awake() override;

  // Whether the scene's fight is a tournament fight; false where the scene has none.
  [[nodiscard]] static bool IsTournament();
  // Whether this tournament fight is the boss fight; false where the scene has none.
  [[nodiscard]] static bool IsBoss();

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
