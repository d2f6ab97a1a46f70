/*
 * Runs a duel from its start to one reported result. The first fall is recorded; if the player
 * fell, the opponent's finishing move starts at once, otherwise the ending waits for a further
 * call. A move is then picked from the winner's list and played by a timeline, a routine or both,
 * and a one-shot flag lets a single ending report. Two fields must stay opposite during an ending:
 * `_characterType` is the side that fell, `type` the side that won. The fever gauge and slow
 * motion run beside this, each with its own state.
 */
#include "game/fight/battle.h"

#include <algorithm>
#include <iostream>
#include <limits>
#include <string>

#include "engine/camera/virtual_camera.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "game/fight/character.h"
#include "game/fight/follower_late.h"
#include "game/fight/time_line_setter.h"
#include "game/frame/audio_manager.h"
#include "game/frame/game_controller.h"
#include "game/frame/wait_extension.h"
#include "game/presentation/canvas_controller.h"

namespace game {
namespace {

// The timeline of each finishing move and how long the move waits before the result; -1 for
// the moves played by code.
struct MoveEntry {
  MutatedParts kind;
  int timeline;
  float wait;
};
// StartMove announces the result from `wait`, but some routines keep their own delays, so the two
// must agree: HULK 1.3 + 2.0 = 3.3, IRONMAN 2.2 + 2.0 = 4.2, BLACKPANTHER 1.5 + 2.0 = 3.5. Change
// one and SecondsToResult no longer matches the moment the result comes.
constexpr MoveEntry kMoves[] = {
    {MutatedParts::BEAR, 0, 5.0f},          {MutatedParts::HULK, 1, 3.3f},
    {MutatedParts::KONG, 2, 6.0f},          {MutatedParts::KITTY, 3, 4.0f},
    {MutatedParts::SHARK, 4, 4.0f},         {MutatedParts::ZEBRA, 5, 4.0f},
    {MutatedParts::THANOS, 6, 5.0f},        {MutatedParts::KANGAROO, 7, 4.0f},
    {MutatedParts::SPIDERMAN, 8, 6.0f},     {MutatedParts::HARLEY, 9, 6.0f},
    {MutatedParts::MARVEL, 10, 4.0f},       {MutatedParts::IRONMAN, -1, 4.2f},
    {MutatedParts::BLACKPANTHER, -1, 3.5f},
};

// Null for a kind without an entry, which StartMove turns into a plain ending.
const MoveEntry* FindMove(MutatedParts kind) {
  for (const MoveEntry& m : kMoves)
    if (m.kind == kind) return &m;
  return nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

// ---- Lifecycle -------------------------------------------------------------------------------

void Battle::Start() {
  _audioManager = AudioManager::Instance();
  _game = GameController::Instance();
  // These are the values StopSlowMotion goes back to, so they have to be read at normal speed.
  defaultFixedDeltaTime = engine::Time::fixedDeltaTime();
  defaultTimeScale = engine::Time::timeScale();
  started_ = true;
  if (engine::Image* bar = progress.Get()) bar->SetFillAmount(0.0f);
  if (Character* enemy = _enemy.Get()) enemy->StartSetup();
  if (Character* player = _player.Get()) player->StartSetup();
}

void Battle::OnDisable() {
  RestoreTime();
}

void Battle::OnDestroy() {
  RestoreTime();
  engine::Tweens::Kill(this);
}

void Battle::RestoreTime() {
  // The time scale belongs to the whole engine: a move cut short must not leave it slowed.
  if (slowMotion_) StopSlowMotion();
}

// ---- The duel --------------------------------------------------------------------------------

void Battle::BattleStart() {
  // Set before the checks below, because Fatality does nothing unless the game is being played.
  GameController::state = GameState::PLAYING;
  if (AudioManager* audio = _audioManager.Get()) audio->Play("Start");
  // A duel with a fighter missing cannot be fought: the missing side counts as fallen, so the
  // duel still ends and reports its result.
  if (_player.Get() == nullptr) {
    Fatality(CharacterType::Player);
  } else if (_enemy.Get() == nullptr) {
    Fatality(CharacterType::Enemy);
  }
}

void Battle::SlowMotion() {
  if (!started_) {
    defaultFixedDeltaTime = engine::Time::fixedDeltaTime();
    defaultTimeScale = engine::Time::timeScale();
    started_ = true;
  }
  engine::Time::SetTimeScale(timeScale);
  // The physics step shrinks with the time scale, so slowed motion stays smooth: a default step of
  // 0.02 at a scale of 0.5 becomes 0.01. The scale has to be set first, since it is read back
  // here.
  engine::Time::SetFixedDeltaTime(defaultFixedDeltaTime * engine::Time::timeScale());
  slowMotion_ = true;
}

void Battle::StopSlowMotion() {
  // Without captured defaults there is nothing to restore.
  if (!started_) return;
  engine::Time::SetTimeScale(defaultTimeScale);
  engine::Time::SetFixedDeltaTime(defaultFixedDeltaTime * engine::Time::timeScale());
  slowMotion_ = false;
}

void Battle::AddProgress() {
  if (feverProgress) return;
  // The total grows at once while the image follows by tween, and it may pass 1: blows of 0.4 give
  // 0.4, 0.8, 1.2, and the first tween to complete after the third blow starts the combo.
  currentProgress_ += progressAdd;
  // The tween outlives this call, so it holds references that are checked again at each use.
  engine::Ref<engine::Image> bar = progress;
  engine::Ref<Battle> self(this);
  engine::Tweens::To([bar] { return bar ? bar->fillAmount() : 0.0f; },
                     [bar](float v) {
                       if (engine::Image* image = bar.Get()) image->SetFillAmount(v);
                     },
                     currentProgress_, kFeverFillSeconds)
      .SetTarget(this, &gameObject())
      .OnComplete([self, bar] {
        Battle* me = self.Get();
        // Every blow's tween completes: only the first to find the gauge full starts a combo.
        if (me == nullptr || me->feverProgress || GameController::isGameOver() ||
            me->currentProgress_ < 1.0f)
          return;
        // Raised before the combo starts, so blows from here on return early from AddProgress and
        // other completing tweens stop at the check above.
        me->feverProgress = true;
        if (Character* player = me->_player.Get()) player->Combo();
        if (engine::Image* image = bar.Get()) {
          // Fill tweens still running would pull the gauge against the drain. The drain shares
          // their target, so the kill has to come before it is created.
          engine::Tweens::Kill(me);
          engine::Tweens::To([image] { return image->fillAmount(); },
                             [image](float v) { image->SetFillAmount(v); }, 0.0f,
                             kFeverDrainSeconds)
              .SetTarget(me, &me->gameObject());
        }
      });
}

void Battle::ClearProgress() {
  // Only the total is reset; the image keeps its fill until the next blow's tween moves it. During
  // a fever the total stays, and SetFever(false) clears it.
  if (!feverProgress) currentProgress_ = 0.0f;
}

void Battle::SetFever(bool fever) {
  // Raising the fever is left to the full gauge in AddProgress; this call only ends one.
  if (fever) return;
  currentProgress_ = 0.0f;
  feverProgress = false;
}

bool Battle::FatalityStarted() {
  const Battle* battle = Instance();
  return battle != nullptr && battle->fatalityStarted_;
}

void Battle::Fatality(CharacterType _character) {
  if (!GameController::isPlaying()) return;
  // One death per duel: a blow that lands after the first fall starts no second ending.
  if (deathReported_) return;
  deathReported_ = true;
  // Stored together with deathReported_, because PlayerLost trusts this side as soon as that flag
  // is up.
  _characterType = _character;
  if (AudioManager* audio = _audioManager.Get()) audio->Play("Fatality");
  if (CanvasController* canvas = CanvasController::Instance()) canvas->Fatality();
  if (_character == CharacterType::Enemy) {
    // The ending pauses here until BattleBegin or WithoutFatality is called; both take the prompt
    // away again.
    SetActive(_TapTap, true);
    return;
  }
  // The player fell: the controls go with the player, before the opponent's finishing move.
  SetActive(_button, false);
  // Must precede SetFatality, which finds the loser through `type`.
  type = CharacterType::Enemy;
  SetFatality(_enemy.Get());
}

void Battle::BattleBegin() {
  SetActive(_TapTap, false);
  SetActive(_button, false);
  GameController::state = GameState::GAMEOVER;
  if (_characterType == CharacterType::Enemy) {
    type = CharacterType::Player;
    SetFatality(_player.Get());
  } else {
    type = CharacterType::Enemy;
    SetFatality(_enemy.Get());
  }
}

void Battle::WithoutFatality() {
  // This path bypasses SetFatality, so it raises the flag and the start event itself, then plays
  // the plain ending even if the winner has finishing moves.
  fatalityStarted_ = true;
  _onStart.Invoke();
  SetActive(_TapTap, false);
  SetActive(_button, false);
  GameController::state = GameState::GAMEOVER;
  const bool opponentFell = _characterType == CharacterType::Enemy;
  // WinnerFighter and Loser both read `type`, so it is settled before they are called.
  type = opponentFell ? CharacterType::Player : CharacterType::Enemy;
  PlainEnding(WinnerFighter(), Loser());
}

bool Battle::PlayerLost() const {
  // The first fall decides the duel: the player may still be struck down by a blow already on
  // its way after the opponent fell, and that must not turn the player's win into a loss.
  if (deathReported_) return _characterType != CharacterType::Enemy;
  // No fall has been reported, as may be the case when the short-hand sequence ends the duel, so
  // the player's own flag decides. A missing player counts as not having lost.
  const Character* player = _player.Get();
  return player != nullptr && player->isLose;
}

Character* Battle::Loser() const {
  // `type` names the winning side, so the loser is the other fighter.
  return type == CharacterType::Enemy ? _player.Get() : _enemy.Get();
}

Character* Battle::WinnerFighter() const {
  return type == CharacterType::Enemy ? _enemy.Get() : _player.Get();
}

bool Battle::TakeResult() {
  // A true answer uses up the duel's only result, so ask only when ready to report at once.
  if (isGameEnd_) return false;
  isGameEnd_ = true;
  return true;
}

void Battle::Winner() {
  if (TakeResult()) ReportResult(true);
}

void Battle::ReportResult(bool dropLoser) {
  // The sides come from PlayerLost rather than from `type`, because the short-hand sequence can
  // get here without an ending having set `type`.
  const bool lost = PlayerLost();
  Character* winner = lost ? _enemy.Get() : _player.Get();
  Character* loser = lost ? _player.Get() : _enemy.Get();
  if (winner != nullptr) winner->Win();
  if (dropLoser && loser != nullptr) loser->RagdollState();
  GameController* game = _game.Get();
  // Without a controller the fighters still take their final states, but no result is reported.
  if (game == nullptr) return;
  if (lost) {
    game->Lose();
  } else {
    game->Win();
  }
}

void Battle::ExpectResultIn(float seconds) {
  resultDue_ = engine::Time::time() + seconds;
}

float Battle::SecondsToResult() const {
  // A negative due time means no ending has been announced. Otherwise the rest is counted down and
  // held at zero: due at 12, it is 1.5 at time 10.5 and 0 at 13.
  if (resultDue_ < 0.0f) return std::numeric_limits<float>::infinity();
  return std::max(0.0f, resultDue_ - engine::Time::time());
}

// ---- Finishing moves -------------------------------------------------------------------------

void Battle::SetFatality(Character* _character) {
  fatalityStarted_ = true;
  _onStart.Invoke();
  Character* winner = _character;
  Character* loser = Loser();
  if (winner == nullptr || loser == nullptr) {
    // No move can play without both fighters, but the result must still come.
    PlainEnding(winner, loser);
    return;
  }
  if (winner->hasWeapon && type == CharacterType::Player) {
    if (Character* player = _player.Get()) player->HideWeapon();
  }
  const std::vector<MutatedParts> list = winner->GetFatalities();
  if (list.empty()) {
    PlainEnding(winner, loser);
    return;
  }
  // A single move is taken without a random draw.
  const size_t pick =
      list.size() == 1
          ? 0
          : static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
  StartMove(list[pick], *winner, *loser);
}

void Battle::PlainEnding(Character* winner, Character* loser) {
  // Either fighter may be null here. Win and RagdollState run now and again from ReportResult
  // after the wait, so both have to bear a second call.
  ExpectResultIn(kPlainEndingSeconds);
  if (loser != nullptr) loser->RagdollState();
  if (winner != nullptr) winner->Win();
  WaitExtension::Wait(this, kPlainEndingSeconds, [self = engine::Ref<Battle>(this)] {
    if (Battle* me = self.Get()) me->Winner();
  });
}

void Battle::Prepare() {
  if (Character* loser = Loser()) loser->Prepare();
}

void Battle::StartMove(MutatedParts kind, Character& winner, Character& loser) {
  const MoveEntry* move = FindMove(kind);
  if (move == nullptr) {
    PlainEnding(&winner, &loser);
    return;
  }
  lastMove_ = static_cast<int>(kind);
  ExpectResultIn(move->wait);
  // The two moves played by code leave before Prepare and the timeline lookup, as their timeline
  // of -1 names no director.
  if (kind == MutatedParts::IRONMAN) {
    StartRoutine(CO_IRONMAN());
    return;
  }
  if (kind == MutatedParts::BLACKPANTHER) {
    StartRoutine(CO_BLACKPANTHER());
    return;
  }
  Prepare();
  engine::PlayableDirector* director = nullptr;
  // A number past the end of the list leaves the director null. ChangeActor then plays nothing,
  // but the move's routine still runs and brings the result.
  if (static_cast<size_t>(move->timeline) < _playable.size())
    director = _playable[static_cast<size_t>(move->timeline)].Get();
  ChangeActor(director, winner.GetAnimator(), loser.GetAnimator(), loser.GetHitParticle(),
              loser.GetSleepParticle());
  switch (kind) {
    case MutatedParts::HULK:
      // The loser's hips are tied to the winner's hand and stored under the loser's side. This has
      // to happen before the routine starts, because CO_HULK picks the follower up from the same
      // field.
      if (FollowerLate* hips = loser.GetHipsFollower()) {
        hips->Set(winner.GetHandFollow());
        (type == CharacterType::Player ? _enemyFollow : _playerFollow) = hips;
      }
      StartRoutine(CO_HULK());
      break;
    case MutatedParts::SHARK:
      StartRoutine(CO_SHARKHEAD());
      break;
    case MutatedParts::MARVEL:
      WaitExtension::Wait(this, move->wait, [self = engine::Ref<Battle>(this)] {
        if (Battle* me = self.Get()) me->Winner();
      });
      break;
    case MutatedParts::BEAR:
      StartRoutine(CO_BEAR());
      break;
    case MutatedParts::KONG:
      StartRoutine(CO_KONG());
      break;
    case MutatedParts::KITTY:
      StartRoutine(CO_KITTYHEAD());
      break;
    case MutatedParts::ZEBRA:
      StartRoutine(CO_ZEBRALEG());
      break;
    case MutatedParts::THANOS:
      StartRoutine(CO_THANOS());
      break;
    case MutatedParts::KANGAROO:
      StartRoutine(CO_KANGAROOLEG());
      break;
    case MutatedParts::SPIDERMAN:
      StartRoutine(CO_SPIDERMAN());
      break;
    case MutatedParts::HARLEY:
      StartRoutine(CO_HARLEY());
      break;
    default:
      break;
  }
}

void Battle::ChangeActor(engine::PlayableDirector* playable, engine::Animator* player,
                         engine::Animator* enemy, engine::GameObject* hit,
                         engine::GameObject* sleep, engine::GameObject* item) {
  if (playable == nullptr || playable->playableAsset == nullptr) return;
  // Streams are bound before Play so that the timeline acts on this duel's fighters from its
  // start.
  BindFightStreams(*playable, player, enemy, hit, sleep);
  if (item != nullptr) {
    for (const engine::TimelineOutput& output : playable->playableAsset->outputs())
      if (output.streamName == "Item") playable->SetGenericBinding(output.streamName, item);
  }
  playable->Play();
}

engine::Routine Battle::WaitThenWinner(MutatedParts kind) {
  const MoveEntry* move = FindMove(kind);
  // Reads the same table entry that StartMove announced, so the announced time and the actual wait
  // cannot drift apart.
  co_yield engine::WaitSeconds{move != nullptr ? move->wait : kPlainEndingSeconds};
  Winner();
}

engine::Routine Battle::CO_BEAR() {
  return WaitThenWinner(MutatedParts::BEAR);
}

engine::Routine Battle::CO_KONG() {
  return WaitThenWinner(MutatedParts::KONG);
}

engine::Routine Battle::CO_KITTYHEAD() {
  return WaitThenWinner(MutatedParts::KITTY);
}

engine::Routine Battle::CO_ZEBRALEG() {
  return WaitThenWinner(MutatedParts::ZEBRA);
}

engine::Routine Battle::CO_THANOS() {
  return WaitThenWinner(MutatedParts::THANOS);
}

engine::Routine Battle::CO_KANGAROOLEG() {
  return WaitThenWinner(MutatedParts::KANGAROO);
}

engine::Routine Battle::CO_SPIDERMAN() {
  return WaitThenWinner(MutatedParts::SPIDERMAN);
}

engine::Routine Battle::CO_HARLEY() {
  return WaitThenWinner(MutatedParts::HARLEY);
}

engine::Routine Battle::CO_SHARKFAIL() {
  co_yield engine::WaitSeconds{4.0f};
  Winner();
}

engine::Routine Battle::CO_SHARKHEAD() {
  co_yield engine::WaitSeconds{4.0f};
  Winner();
  // The result goes out at 4 seconds, as the table says. The routine runs on for one more second
  // and only then stops the loser's animator.
  co_yield engine::WaitSeconds{1.0f};
  if (Character* loser = Loser()) {
    if (engine::Animator* animator = loser->GetAnimator()) animator->SetEnabled(false);
  }
}

engine::Routine Battle::CO_HULK() {
  // The loser goes limp first and is then carried by the follower that StartMove prepared; without
  // one, the rest of the move still plays.
  if (Character* loser = Loser()) loser->RagdollState();
  FollowerLate* carried = (type == CharacterType::Player ? _enemyFollow : _playerFollow).Get();
  if (carried != nullptr) carried->Follow();
  co_yield engine::WaitSeconds{1.3f};
  // Looked up afresh, since the fighter may have gone during the wait.
  if (Character* loser = Loser()) {
    if (engine::Animator* animator = loser->GetAnimator()) animator->SetEnabled(false);
  }
  if (engine::Animator* camera = shake.Get()) {
    // The animator goes off before the noise gains are zeroed, so that it cannot write them again.
    camera->SetEnabled(false);
    if (auto* rig = camera->gameObject().GetComponent<engine::VirtualCamera>()) {
      rig->noise.amplitudeGain = 0.0f;
      rig->noise.frequencyGain = 0.0f;
    }
  }
  // Ends the carrying. Only the loser's side was set for this move, but switching off both spares
  // a test of `type`.
  if (FollowerLate* f = _enemyFollow.Get()) f->SetEnabled(false);
  if (FollowerLate* f = _playerFollow.Get()) f->SetEnabled(false);
  co_yield engine::WaitSeconds{2.0f};
  Winner();
}

engine::Routine Battle::CO_IRONMAN() {
  SetActive(_StartCamera, true);
  if (Character* winner = WinnerFighter()) winner->IronManLaser();
  co_yield engine::WaitSeconds{2.2f};
  // The hit falls 2.2 seconds after the laser starts, and the result follows 2 seconds later.
  if (Character* loser = Loser()) loser->KnockedDown();
  co_yield engine::WaitSeconds{2.0f};
  Winner();
}

engine::Routine Battle::CO_BLACKPANTHER() {
  SetActive(_StartCamera, true);
  if (Character* winner = WinnerFighter()) winner->BlackPanther();
  co_yield engine::WaitSeconds{1.5f};
  if (Character* loser = Loser()) loser->KnockedDown();
  if (engine::Animator* camera = shake.Get()) camera->Play("Shake");
  co_yield engine::WaitSeconds{2.0f};
  Winner();
}

// ---- Timeline signals ------------------------------------------------------------------------

void Battle::SharkHeadScale() {
  // Timeline signals find their fighter through `type`, so they reach the right one only after an
  // ending has set it.
  if (Character* winner = WinnerFighter()) winner->SharkHead();
}

void Battle::HideHead() {
  if (Character* loser = Loser()) loser->HeadHide();
}

void Battle::PLAYERSHORT() {
  // The side in the method's name is the one whose attack falls short; the opposite fighter is
  // passed as the holder.
  StartRoutine(CO_ShortHandAttackFail(_enemy));
}

void Battle::ENEMYSHORT() {
  StartRoutine(CO_ShortHandAttackFail(_player));
}

engine::Routine Battle::CO_ShortHandAttackFail(engine::Ref<Character> holder) {
  // The other fighter is derived from the holder, so a caller names one side only.
  const bool playerHolds = holder.Get() != nullptr && holder.Get() == _player.Get();
  const engine::Ref<Character> other = playerHolds ? _enemy : _player;
  if (holder.Get() == nullptr || other.Get() == nullptr) co_return;
  holder->HoldWithHand();
  other->ShortHand();
  co_yield engine::WaitSeconds{2.0f};
  // Either fighter may have gone during the wait. Leaving here reports nothing and keeps the
  // result free for another ending.
  if (holder.Get() == nullptr || other.Get() == nullptr) co_return;
  holder->Attack();
  other->Hit(0.6f, 100.0f, BodyType::HEAD);
  co_yield engine::WaitSeconds{2.0f};
  // The sequence reports on its own, but through the same one-shot guard as Winner: whichever
  // ending comes first is the one the frame hears.
  if (_player.Get() == nullptr || _enemy.Get() == nullptr || !TakeResult()) co_return;
  // TakeResult is tested last above, so a missing fighter does not use up the result. Passing
  // false leaves out the loser's RagdollState.
  ReportResult(false);
}

// ---- Design ----------------------------------------------------------------------------------

bool Battle::CheckDesign() const {
  // Problems are gathered instead of stopping at the first, so one run names every gap: a list
  // that is too short and has an empty entry gives two messages.
  bool ok = true;
  if (_playable.size() < static_cast<size_t>(kTimelineCount)) {
    std::cerr << "fight scene: Battle._playable holds " << _playable.size() << " timelines, needs "
              << kTimelineCount << "\n";
    ok = false;
  }
  for (size_t i = 0; i < _playable.size(); ++i) {
    const engine::PlayableDirector* director = _playable[i].Get();
    if (director == nullptr || director->playableAsset == nullptr) {
      std::cerr << "fight scene: Battle._playable[" << i << "] has no timeline\n";
      ok = false;
    }
  }
  return ok;
}

}  // namespace game
