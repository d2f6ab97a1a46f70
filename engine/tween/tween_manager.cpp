/*
 * Runs a world's tweens and sequences: a hook on the tweens stage calls Update once per frame,
 * which walks the running order, advances what is due and then recycles ended slots. State lives
 * in pooled records, but a plain running float tween moves its time and loop into its lane, and
 * Evict copies them back before the record is used again. Setters and callbacks may end, restart
 * or create tweens, so steps that run them compare serial and epoch afterwards and return false to
 * stop their caller. Sequences drive their own tweens by position, outside the running order.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/tween/tween_record.h"
#include "engine/tween/tween_values.h"

namespace engine {

using tween_detail::Commit;
using tween_detail::Extras;
using tween_detail::FromMode;
using tween_detail::kBefore;
using tween_detail::kDirect;
using tween_detail::kFunction;
using tween_detail::kHeld;
using tween_detail::Kind;
using tween_detail::kNoParent;
using tween_detail::kRecord;
using tween_detail::kTimeEpsilon;
using tween_detail::Lane;
using tween_detail::LaneKey;
using tween_detail::LaneStep;
using tween_detail::SequenceEntry;
using tween_detail::SharedCallback;
using tween_detail::StepLane;
using tween_detail::WithEase;

namespace {

// Slot 300 is page 1, record 44 (300 >> 8, 300 & 255). Pages are separate arrays, so growing the
// pool never moves a record: references to one, and lane pointers to its setter, survive tweens
// made by callbacks.
constexpr uint32_t kPageBits = 8;
constexpr uint32_t kPageSize = 1u << kPageBits;
constexpr uint32_t kPageMask = kPageSize - 1;
// How many tweens ahead the frame's pass prefetches records.
constexpr size_t kLookAhead = 16;

// One counter for all managers, so worlds do not share serials. 0 is skipped on wraparound because
// it marks the null handle and an ended record.
uint32_t NextSerial() {
  static uint32_t serial = 0;
  if (++serial == 0) ++serial;
  return serial;
}

// Generation 0 means no guard was set, which counts as alive.
bool GuardAlive(const tween_detail::Record& r) {
  return r.guard.generation == 0 || Object::IsAlive(r.guard);
}

// Keeps the callback alive while it runs, even if it replaces itself or ends its tween.
void Call(const SharedCallback& callback) {
  if (!callback) return;
  const SharedCallback keep = callback;
  (*keep)();
}

// Clearing the list makes the first outcome final: Release calls this again after Finish and then
// finds nobody left to cancel.
void FinishAwaiters(Extras& extras, bool canceled) {
  for (auto& a : extras.awaiters) {
    a->done = true;
    a->canceled = canceled;
  }
  extras.awaiters.clear();
}

}  // namespace

TweenManager::TweenManager(World& world) : world_(world) {
  hook_ = world_.AddStageHook(FrameStage::Tweens,
                              [this] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

TweenManager::~TweenManager() {
  // No callbacks here: the scenes (and whatever the callbacks refer to) are already gone.
  world_.RemoveStageHook(hook_);
}

TweenManager& TweenManager::Current() {
  return World::Current().Service<TweenManager>();
}

TweenManager* TweenManager::TryCurrent() {
  World* world = World::TryCurrent();
  return world ? world->TryService<TweenManager>() : nullptr;
}

// ---- Pool ----------------------------------------------------------------------------------

TweenManager::Record& TweenManager::At(uint32_t slot) const {
  // No bounds check: the slot must be below slotCount_. Handles from outside go through Find,
  // which tests that.
  return pages_[slot >> kPageBits][slot & kPageMask];
}

bool TweenManager::Alive(uint32_t slot, uint32_t serial) const {
  return At(slot).serial == serial;
}

// Stricter than Alive: the epoch also changes when the same tween is rewound, restarted or
// finished, so a pass over a sequence notices that its positions were reset under it.
bool TweenManager::Same(uint32_t slot, uint32_t serial, uint32_t epoch) const {
  const Record& r = At(slot);
  return r.serial == serial && r.epoch == epoch;
}

// Takes the most recently freed slot, or opens a new one, adding a page at slots 0, 256, 512 and
// so on. The new lane goes to the end of the order, which keeps the order sorted by creation.
TweenId TweenManager::Allocate(Kind kind, float duration) {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = slotCount_++;
    if ((slot >> kPageBits) >= pages_.size())
      pages_.push_back(std::make_unique<Record[]>(kPageSize));
  }
  Record& r = At(slot);
  std::destroy_at(&r);
  std::construct_at(&r);  // afresh in place, not built aside and copied over
  r.serial = NextSerial();
  r.kind = kind;
  r.ease = Tweens::kDefaultEase;
  // A negative, infinite or NaN duration becomes 0, and such a tween finishes the first time it is
  // advanced past its delay.
  r.duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
  // Taken before the push, so it is the index of the lane added next.
  r.lane = static_cast<uint32_t>(order_.size());
  order_.push_back(Lane{.slot = slot});
  ++live_;
  return {slot, r.serial};
}

TweenManager::Record* TweenManager::Find(TweenId id) {
  if (id.serial == 0 || id.slot >= slotCount_) return nullptr;
  Record& r = At(id.slot);
  if (r.serial != id.serial) return nullptr;
  Evict(r);  // whoever asks may read or change what the lane holds
  return &r;
}

const TweenManager::Record* TweenManager::Find(TweenId id) const {
  // Unlike the other overload this evicts nothing: while `fast` is set, the current loopTime and
  // loopIndex are in the lane and the record's copies lag behind.
  if (id.serial == 0 || id.slot >= slotCount_) return nullptr;
  const Record& r = At(id.slot);
  return r.serial == id.serial ? &r : nullptr;
}

// Meaningful only for a tween that has ended. A slot remembers just its last ended tween, and
// Allocate wipes that on reuse; an id no longer remembered is reported as completed.
bool TweenManager::EndedByCompletion(TweenId id) const {
  if (id.serial == 0 || id.slot >= slotCount_) return true;
  const Record& r = At(id.slot);
  return r.endedSerial == id.serial ? r.endedCompleted : true;
}

// Clears the serial before running user code, so callbacks already see the tween as inactive and a
// nested Release of it returns at once. Awaiters are settled first, then the tweens of a sequence
// are released the same way, and the sequence's own onKill comes last. End::Silent runs no onKill,
// but still cancels awaiters.
void TweenManager::Release(uint32_t slot, End how) {
  Record& r = At(slot);
  if (r.serial == 0) return;
  Evict(r);
  r.endedSerial = r.serial;
  r.endedCompleted = how == End::Completed;
  r.serial = 0;
  ++r.epoch;
  --live_;
  orderDirty_ = true;
  // The slot (and the closures it holds, which may be running right now) stays untouched
  // until the end of the next pass.
  pendingFree_.push_back(slot);
  if (!r.extras) return;
  Extras& x = *r.extras;
  FinishAwaiters(x, how != End::Completed);
  for (size_t i = 0; i < x.entries.size(); ++i) {
    // Callback entries hold the null id, which Find rejects.
    const TweenId tween = x.entries[i].tween;
    if (Find(tween) != nullptr) Release(tween.slot, how);
  }
  if (how != End::Silent) {
    const SharedCallback onKill = std::move(x.onKill);
    Call(onKill);
  }
}

// The only place where lanes leave the order and slots become free. Release marks the order dirty
// whenever it queues a slot, so an ended tween's lane is gone before its slot can be handed out
// again, and no slot ever has two lanes.
void TweenManager::Recycle() {
  if (orderDirty_) {
    // Ended tweens and those placed in sequences leave; the others keep their order, and only
    // those that moved are told their new place.
    size_t kept = 0;
    for (size_t i = 0; i < order_.size(); ++i) {
      Record& r = At(order_[i].slot);
      if (r.serial == 0 || r.parent != kNoParent) continue;
      // With slots 4, 7, 9 in order and 7 ended, 9 moves to index 1 and its record's `lane`
      // becomes 1. Evict and EnterLane index the order by that field.
      if (kept != i) {
        order_[kept] = order_[i];
        r.lane = static_cast<uint32_t>(kept);
      }
      ++kept;
    }
    order_.resize(kept);
    orderDirty_ = false;
  }
  if (pendingFree_.empty()) return;
  // Taken aside because destroying closures can run destructors that end more tweens; those join
  // the emptied list and wait for the next pass.
  std::vector<uint32_t> done = std::move(pendingFree_);
  pendingFree_.clear();
  for (uint32_t slot : done) {
    Record& r = At(slot);
    r.set = {};
    r.get = {};
    r.extras.reset();
  }
  free_.insert(free_.end(), done.begin(), done.end());
}

// A null key matches every record. Returns ids instead of pointers, since the callers run
// callbacks that may end tweens further down the list; each id is looked up again before use.
std::vector<TweenId> TweenManager::Collect(const void* key, bool topLevelOnly) const {
  std::vector<TweenId> ids;
  for (uint32_t slot = 0; slot < slotCount_; ++slot) {
    const Record& r = At(slot);
    if (r.serial == 0 || (key != nullptr && r.key != key)) continue;
    if (topLevelOnly && r.parent != kNoParent) continue;
    ids.push_back({slot, r.serial});
  }
  // Slots are reused, so slot order says nothing about age; rising serials give creation order.
  std::sort(ids.begin(), ids.end(),
            [](const TweenId& a, const TweenId& b) { return a.serial < b.serial; });
  return ids;
}

// ---- By key --------------------------------------------------------------------------------

int TweenManager::Kill(const void* key, bool complete) {
  // Without this test a null key would match every tween in Collect.
  if (key == nullptr) return 0;
  int ended = 0;
  for (const TweenId id : Collect(key, false)) {
    if (Find(id) == nullptr) continue;  // ended with a sequence killed just before
    ++ended;
    KillTween(id, complete);
  }
  return ended;
}

int TweenManager::Complete(const void* key) {
  return Kill(key, true);
}

int TweenManager::Rewind(const void* key) {
  if (key == nullptr) return 0;
  int ended = 0;
  for (const TweenId id : Collect(key, false)) {
    if (Find(id) == nullptr) continue;
    ++ended;
    RewindTween(id);
  }
  return ended;
}

bool TweenManager::IsTweening(const void* key) const {
  if (key == nullptr) return false;
  for (uint32_t slot = 0; slot < slotCount_; ++slot) {
    const Record& r = At(slot);
    // A tween whose guard has died no longer counts, even if the next pass has yet to release it.
    if (r.serial != 0 && r.key == key && GuardAlive(r)) return true;
  }
  return false;
}

int TweenManager::KillAll(bool complete) {
  int ended = 0;
  // Sequences take their own tweens with them, so only the top level is collected and counted.
  // Tweens made by the callbacks run here are not in the list and stay alive.
  for (const TweenId id : Collect(nullptr, true)) {
    if (Find(id) == nullptr) continue;
    ++ended;
    KillTween(id, complete);
  }
  return ended;
}

int TweenManager::PlayingCount() const {
  int playing = 0;
  for (const Lane& lane : order_) {
    // Until the next Recycle the order may still hold lanes of tweens that have ended or been
    // placed in a sequence, hence the serial and parent tests.
    const Record& r = At(lane.slot);
    if (r.serial != 0 && r.parent == kNoParent && !r.paused && GuardAlive(r)) ++playing;
  }
  return playing;
}

// ---- By handle -----------------------------------------------------------------------------

void TweenManager::KillTween(TweenId id, bool complete) {
  if (complete) {
    CompleteTween(id);
    return;
  }
  if (Record* r = Find(id)) Release(id.slot, GuardAlive(*r) ? End::Killed : End::Silent);
}

void TweenManager::CompleteTween(TweenId id) {
  Record* r = Find(id);
  // `finishing` is set while Finish runs its callbacks; completing the tween again from one of
  // them does nothing.
  if (r == nullptr || r->finishing) return;
  if (!GuardAlive(*r)) {
    Release(id.slot, End::Silent);
    return;
  }
  // The delay is skipped, but a tween not yet started still goes through Startup, so its start
  // value is read and onStart runs before the jump to the end.
  r->delayLeft = 0.0f;
  if (!r->started && !Startup(id.slot)) return;
  Finish(id.slot);
}

void TweenManager::RewindTween(TweenId id) {
  Record* r = Find(id);
  if (r == nullptr) return;
  if (!GuardAlive(*r)) {
    Release(id.slot, End::Silent);
    return;
  }
  // Stops a sequence pass that is on the stack below this call from going on with old positions.
  ++r->epoch;
  if (r->kind == Kind::Sequence) {
    if (!RewindEntries(id.slot, true)) return;
  } else if (r->started || r->from != FromMode::None) {
    // Reached only if there is a start value to restore: one captured at startup or one set by
    // From. A tween still waiting in its delay without From writes nothing.
    tween_detail::WriteStart(*r);
    if (!NotifyUpdate(id.slot)) return;
  }
  if (Alive(id.slot, id.serial)) Release(id.slot, End::Killed);
}

void TweenManager::RestartTween(TweenId id) {
  Record* r = Find(id);
  // A placed tween gets its time from its sequence and cannot be restarted alone.
  if (r == nullptr || r->parent != kNoParent) return;
  if (!GuardAlive(*r)) {
    Release(id.slot, End::Silent);
    return;
  }
  ++r->epoch;
  // Lets onComplete restart its own tween: Finish sees the flag cleared and does not release it.
  // `started` stays set, so the captured start value is kept and onStart does not run again.
  r->finishing = false;
  r->paused = false;
  r->loopIndex = 0;
  r->loopTime = 0.0f;
  r->delayLeft = r->delay;
  if (r->kind == Kind::Sequence) {
    RewindEntries(id.slot, false);
  } else if (r->started) {
    tween_detail::WriteStart(*r);
    NotifyUpdate(id.slot);
  }
}

// ---- Playing -------------------------------------------------------------------------------

namespace {

// Lanes from `i` on that write in place or through the record's setter, as lane i does, with
// its ease, loops and time scale, advanced in one tight loop; returns the first lane it left
// (one that ends, or differs).
template <uint8_t Mode, LoopType Type, class Eased>
size_t RunLanes(std::vector<Lane>& order, size_t i, size_t count, float dt, Eased eased) {
  // The key covers ease, loop type and time scale, so the `Type`, `eased` and `dt` chosen for lane
  // i hold for each lane this loop accepts.
  const uint32_t key = LaneKey(order[i]);
  LaneStep step;
  if constexpr (Mode == kDirect) {
    Lane* lanes = order.data();  // nothing here can make tweens
    for (; i < count && LaneKey(lanes[i]) == key; ++i) {
      if (!StepLane<Type>(lanes[i], dt, eased, step)) break;
      Commit(lanes[i], step);
      *static_cast<float*>(const_cast<void*>(lanes[i].pointer())) = step.value;
    }
  } else {
    // A setter may make tweens, which may move the lanes: each is looked up afresh. Setters
    // live in their records, which are no longer cached from the last frame.
    for (; i < count && LaneKey(order[i]) == key; ++i) {
      if (i + kLookAhead < count) __builtin_prefetch(order[i + kLookAhead].pointer());
      Lane& lane = order[i];
      if (!StepLane<Type>(lane, dt, eased, step)) break;
      // Stored before the setter runs: if the setter looks up its own tween, Evict copies this
      // frame's time into the record. The lane reference is not used after the call, as new tweens
      // may reallocate the order. A setter that looks up a later tween turns its lane to kRecord,
      // which fails the key test and ends the run.
      Commit(lane, step);
      (*static_cast<const TweenSetter<float>*>(lane.pointer()))(step.value);
    }
  }
  return i;
}

}  // namespace

// Lane i must not be kRecord. Returns i itself when that lane's tween ends in this frame, which
// Update takes as the sign to hand it to the record.
size_t TweenManager::AdvanceLaneRun(size_t i, size_t count, float dt) {
  const Lane& lane = order_[i];
  if (lane.mode == kHeld) return lane.run(order_, i, count, dt);
  const bool direct = lane.mode == kDirect;
  return WithEase(lane, [&]<LoopType Type>(auto eased) {
    return direct ? RunLanes<kDirect, Type>(order_, i, count, dt, eased)
                  : RunLanes<kFunction, Type>(order_, i, count, dt, eased);
  });
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  // Tweens made during the pass wait for the next frame; ended ones are skipped.
  const size_t count = order_.size();
  // The order may grow during the pass but shrinks only in Recycle afterwards, so indexes below
  // `count` stay valid.
  for (size_t i = 0; i < count; ++i) {
    // What a tween reads besides its lane, a few tweens ahead: with thousands of tweens it is no
    // longer cached from the last frame, and waiting on each in turn costs more than the
    // tween's own work.
    if (i + kLookAhead < count) {
      const Lane& ahead = order_[i + kLookAhead];
      if (ahead.mode == kRecord) {
        const char* record = reinterpret_cast<const char*>(&At(ahead.slot));
        __builtin_prefetch(record);
        __builtin_prefetch(record + 64);
      } else if (ahead.mode != kHeld) {
        __builtin_prefetch(ahead.pointer());
      }
    }
    if (order_[i].mode != kRecord) {
      // No reference to a lane survives this call: a setter may make tweens.
      const size_t next =
          AdvanceLaneRun(i, count, order_[i].unscaled ? unscaledDeltaTime : deltaTime);
      if (next > i) {
        // The loop's ++i then lands on `next`: from lane 10 with next 14, i becomes 13 and the
        // pass goes on at 14.
        i = next - 1;
        continue;
      }
      // It ends in this frame: its record takes over.
      Evict(At(order_[i].slot));
    }
    // A lane that ends arrives here with its time from before this frame, because StepLane changes
    // nothing when it returns false; dt is therefore added once, by Advance.
    const uint32_t slot = order_[i].slot;
    Record& r = At(slot);
    if (r.serial == 0 || r.parent != kNoParent || r.paused) continue;
    // Tested before any setter or callback runs, since those may refer to the destroyed object.
    if (!GuardAlive(r)) {
      Release(slot, End::Silent);
      continue;
    }
    const float dt = r.unscaled ? unscaledDeltaTime : deltaTime;
    // A tween takes to its lane from its second frame on: most short ones that are made and
    // ended at once never pay for going in and out.
    const bool wasStarted = r.started;
    // AdvanceWithinLoop returns false before changing anything, so Advance can apply the full dt.
    if (!AdvanceWithinLoop(slot, r, dt)) Advance(slot, dt);
    if (wasStarted && r.kind == Kind::Float && !r.extras) EnterLane(slot);
  }
  Recycle();
}

void TweenManager::Evict(Record& r) {
  // Only time and loop are copied back; they are all a running lane changes. The lane keeps its
  // place in the order with mode kRecord, and Update may let the tween back in later.
  if (!r.fast) return;
  Lane& lane = order_[r.lane];
  r.loopTime = lane.loopTime;
  r.loopIndex = lane.loopIndex;
  lane.mode = kRecord;
  r.fast = false;
}

void TweenManager::EnterLane(uint32_t slot) {
  // Tested in full because the setter just called may have ended, paused or changed the tween.
  // Lanes have no way to run callbacks or check a guard, so extras or a guard keep a tween in its
  // record, and a duration of 0 is refused because the lane loops divide by it.
  Record& r = At(slot);
  if (r.serial == 0 || r.fast || r.parent != kNoParent || r.paused || !r.started || r.finishing ||
      r.delayLeft > 0.0f || !(r.duration > 0.0f) || r.kind != Kind::Float ||
      r.motion != tween_detail::Motion::Lerp || r.useCurve || r.extras || r.guard.generation != 0)
    return;
  Lane& lane = order_[r.lane];
  if (float* direct = r.Direct()) {
    lane.SetPointer(direct);
    lane.run = nullptr;
    lane.mode = kDirect;
  } else if (r.heldRun != nullptr) {
    std::memcpy(lane.target, r.heldBytes, sizeof lane.target);
    lane.run = r.heldRun;
    lane.mode = kHeld;
  } else if (const auto* set = std::get_if<TweenSetter<float>>(&r.set)) {
    // Points into the record, which does not move; Release evicts the lane before Recycle clears
    // the setter.
    lane.SetPointer(set);
    lane.run = nullptr;
    lane.mode = kFunction;
  } else {
    return;
  }
  lane.start = r.start.x;
  lane.change = r.change.x;
  lane.loopTime = r.loopTime;
  lane.duration = r.duration;
  lane.loopIndex = r.loopIndex;
  lane.loops = r.loops;
  lane.ease = static_cast<uint8_t>(r.ease);
  lane.loopType = static_cast<uint8_t>(r.loopType);
  lane.unscaled = r.unscaled;
  // From here until Evict the lane holds the current time and the record's copy is out of date.
  r.fast = true;
}

// Most frames of most tweens: started, past its delay, and still inside the current loop
// afterwards. Everything else (starting, wrapping, finishing, sequences) is Advance's.
bool TweenManager::AdvanceWithinLoop(uint32_t slot, Record& r, float dt) {
  if (!r.started || r.delayLeft > 0.0f || r.kind == Kind::Sequence) return false;
  const float loopTime = r.loopTime + dt;
  // Written as a negated less-than so that a zero duration or a NaN time also goes to Advance.
  if (!(loopTime + kTimeEpsilon < r.duration)) return false;
  r.loopTime = loopTime;
  tween_detail::WriteAt(r, r.loopIndex, loopTime / r.duration);
  if (r.extras) NotifyUpdate(slot);
  return true;
}

void TweenManager::Advance(uint32_t slot, float dt) {
  Record& r = At(slot);
  if (r.delayLeft > 0.0f) {
    r.delayLeft -= dt;
    if (r.delayLeft > kTimeEpsilon) return;
    // With 0.010 s of delay left and a frame of 0.016 s, delayLeft becomes -0.006 and the tween
    // plays 0.006 s in this frame.
    dt = std::max(0.0f, -r.delayLeft);  // the rest of the frame already plays
    r.delayLeft = 0.0f;
  }
  if (!r.started && !Startup(slot)) return;
  if (r.kind == Kind::Sequence) {
    AdvanceSequence(slot, dt);
    return;
  }
  r.loopTime += dt;
  if (r.loopTime + kTimeEpsilon >= r.duration) {
    if (r.duration <= 0.0f) {
      Finish(slot);
      return;
    }
    // A long frame may cross several loops. With duration 0.5, 3 loops and loopTime 1.2, wraps is
    // 2: from loop 0 the tween goes on in loop 2 at 0.2 s, from loop 1 it would reach 3 and
    // finishes instead.
    const float wraps = std::floor((r.loopTime + kTimeEpsilon) / r.duration);
    if (r.loops >= 0 && static_cast<float>(r.loopIndex) + wraps >= static_cast<float>(r.loops)) {
      Finish(slot);
      return;
    }
    r.loopIndex += static_cast<int32_t>(wraps);
    // The epsilon can count a loop as over slightly early, which would leave a tiny negative time.
    r.loopTime = std::max(0.0f, r.loopTime - wraps * r.duration);
  }
  tween_detail::WriteAt(r, r.loopIndex, r.loopTime / r.duration);
  NotifyUpdate(slot);
}

bool TweenManager::Startup(uint32_t slot) {
  Record& r = At(slot);
  const uint32_t serial = r.serial;
  const uint32_t epoch = r.epoch;
  // Set before the getter and onStart run, so a nested call from them does not start the tween a
  // second time.
  r.started = true;
  if (r.kind != Kind::Sequence) tween_detail::CaptureStart(r);
  if (!Same(slot, serial, epoch)) return false;
  if (r.extras && r.extras->onStart) {
    // Moved out so it runs once: BeginLoop clears `started` for incremental loops, and those later
    // starts find no callback.
    const SharedCallback onStart = std::move(r.extras->onStart);
    Call(onStart);
  }
  return Same(slot, serial, epoch);
}

// False only when the tween has ended. A restart keeps the serial and still gives true, so Finish
// checks `finishing` as well.
bool TweenManager::NotifyUpdate(uint32_t slot) {
  Record& r = At(slot);
  if (!r.extras || !r.extras->onUpdate) return true;
  const uint32_t serial = r.serial;
  Call(r.extras->onUpdate);
  return Alive(slot, serial);
}

void TweenManager::Finish(uint32_t slot) {
  Record& r = At(slot);
  if (r.finishing) return;
  r.finishing = true;
  ++r.epoch;  // stops a sequence pass that is running into this
  const uint32_t serial = r.serial;
  if (r.kind == Kind::Sequence) {
    // Plays the remaining loops of the sequence. False means a callback ended or reset it, and
    // whatever that callback did stands.
    if (!PlayOut(slot)) return;
  } else {
    r.loopIndex = tween_detail::FinalLoop(r);
    r.loopTime = r.duration;
    tween_detail::WriteEnd(r, r.loopIndex);
  }
  // Every step below runs user code, which may kill the tween or restart it.
  if (!Alive(slot, serial) || !r.finishing) return;
  if (!NotifyUpdate(slot) || !r.finishing) return;
  if (r.extras) {
    // Settled before onComplete, so awaiters see a completion even if that callback kills the
    // tween.
    FinishAwaiters(*r.extras, false);
    Call(r.extras->onComplete);
  }
  if (!Alive(slot, serial) || !r.finishing) return;
  Release(slot, End::Completed);
}

// ---- Sequences -----------------------------------------------------------------------------

bool TweenManager::Place(TweenId sequence, TweenId tween, float at) {
  Record* s = Find(sequence);
  Record* t = Find(tween);
  if (s == nullptr || t == nullptr || s == t || !std::isfinite(at)) return false;
  if (s->kind != Kind::Sequence || t->kind == Kind::Sequence) return false;
  if (s->started || t->started || t->parent != kNoParent) return false;
  t->parent = sequence.slot;
  if (t->loops < 0) t->loops = 1;
  orderDirty_ = true;
  SequenceEntry entry;
  entry.tween = tween;
  entry.start = std::max(0.0f, at);
  // Delay 0.2 and two loops of 0.5 give a span of 1.2; placed at 1.0, the sequence lasts at least
  // 2.2 s. Endless loops were cut to one above so that the span is finite.
  entry.span = t->delay + t->duration * static_cast<float>(t->loops);
  Extras& x = s->More();
  // upper_bound puts an entry after those with the same start, so entries at one time play in the
  // order they were placed.
  auto it = std::upper_bound(x.entries.begin(), x.entries.end(), entry.start,
                             [](float start, const SequenceEntry& e) { return start < e.start; });
  x.entries.insert(it, entry);
  x.lastPlaced = entry.start;
  s->duration = std::max(s->duration, entry.start + entry.span);
  return true;
}

bool TweenManager::PlaceCallback(TweenId sequence, float at, TweenCallback callback) {
  Record* s = Find(sequence);
  if (s == nullptr || s->kind != Kind::Sequence || s->started || !callback || !std::isfinite(at))
    return false;
  SequenceEntry entry;
  entry.callback = std::make_shared<const TweenCallback>(std::move(callback));
  entry.start = std::max(0.0f, at);
  Extras& x = s->More();
  auto it = std::upper_bound(x.entries.begin(), x.entries.end(), entry.start,
                             [](float start, const SequenceEntry& e) { return start < e.start; });
  x.entries.insert(it, std::move(entry));
  // A callback later than the last tween lengthens the sequence: at 3.0 in a 2 s sequence it makes
  // 3 s. lastPlaced is left alone, as only tweens set it.
  s->duration = std::max(s->duration, std::max(0.0f, at));
  return true;
}

void TweenManager::AppendInterval(TweenId sequence, float seconds) {
  Record* s = Find(sequence);
  if (s == nullptr || s->kind != Kind::Sequence || s->started || !std::isfinite(seconds)) return;
  s->duration += std::max(0.0f, seconds);
}

void TweenManager::AdvanceSequence(uint32_t slot, float dt) {
  Record& s = At(slot);
  // Also keeps the loop below from spinning forever on a time that never shrinks.
  if (s.duration <= 0.0f) {
    Finish(slot);
    return;
  }
  float time = s.loopTime + dt;
  while (time + kTimeEpsilon >= s.duration) {
    if (s.loops >= 0 && s.loopIndex + 1 >= s.loops) {
      Finish(slot);
      return;
    }
    // Each loop crossed is played to its end before the next begins, so no callback or completion
    // is lost in a long frame. With duration 2, time 4.2 plays two loops out and leaves 0.2 in the
    // third.
    if (!SetPass(slot, s.duration)) return;
    time = std::max(0.0f, time - s.duration);
    if (!BeginLoop(slot, s.loopIndex + 1)) return;
  }
  s.loopTime = time;
  if (!SetPass(slot, time)) return;
  NotifyUpdate(slot);
}

bool TweenManager::PlayOut(uint32_t slot) {
  Record& s = At(slot);
  const int32_t last = tween_detail::FinalLoop(s);
  while (true) {
    // Runs every remaining loop in full, so completing a sequence early still fires the callbacks
    // of the loops not yet played.
    if (!SetPass(slot, s.duration)) return false;
    if (s.loopIndex >= last) break;
    if (!BeginLoop(slot, s.loopIndex + 1)) return false;
  }
  s.loopTime = s.duration;
  return true;
}

bool TweenManager::SetPass(uint32_t slot, float loopTime) {
  const Record& s = At(slot);
  // Odd yoyo loops mirror the time: 0.5 s into a 2 s loop is position 1.5, moving backwards.
  const bool backward = s.loopType == LoopType::Yoyo && (s.loopIndex & 1) != 0;
  return SetPosition(slot, backward ? s.duration - loopTime : loopTime, backward);
}

bool TweenManager::SetPosition(uint32_t slot, float position, bool backward) {
  Record& s = At(slot);
  const uint32_t serial = s.serial;
  const uint32_t epoch = s.epoch;
  // Forwards in timeline order, backwards in reverse, so that of two tweens on one property the
  // one the playhead meets last writes last. The entries do not change once the sequence runs.
  const size_t n = s.extras ? s.extras->entries.size() : 0;
  for (size_t k = 0; k < n; ++k) {
    SequenceEntry& e = s.extras->entries[backward ? n - 1 - k : k];
    // Each entry keeps its own clamped time. For start 1.0 and span 0.5, position 0.8 gives
    // kBefore, 1.2 gives 0.2 and 3.0 gives 0.5.
    const float rel = position - e.start;
    float now = kBefore;
    if (rel + kTimeEpsilon >= e.span) {
      now = e.span;
    } else if (rel >= -kTimeEpsilon) {
      now = std::max(0.0f, rel);
    }
    // An entry that has not moved writes nothing, so a tween past its end does not overwrite a
    // later one on the same property.
    if (now == e.position) continue;
    const float was = std::exchange(e.position, now);
    if (e.callback) {
      // Fires only as the playhead first passes it forwards; it can fire again once its position
      // is reset to kBefore.
      if (!backward && was == kBefore) Call(e.callback);
    } else {
      MoveEntry(e.tween, was, now);
    }
    if (!Same(slot, serial, epoch)) return false;
  }
  return true;
}

// Shows a placed tween at `now`, measured from its entry's start and including its delay. Reaching
// the end does not release it: it stays alive with its sequence, to be played again or rewound.
void TweenManager::MoveEntry(TweenId id, float was, float now) {
  Record* t = Find(id);
  if (t == nullptr) return;
  if (!GuardAlive(*t)) {
    Release(id.slot, End::Silent);
    return;
  }
  const float delay = t->delay;
  const auto waiting = [delay](float p) { return p == kBefore || p + kTimeEpsilon < delay; };
  if (waiting(now)) {
    // Played back to before its start: it shows its start value once.
    if (t->started && !waiting(was)) {
      t->loopIndex = 0;
      t->loopTime = 0.0f;
      tween_detail::WriteStart(*t);
      NotifyUpdate(id.slot);
    }
    return;
  }
  if (!t->started && !Startup(id.slot)) return;
  const float local = std::max(0.0f, now - delay);
  const int32_t last = std::max(0, t->loops - 1);
  // With delay 0.2, duration 0.5 and 2 loops, now = 0.9 gives local 0.7: loop 1 at 0.2 s. A zero
  // duration is always caught here, so the divisions below are never by zero.
  if (local + kTimeEpsilon >= t->duration * static_cast<float>(t->loops)) {
    t->loopIndex = last;
    t->loopTime = t->duration;
    tween_detail::WriteEnd(*t, last);
    // Moving backwards onto the end shows the end value but completes nothing.
    if (!NotifyUpdate(id.slot) || !(was < now) || !t->extras) return;
    FinishAwaiters(*t->extras, false);
    Call(t->extras->onComplete);
    return;
  }
  const int32_t loop =
      std::min(last, static_cast<int32_t>(std::floor((local + kTimeEpsilon) / t->duration)));
  t->loopIndex = loop;
  t->loopTime = std::max(0.0f, local - static_cast<float>(loop) * t->duration);
  tween_detail::WriteAt(*t, loop, t->loopTime / t->duration);
  NotifyUpdate(id.slot);
}

bool TweenManager::BeginLoop(uint32_t slot, int32_t loopIndex) {
  Record& s = At(slot);
  s.loopIndex = loopIndex;
  s.loopTime = 0.0f;
  if (!s.extras) return true;
  switch (s.loopType) {
    case LoopType::Restart:
      // Puts the tweens back to their start values, latest first. False if a callback ended or
      // reset the sequence meanwhile.
      return RewindEntries(slot, false);
    case LoopType::Yoyo:
      // Callbacks fire on forward passes only; each forward pass fires them all again.
      if ((loopIndex & 1) == 0)
        for (SequenceEntry& e : s.extras->entries)
          if (e.callback) e.position = kBefore;
      return true;
    case LoopType::Incremental:
      // Every tween starts again from whatever value it finds.
      for (SequenceEntry& e : s.extras->entries) {
        e.position = kBefore;
        if (Record* t = Find(e.tween)) {
          // Makes MoveEntry run Startup again, which captures a new start value.
          t->started = false;
          t->loopIndex = 0;
          t->loopTime = 0.0f;
        }
      }
      return true;
  }
  return true;
}

// Resets all entries for a new loop or a rewind. With includeFrom, tweens that jumped to a From
// value are reset even if the playhead never reached them; a restart leaves those as they are.
bool TweenManager::RewindEntries(uint32_t slot, bool includeFrom) {
  Record& s = At(slot);
  const uint32_t serial = s.serial;
  const uint32_t epoch = s.epoch;
  const size_t n = s.extras ? s.extras->entries.size() : 0;
  // Latest first, so the earliest tween on a property leaves its start value.
  for (size_t k = 0; k < n; ++k) {
    SequenceEntry& e = s.extras->entries[n - 1 - k];
    const bool reached = e.position != kBefore;
    e.position = kBefore;
    // Resetting its position is all a callback needs to fire again.
    if (e.callback) continue;
    Record* t = Find(e.tween);
    if (t == nullptr) continue;
    if (!GuardAlive(*t)) {
      Release(e.tween.slot, End::Silent);
      continue;
    }
    t->loopIndex = 0;
    t->loopTime = 0.0f;
    if (!(reached && t->started) && !(includeFrom && t->from != FromMode::None)) continue;
    tween_detail::WriteStart(*t);
    NotifyUpdate(e.tween.slot);
    // Checks the sequence, not the tween just written: one tween ending does not stop the others
    // from being reset.
    if (!Same(slot, serial, epoch)) return false;
  }
  return true;
}

}  // namespace engine
