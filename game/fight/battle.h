#pragma once
// The duel's director. It prepares both fighters when the scene starts, opens the duel when
// the versus banner has shown, keeps the player's fever gauge and starts the fever combo,
// reacts to a fighter's death, opens the tap phase after the opponent's fall, starts the
// winner's finishing move and hands the result to the frame, once, through Winner. The
// finishing timelines reach it through their signals (slow motion, the shark bite, the head
// hide, the short-hand sequence).
//
// Order from a death to the frame:
//   the opponent falls  tap phase (2.5 s) -> a tap: the player's finishing move -> Winner
//                                          -> no tap: opponent ragdoll, player wins, 2 s -> Winner
//   the player falls    the opponent's finishing move at once (still PLAYING) -> Winner
// Winner reports the first death only: a blow after the opponent's fall cannot kill the
// player into a second finishing move.

#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/playable_director.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/task/routine.h"
#include "engine/ui/image.h"
#include "game/body/body_types.h"
#include "game/fight/character_type.h"
#include "game/frame/singleton.h"

namespace game {

class AudioManager;
class Character;
class FollowerLate;
class GameController;

struct BattleFields {
  engine::Ref<Character> _player;
  engine::Ref<Character> _enemy;
  // The finishing timelines by move, indices 0 to 10 (see art/fight_timelines.h).
  std::vector<engine::Ref<engine::PlayableDirector>> _playable;
  engine::Ref<engine::Animator> shake;      // the camera shake; its object holds the fight camera
  engine::Ref<engine::GameObject> _button;  // hidden when the finishing phase starts
  float timeScale = 0.35f;                  // the engine's time scale in slow motion
  engine::Ref<engine::Image> progress;      // the fever bar
  float progressAdd = 0.2f;                 // fever gained per blow on the opponent
  engine::EventList<> _onStart;             // a finishing phase starts
  engine::Ref<engine::GameObject> _StartCamera;
  engine::Ref<engine::GameObject> _TapTap;  // the tap phase, inactive until the opponent falls
};

class Battle : public Singleton<Battle>, public BattleFields {
 public:
  using Fields = BattleFields;

  static constexpr int kTimelineCount = 11;
  static constexpr float kFeverFillSeconds = 0.5f;
  static constexpr float kFeverDrainSeconds = 2.2f;
  static constexpr float kPlainEndingSeconds = 2.0f;

  // Found by look-up, never registered at creation.
  void Awake() override {}
  // Takes the sound manager and the frame, records the nominal time scale and fixed step,
  // empties the fever bar and sets both fighters up, the opponent first.
  void Start() override;
  // Stops its sequences; slow motion left on by a move cut short is switched off.
  void OnDisable() override;
  void OnDestroy() override;

  // ---- The duel ----
  // The versus banner: PLAYING and the start sound.
  void BattleStart();
  void SlowMotion();
  void StopSlowMotion();
  void AddProgress();
  void ClearProgress();
  void SetFever(bool fever);
  [[nodiscard]] bool hasFever() const { return feverProgress; }
  // The scene's duel has started a finishing phase; false without a duel.
  [[nodiscard]] static bool FatalityStarted();
  // A fighter's death, with the side that died.
  void Fatality(CharacterType _character);
  // The tap phase's outcomes.
  void BattleBegin();
  void WithoutFatality();

  // ---- Timeline signals ----
  void SharkHeadScale();
  void HideHead();
  void PLAYERSHORT();
  void ENEMYSHORT();
  // Binds a timeline's streams ("Player", "Enemy", "Hit", "Sleep", and "Item" when given)
  // and plays it.
  void ChangeActor(engine::PlayableDirector* playable, engine::Animator* player,
                   engine::Animator* enemy, engine::GameObject* hit, engine::GameObject* sleep,
                   engine::GameObject* item = nullptr);

  // A failed shark bite: 4 s, then the result. No move starts it; a timeline may.
  engine::Routine CO_SHARKFAIL();

  // Every timeline list entry is set; messages on stderr name what is missing.
  bool CheckDesign() const;

  // ---- State ----
  [[nodiscard]] CharacterType winner() const { return type; }
  [[nodiscard]] bool fatalityStarted() const { return fatalityStarted_; }
  [[nodiscard]] bool isGameEnd() const { return isGameEnd_; }
  [[nodiscard]] float currentProgress() const { return currentProgress_; }
  [[nodiscard]] bool slowMotion() const { return slowMotion_; }
  // The finishing move last started (a MutatedParts kind), or none.
  [[nodiscard]] int lastMove() const { return lastMove_; }
  // Scaled seconds until the finishing phase under way hands over its result (at most 0 once
  // it is due); infinite while no finishing phase runs.
  [[nodiscard]] float SecondsToResult() const;

 private:
  void SetFatality(Character* _character);
  void Prepare();
  void StartMove(MutatedParts kind, Character& winner, Character& loser);
  // The loser drops, the winner plays its win, and the result comes after the plain wait;
  // either fighter may be missing.
  void PlainEnding(Character* winner, Character* loser);
  void Winner();
  // Hands the duel's one result to the winner and the frame; `dropLoser` lets the loser fall.
  void ReportResult(bool dropLoser);
  // The one-shot guard of the result: true for the first caller only.
  bool TakeResult();
  void RestoreTime();
  // The finishing phase's result comes `seconds` of scaled time from now.
  void ExpectResultIn(float seconds);
  // The duel's result: the side of the first recorded death, or the player's own fall when
  // none was recorded.
  [[nodiscard]] bool PlayerLost() const;
  [[nodiscard]] Character* Loser() const;
  [[nodiscard]] Character* WinnerFighter() const;

  // The timeline moves whose sequence only waits for the timeline's length, then the result.
  engine::Routine CO_BEAR();
  engine::Routine CO_KONG();
  engine::Routine CO_KITTYHEAD();
  engine::Routine CO_ZEBRALEG();
  engine::Routine CO_THANOS();
  engine::Routine CO_KANGAROOLEG();
  engine::Routine CO_SPIDERMAN();
  engine::Routine CO_HARLEY();
  engine::Routine WaitThenWinner(MutatedParts kind);
  engine::Routine CO_SHARKHEAD();
  engine::Routine CO_HULK();
  engine::Routine CO_IRONMAN();
  engine::Routine CO_BLACKPANTHER();
  engine::Routine CO_ShortHandAttackFail(engine::Ref<Character> holder);

  CharacterType type = CharacterType::Player;            // the winner's side
  CharacterType _characterType = CharacterType::Player;  // the side that died
  engine::Ref<GameController> _game;
  engine::Ref<AudioManager> _audioManager;
  engine::Ref<FollowerLate> _enemyFollow;
  engine::Ref<FollowerLate> _playerFollow;
  float defaultFixedDeltaTime = 0.0f;
  float defaultTimeScale = 1.0f;
  float currentProgress_ = 0.0f;
  bool feverProgress = false;
  bool fatalityStarted_ = false;
  bool isGameEnd_ = false;
  bool slowMotion_ = false;
  bool started_ = false;
  float resultDue_ = -1.0f;  // the scaled time of the expected result; < 0 before any
  bool deathReported_ = false;
  int lastMove_ = -1;
};

}  // namespace game
