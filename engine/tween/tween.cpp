/*
 * Implements the tween handles and the factory functions on top of records owned by the
 * TweenManager. A handle carries only an id, so each call looks its record up again, and calls on
 * an ended tween fall through harmlessly to a default result. Factories allocate a record, then
 * fill in accessors, target and motion; the chained setters adjust that record, several of them
 * only before it starts. Ending, rewinding and restarting are passed on to the manager. Awaiting
 * works through a small state object shared between the record and the waiting coroutine.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "engine/core/object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_record.h"
#include "engine/tween/tween_values.h"

namespace engine {

using tween_detail::AwaitState;
using tween_detail::FromMode;
using tween_detail::Kind;
using tween_detail::kNoParent;
using tween_detail::Motion;
using tween_detail::Record;
using tween_detail::SharedCallback;

namespace {

// Null both when there is no manager and when the id no longer names a live record. Callers test
// this one result for either case.
Record* Resolve(TweenId id) {
  TweenManager* manager = TweenManager::TryCurrent();
  return manager ? manager->Find(id) : nullptr;
}

// An empty callback becomes a null pointer, so passing one to OnStart, OnKill and the like clears
// what was set. Shared ownership keeps a callback alive for whoever holds a copy, even if the
// record's slot is replaced.
SharedCallback Share(TweenCallback callback) {
  if (!callback) return nullptr;
  return std::make_shared<const TweenCallback>(std::move(callback));
}

template <class T>
TweenId Make(Kind kind, TweenGetter<T> get, TweenSetter<T> set, const T& endValue, float duration,
             const tween_detail::HeldSetter* held = nullptr) {
  // Without both accessors nothing is allocated and the null handle comes back, on which later
  // chained calls do nothing.
  if (!get || !set) return {};
  TweenManager& manager = TweenManager::Current();
  const TweenId id = manager.Allocate(kind, duration);
  // Dereferenced without a test, relying on the id having just been allocated.
  Record& r = *manager.Find(id);
  r.get = std::move(get);
  r.set = std::move(set);
  r.target = tween_detail::Store(endValue);
  if (held != nullptr) {
    r.heldRun = held->run;
    // A raw byte copy that runs no constructors. The source must hold at least sizeof r.heldBytes
    // bytes, and its contents must stay valid when copied this way.
    std::memcpy(r.heldBytes, held->bytes, sizeof r.heldBytes);
  }
  return id;
}

// From(value) for the tween's own value type only.
void JumpFrom(TweenId id, Kind kind, const glm::vec4& value) {
  Record* r = Resolve(id);
  // A value of another type is ignored: From(1.0f) on a Vec3 tween changes nothing. So is a call
  // on a punch, a shake or a started tween.
  if (r == nullptr || r->started || r->kind != kind || r->motion != Motion::Lerp) return;
  r->start = value;
  r->from = FromMode::Value;
  // Comes after start is stored, so the property jumps at once and does not wait for the delay to
  // run out.
  tween_detail::WriteStart(*r);
}

// Both parameters are taken by value because a coroutine keeps them in its frame while suspended;
// references could dangle by the time it resumes.
Task<> WaitFor(std::shared_ptr<AwaitState> state, CancellationToken ct) {
  // A state that is already done skips the wait, and the cancellation token is then not consulted.
  if (!state->done) {
    // A named awaiter: g++ 12 destroys a capturing lambda twice when it is a temporary inside
    // the co_await expression itself.
    WaitUntilTask wait([state] { return state->done; }, FrameStage::Animation, std::move(ct));
    co_await wait;
  }
  // Checked after the wait, since canceled is settled only once the tween has ended.
  if (state->canceled) throw OperationCanceled();
}

}  // namespace

// ---- TweenHandle ---------------------------------------------------------------------------

template <class Self>
Self& TweenHandle<Self>::SetDelay(float seconds) {
  Record* r = Resolve(id_);
  // A placed tween keeps the delay it had when placed, so set it before adding the tween to a
  // sequence. NaN and infinity leave the old delay in place, while a negative number becomes 0.
  if (r != nullptr && !r->started && r->parent == kNoParent && std::isfinite(seconds)) {
    r->delay = std::max(0.0f, seconds);
    r->delayLeft = r->delay;
  }
  return self();
}

template <class Self>
Self& TweenHandle<Self>::SetLoops(int count, LoopType type) {
  Record* r = Resolve(id_);
  if (r != nullptr && r->parent == kNoParent) {
    // Negative counts mean endless and are stored as -1; 0 is raised to 1. So -5 becomes -1 and 3
    // stays 3.
    r->loops = count < 0 ? -1 : std::max(1, count);
    r->loopType = type;
  }
  return self();
}

template <class Self>
Self& TweenHandle<Self>::SetUpdate(bool ignoreTimeScale) {
  if (Record* r = Resolve(id_)) r->unscaled = ignoreTimeScale;
  return self();
}

template <class Self>
Self& TweenHandle<Self>::SetTarget(const void* key, const Object* guard) {
  if (Record* r = Resolve(id_)) {
    r->key = key;
    // Stores the guard's id and not its pointer, so the record never holds a dangling Object. A
    // null guard removes an earlier one.
    r->guard = guard != nullptr ? guard->id() : ObjectId{};
  }
  return self();
}

template <class Self>
Self& TweenHandle<Self>::OnStart(TweenCallback callback) {
  // Replaces the earlier callback; a tween holds one per event.
  if (Record* r = Resolve(id_)) r->More().onStart = Share(std::move(callback));
  return self();
}

template <class Self>
Self& TweenHandle<Self>::OnUpdate(TweenCallback callback) {
  if (Record* r = Resolve(id_)) r->More().onUpdate = Share(std::move(callback));
  return self();
}

template <class Self>
Self& TweenHandle<Self>::OnComplete(TweenCallback callback) {
  if (Record* r = Resolve(id_)) r->More().onComplete = Share(std::move(callback));
  return self();
}

template <class Self>
Self& TweenHandle<Self>::OnKill(TweenCallback callback) {
  if (Record* r = Resolve(id_)) r->More().onKill = Share(std::move(callback));
  return self();
}

template <class Self>
void TweenHandle<Self>::Kill(bool complete) const {
  if (TweenManager* m = TweenManager::TryCurrent()) m->KillTween(id_, complete);
}

template <class Self>
void TweenHandle<Self>::Complete() const {
  if (TweenManager* m = TweenManager::TryCurrent()) m->CompleteTween(id_);
}

template <class Self>
void TweenHandle<Self>::Rewind() const {
  if (TweenManager* m = TweenManager::TryCurrent()) m->RewindTween(id_);
}

template <class Self>
Self& TweenHandle<Self>::Pause() {
  if (Record* r = Resolve(id_)) r->paused = true;
  return self();
}

template <class Self>
Self& TweenHandle<Self>::Play() {
  if (Record* r = Resolve(id_)) r->paused = false;
  return self();
}

template <class Self>
Self& TweenHandle<Self>::Restart() {
  if (TweenManager* m = TweenManager::TryCurrent()) m->RestartTween(id_);
  return self();
}

template <class Self>
bool TweenHandle<Self>::IsActive() const {
  return Resolve(id_) != nullptr;
}

template <class Self>
bool TweenHandle<Self>::IsPlaying() const {
  const Record* r = Resolve(id_);
  // Looks only at the pause flag, so a tween still waiting out its delay counts as playing.
  return r != nullptr && !r->paused;
}

template <class Self>
float TweenHandle<Self>::Elapsed(bool includeLoops) const {
  const Record* r = Resolve(id_);
  if (r == nullptr) return 0.0f;
  // With a 2 s duration, loopIndex 1 and loopTime 0.5, the total is 2.5.
  return includeLoops ? static_cast<float>(r->loopIndex) * r->duration + r->loopTime : r->loopTime;
}

template <class Self>
float TweenHandle<Self>::Duration(bool includeLoops) const {
  const Record* r = Resolve(id_);
  if (r == nullptr) return 0.0f;
  if (!includeLoops) return r->duration;
  // Endless loops have no finite total. Otherwise 3 loops of 2 s give 6; the delay is not added.
  if (r->loops < 0) return std::numeric_limits<float>::infinity();
  return r->duration * static_cast<float>(r->loops);
}

template <class Self>
Task<> TweenHandle<Self>::AwaitCompletion(CancellationToken ct) const {
  auto state = std::make_shared<AwaitState>();
  TweenManager* manager = TweenManager::TryCurrent();
  if (Record* r = manager ? manager->Find(id_) : nullptr) {
    // The record and the coroutine share the state, so it outlives the record when the tween ends.
    r->More().awaiters.push_back(state);
  } else {
    state->done = true;
    // For a tween that is already gone, the manager tells completion from a kill; a kill makes the
    // await throw OperationCanceled. With no manager the await simply finishes.
    state->canceled = manager != nullptr && !manager->EndedByCompletion(id_);
  }
  return WaitFor(std::move(state), std::move(ct));
}

// The member templates are defined only here, so a new handle type needs its own instantiation
// line to link.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

// ---- Tween ---------------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
  if (Record* r = Resolve(id_)) {
    r->ease = ease;
    // An earlier curve stays stored but is no longer used.
    r->useCurve = false;
  }
  return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
  if (Record* r = Resolve(id_)) {
    // The curve is copied, so the caller's object may go away while the tween runs.
    r->More().curve = std::make_unique<AnimationCurve>(curve);
    r->useCurve = true;
  }
  return *this;
}

Tween& Tween::From() {
  Record* r = Resolve(id_);
  if (r == nullptr || r->started || r->motion != Motion::Lerp || r->kind == Kind::Sequence)
    return *this;
  // Read before WriteStart below, because this value becomes the end and writing the start
  // overwrites it.
  const glm::vec4 current = tween_detail::ReadValue(*r);
  // With the property at 10 and a target of 3, a plain From runs from 3 to 10 and a relative one
  // from 13 to 10. The flag is read here, so SetRelative must come before From.
  if (!r->relative) {
    r->start = r->target;
  } else if (r->kind == Kind::Quat) {
    // Rotations combine by multiplication; adding the components would not give a rotation.
    r->start = tween_detail::Store(tween_detail::Load<glm::quat>(current) *
                                   tween_detail::Load<glm::quat>(r->target));
  } else {
    r->start = current + r->target;
  }
  r->end = current;
  r->from = FromMode::Current;
  tween_detail::WriteStart(*r);
  return *this;
}

Tween& Tween::From(float value) {
  JumpFrom(id_, Kind::Float, tween_detail::Store(value));
  return *this;
}
Tween& Tween::From(const glm::vec2& value) {
  JumpFrom(id_, Kind::Vec2, tween_detail::Store(value));
  return *this;
}
Tween& Tween::From(const glm::vec3& value) {
  JumpFrom(id_, Kind::Vec3, tween_detail::Store(value));
  return *this;
}
Tween& Tween::From(const glm::vec4& value) {
  JumpFrom(id_, Kind::Vec4, tween_detail::Store(value));
  return *this;
}
Tween& Tween::From(const glm::quat& value) {
  JumpFrom(id_, Kind::Quat, tween_detail::Store(value));
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  Record* r = Resolve(id_);
  if (r != nullptr && !r->started) r->relative = relative;
  return *this;
}

// ---- Tweens --------------------------------------------------------------------------------

Tween Tweens::To(TweenGetter<float> get, TweenSetter<float> set, float endValue, float duration) {
  return Tween(Make(Kind::Float, std::move(get), std::move(set), endValue, duration));
}

Tween Tweens::ToHeld(TweenGetter<float> get, TweenSetter<float> set,
                     const tween_detail::HeldSetter& held, float endValue, float duration) {
  return Tween(Make(Kind::Float, std::move(get), std::move(set), endValue, duration, &held));
}

Tween Tweens::To(float* value, float endValue, float duration) {
  if (value == nullptr) return {};
  TweenManager& manager = TweenManager::Current();
  const TweenId id = manager.Allocate(Kind::Float, duration);
  Record& r = *manager.Find(id);
  // Used in place of accessors, which stay empty. The float must stay alive for as long as the
  // tween does.
  r.direct = value;
  r.target = tween_detail::Store(endValue);
  return Tween(id);
}

Tween Tweens::To(TweenGetter<glm::vec2> get, TweenSetter<glm::vec2> set, const glm::vec2& endValue,
                 float duration) {
  return Tween(Make(Kind::Vec2, std::move(get), std::move(set), endValue, duration));
}

Tween Tweens::To(TweenGetter<glm::vec3> get, TweenSetter<glm::vec3> set, const glm::vec3& endValue,
                 float duration) {
  return Tween(Make(Kind::Vec3, std::move(get), std::move(set), endValue, duration));
}

Tween Tweens::To(TweenGetter<glm::vec4> get, TweenSetter<glm::vec4> set, const glm::vec4& endValue,
                 float duration) {
  return Tween(Make(Kind::Vec4, std::move(get), std::move(set), endValue, duration));
}

Tween Tweens::To(TweenGetter<glm::quat> get, TweenSetter<glm::quat> set, const glm::quat& endValue,
                 float duration) {
  return Tween(Make(Kind::Quat, std::move(get), std::move(set), endValue, duration));
}

Tween Tweens::Punch(TweenGetter<glm::vec3> get, TweenSetter<glm::vec3> set, const glm::vec3& punch,
                    float duration, int vibrato, float elasticity) {
  const TweenId id = Make(Kind::Vec3, std::move(get), std::move(set), punch, duration);
  if (Record* r = Resolve(id)) {
    r->motion = Motion::Punch;
    // Uses the duration held by the record. A vibrato of 10 over 0.25 s gives 2.5, rounded to 3;
    // very short punches still get one swing.
    r->swings = std::max(1.0f, std::round(static_cast<float>(vibrato) * r->duration));
    r->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  }
  return Tween(id);
}

Tween Tweens::Shake(TweenGetter<glm::vec3> get, TweenSetter<glm::vec3> set, float duration,
                    float strength, int vibrato, float randomness, bool fadeOut) {
  return Shake(std::move(get), std::move(set), duration, glm::vec3(strength), vibrato, randomness,
               fadeOut);
}

Tween Tweens::Shake(TweenGetter<glm::vec3> get, TweenSetter<glm::vec3> set, float duration,
                    const glm::vec3& strength, int vibrato, float randomness, bool fadeOut) {
  // The target stays zero because the movement comes from the path below, computed once from the
  // record's duration.
  const TweenId id = Make(Kind::Vec3, std::move(get), std::move(set), glm::vec3(0.0f), duration);
  if (Record* r = Resolve(id)) {
    r->motion = Motion::Shake;
    r->More().shakePath =
        tween_detail::MakeShakePath(r->duration, strength, vibrato, randomness, fadeOut);
  }
  return Tween(id);
}

Sequence Tweens::NewSequence() {
  TweenManager& manager = TweenManager::Current();
  // The duration starts at 0, so the first Append lands at the start of the timeline.
  const TweenId id = manager.Allocate(Kind::Sequence, 0.0f);
  manager.Find(id)->More();
  return Sequence(id);
}

// Returns the manager's count, or 0 with no manager, so a late call during shutdown is harmless.
int Tweens::Kill(const void* key, bool complete) {
  TweenManager* manager = TweenManager::TryCurrent();
  return manager ? manager->Kill(key, complete) : 0;
}

int Tweens::Complete(const void* key) {
  TweenManager* manager = TweenManager::TryCurrent();
  return manager ? manager->Complete(key) : 0;
}

int Tweens::Rewind(const void* key) {
  TweenManager* manager = TweenManager::TryCurrent();
  return manager ? manager->Rewind(key) : 0;
}

bool Tweens::IsTweening(const void* key) {
  const TweenManager* manager = TweenManager::TryCurrent();
  return manager != nullptr && manager->IsTweening(key);
}

int Tweens::KillAll(bool complete) {
  TweenManager* manager = TweenManager::TryCurrent();
  return manager ? manager->KillAll(complete) : 0;
}

int Tweens::PlayingCount() {
  const TweenManager* manager = TweenManager::TryCurrent();
  return manager ? manager->PlayingCount() : 0;
}

}  // namespace engine
