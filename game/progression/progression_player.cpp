/*
 * Places the token on the map's path, walks it one point forward after a win, and plays the attack
 * that leads to the closing transition. Start chooses between standing still and walking by
 * comparing the path's level with its last level. The walk is a chain of tween callbacks: a turn,
 * then Jump, then Arrive. The path object is shared state, and its z marks are updated here as the
 * token moves. NextLevel does nothing while a tween on the token is still running.
 */
#include "game/progression/progression_player.h"

#include <algorithm>

#include "engine/store/store.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "game/body/body_data_controller.h"
#include "game/frame/saved_values.h"
#include "game/progression/parallax_background.h"
#include "game/progression/path.h"

namespace game {
namespace {

using Progression::Path;

constexpr const char* kToIdle = "ToIdle";
constexpr const char* kJump = "Jump";
constexpr const char* kKick = "Kick";
constexpr const char* kPunch = "Punch";

// After the designer's delay the transition closes, when the token and its transition are
// still there (leaving the map first drops it).
engine::Task<> CloseTransitionAfter(engine::Ref<ProgressionPlayer> token, float seconds) {
  co_await engine::Delay(seconds);
  if (ProgressionPlayer* t = token.Get())
    if (CutOut* cut = t->cutout.Get()) cut->DoTransit();
}

}  // namespace

// The inner max keeps the upper bound at 0 for an empty path, since std::clamp needs low <= high.
// With 10 points, 10 becomes 9 and -1 becomes 0.
int ProgressionPlayer::PathClamp(int value) const {
  return std::clamp(value, 0, std::max(pathLength - 1, 0));
}

glm::vec3 ProgressionPlayer::PointAt(int point) const {
  const Path* path = _path.Get();
  if (path == nullptr || path->_splinePos.empty()) return transform().position();
  return path->_splinePos[static_cast<size_t>(PathClamp(point))];
}

// Sets both z marks to the same point. After a win, bottom then stays at the beaten point while
// Arrive moves current one point on. Needs a live _path, so it is called only after Start has
// checked it.
void ProgressionPlayer::StandOn(int point) {
  const glm::vec3 at = PointAt(point);
  transform().SetPosition(at + glm::vec3(0.0f, kStandHeight, 0.0f));
  _path->bottom = at.z;
  _path->current = at.z;
}

// Null once the token is past the last point, so callers must test the result.
BodyDataController* ProgressionPlayer::BossBefore() const {
  const Path* path = _path.Get();
  if (path == nullptr || currentLevel >= pathLength) return nullptr;
  return path->BossAt(currentLevel);
}

void ProgressionPlayer::Trigger(const char* name) {
  if (engine::Animator* a = _animator.Get()) a->SetTrigger(name);
}

// Runs `done` even when there is nothing to turn to, because AfterWin hangs the jump on it and the
// walk would otherwise stop there.
void ProgressionPlayer::TurnTo(engine::Transform& who, const glm::vec3& target,
                               std::function<void()> done) {
  const glm::vec3 dir = target - who.position();
  // Straight above or below is no heading either: the look rotation would not be defined.
  if (dir.x * dir.x + dir.z * dir.z < 1e-8f) {
    if (done) done();
    return;
  }
  engine::Tween turn = engine::DORotateQuaternion(
      who, glm::quatLookAtLH(glm::normalize(dir), glm::vec3(0.0f, 1.0f, 0.0f)), kTurnSeconds);
  if (done) turn.OnComplete(std::move(done));
}

void ProgressionPlayer::FaceAhead() {
  if (Path::IsBossPoint(currentLevel)) {
    BodyDataController* boss = BossBefore();
    if (boss == nullptr) return;
    TurnTo(transform(), boss->transform().position());
    TurnTo(boss->transform(), transform().position());
    return;
  }
  // On the last point the clamp returns the point underfoot, so the direction is vertical and
  // TurnTo leaves the rotation alone.
  TurnTo(transform(), PointAt(currentLevel + 1));
}

void ProgressionPlayer::Start() {
  _animator = gameObject().GetComponentInChildren<engine::Animator>();
  _path = Path::Instance.Get();
  Path* path = _path.Get();
  if (path == nullptr) return;
  currentLevel = path->level;
  nextLevel = path->level + 1;
  lastIndex = path->lastLevel;
  pathLength = path->pointCount();
  // An empty path leaves the saved values and the label untouched.
  if (pathLength == 0) return;

  const int won = path->level;
  // With level 4 and lastLevel 3 the token walks from point 4 to 5, then 4 and 5 are saved and the
  // label reads "LEVEL 6". With both at 4 it starts on point 5.
  if (won == path->lastLevel) {
    Revisit();
  } else {
    AfterWin();
  }
  // Written once, before any tween ends: the next visit is a revisit, and "level" keeps the
  // value the map read (the next level to play), so a crash mid-walk loses nothing.
  engine::KeyValueStore& store = engine::Store();
  store.SetInt(saved::kLastLevel, won);
  store.SetInt(saved::kLevel, currentLevel);
  if (engine::Text* label = nextLevelLabel.Get())
    label->text = "LEVEL " + std::to_string(currentLevel + 1);
}

void ProgressionPlayer::Revisit() {
  currentLevel = _path->level + 1;
  StandOn(currentLevel);
  Trigger(kToIdle);
  FaceAhead();
  _path->current = PointAt(currentLevel).z;
}

void ProgressionPlayer::AfterWin() {
  const int won = _path->level;
  StandOn(won);
  // The boss beaten on that point shows its colours again.
  if (BodyDataController* beaten = _path->BossAt(won); beaten != nullptr && won < pathLength)
    beaten->DefaultMaterial();
  currentLevel = won + 1;
  // The callback holds a Ref and not `this`, since the token may be gone when the turn ends.
  TurnTo(transform(), PointAt(currentLevel), [self = engine::Ref<ProgressionPlayer>(this)] {
    if (ProgressionPlayer* t = self.Get()) t->Jump();
  });
}

void ProgressionPlayer::Jump() {
  Trigger(kJump);
  engine::DOMove(transform(), PointAt(currentLevel) + glm::vec3(0.0f, kStandHeight, 0.0f),
                 kJumpSeconds)
      .SetEase(engine::Ease::InCubic)
      .OnComplete([self = engine::Ref<ProgressionPlayer>(this)] {
        if (ProgressionPlayer* t = self.Get()) t->Arrive();
      });
}

void ProgressionPlayer::Arrive() {
  FaceAhead();
  // The segment just walked takes the walked look; a point past the path has none.
  const int walked = currentLevel - 1;
  if (walked >= 0 && walked < pathLength)
    if (engine::SpriteShapeController* shape = _path->shapeController.Get())
      shape->spline.SetSpriteIndex(walked, Path::kWalkedVariant);
  _path->current = PointAt(currentLevel).z;
}

bool ProgressionPlayer::walking() const {
  // The turns and the jump all tween this transform, so each counts as walking; a boss turning
  // does not.
  return engine::Tweens::IsTweening(&transform());
}

void ProgressionPlayer::NextLevel() {
  if (walking() || isClicked) return;
  // Set before the routine starts, so a second tap cannot start another attack.
  isClicked = true;
  if (ParallaxBackground* scroller = ParallaxBackground::Instance.Get()) scroller->toBot = true;
  StartRoutine(Attack());
}

engine::Routine ProgressionPlayer::Attack() {
  // Waits until the scroller clears toBot, which NextLevel raised before starting this routine.
  // Without a scroller the wait ends at once.
  co_yield engine::WaitWhile{[] {
    const ParallaxBackground* scroller = ParallaxBackground::Instance.Get();
    return scroller != nullptr && scroller->toBot;
  }};
  Trigger(engine::Random::Range(0, 2) == 1 ? kKick : kPunch);
  const bool loud = engine::Random::Range(0, 2) == 1;
  if (Path::IsBossPoint(currentLevel))
    if (BodyDataController* boss = BossBefore())
      if (engine::Animator* animator = boss->GetAnimator())
        animator->Play(loud ? "Roar2" : "Roar1");
  // Started without being awaited, so the routine ends here while the delay runs on.
  CloseTransitionAfter(this, kTransitDelaySeconds).Forget();
}

}  // namespace game
