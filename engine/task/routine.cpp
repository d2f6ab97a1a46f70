/*
 * Runs coroutines cooperatively by keeping a stack of frames per entry and resuming the innermost
 * one. Launch takes over the frame and runs it through Advance to its first wait; later, Tick asks
 * Ready, and TickEndOfFrame looks for its own instruction, before calling Advance again. Finish
 * only marks an entry that is in the middle of a step, and a finished entry stays in the list
 * until Compact erases it after the outermost tick.
 */
#include "engine/task/routine.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/task/errors.h"
#include "engine/time/time.h"

namespace engine {

std::suspend_always Routine::promise_type::yield_value(WaitSeconds w) {
  // Stores an absolute deadline, not a countdown: a wait of 0.5 s yielded at time 2.0 waits for
  // 2.5. Zero seconds still costs a frame, since Ready refuses the frame of the yield.
  return Set(TimeTarget{Time::time() + w.seconds});
}

std::suspend_always Routine::promise_type::yield_value(WaitSecondsRealtime w) {
  return Set(RealtimeTarget{Time::unscaledTime() + w.seconds});
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.Release();
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

struct Routines::Entry {
  uint64_t id = 0;
  Ref<Component> owner;
  // Tells a detached entry, whose owner is null from the start, from one whose owner has died; the
  // ticks end only the latter.
  bool owned = false;
  bool executing = false;
  bool finished = false;
  int64_t yieldFrame = 0;
  std::vector<Routine::Handle> stack;  // back() is the innermost running coroutine
};

Routines::Routines(World&) {}

Routines::~Routines() {
  for (auto& e : entries_) Finish(*e);
}

RoutineHandle Routines::Start(Routine routine, Component* owner) {
  if (owner == nullptr || !owner->isActiveAndEnabled()) return {};
  return Launch(std::move(routine), owner);
}

RoutineHandle Routines::StartDetached(Routine routine) {
  return Launch(std::move(routine), nullptr);
}

RoutineHandle Routines::Launch(Routine routine, Component* owner) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  auto entry = std::make_unique<Entry>();
  entry->id = ++lastId_;
  entry->owner = owner;
  entry->owned = owner != nullptr;
  entry->stack.push_back(h);
  // Counted before the first step, because that step may already run to the end and Finish takes
  // the count down again.
  if (owner != nullptr) ++owner->ownedRoutines_;
  Entry& e = *entry;
  entries_.push_back(std::move(entry));
  Advance(e);
  return {e.id};
}

void Routines::Advance(Entry& e) {
  e.executing = true;
  while (!e.finished && !e.stack.empty()) {
    Routine::Handle h = e.stack.back();
    h.resume();
    if (e.finished) break;  // stopped from inside its own step
    auto& promise = h.promise();
    // An error ends the whole entry: a parent sequence does not get to catch what its nested one
    // threw, as Finish destroys its frame too.
    if (promise.error) {
      ReportUnobservedError(promise.error);
      break;
    }
    if (h.done()) {
      h.destroy();
      e.stack.pop_back();
      continue;  // the parent resumes at once
    }
    if (auto* nested = std::get_if<Routine::Nested>(&promise.instruction)) {
      Routine::Handle child = nested->child;
      promise.instruction = std::monostate{};
      if (child) e.stack.push_back(child);
      continue;  // a nested sequence's first step runs now
    }
    e.yieldFrame = Time::frameCount();
    e.executing = false;
    return;
  }
  e.executing = false;
  if (!e.finished) {
    Finish(e);
  } else {
    // Finish ran during the step, when destroying the running frame would be undefined behaviour,
    // so it left the frames for here.
    DestroyFrames(e);
  }
}

void Routines::DestroyFrames(Entry& e) {
  // Innermost first, as a nested frame may refer to objects in its parent's frame.
  for (auto it = e.stack.rbegin(); it != e.stack.rend(); ++it) it->destroy();
  e.stack.clear();
}

bool Routines::Ready(Entry& e) const {
  auto& instruction = e.stack.back().promise().instruction;
  // Keeps Tick from resuming a sequence in the frame it yielded: after a yield in frame 10, it is
  // ready in frame 11 at the earliest.
  if (Time::frameCount() <= e.yieldFrame) return false;
  return std::visit(
      [](auto& i) -> bool {
        using I = std::decay_t<decltype(i)>;
        if constexpr (std::is_same_v<I, Routine::TimeTarget>) {
          return Time::time() >= i.at;
        } else if constexpr (std::is_same_v<I, Routine::RealtimeTarget>) {
          return Time::unscaledTime() >= i.at;
        } else if constexpr (std::is_same_v<I, WaitEndOfFrame>) {
          return false;  // only the end-of-frame tick resumes these
        } else if constexpr (std::is_same_v<I, WaitUntil>) {
          return !i.condition || i.condition();
        } else if constexpr (std::is_same_v<I, WaitWhile>) {
          return !i.condition || !i.condition();
        } else {
          return true;
        }
      },
      instruction);
}

void Routines::Tick() {
  ++ticking_;
  // Index loop: sequences started during the tick are appended and wait for the next frame.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.finished) continue;
    if (e.owned && !e.owner) {
      Finish(e);
      continue;
    }
    if (Ready(e)) Advance(e);
  }
  --ticking_;
  Compact();
}

void Routines::TickEndOfFrame() {
  ++ticking_;
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.finished || e.stack.empty()) continue;
    if (e.owned && !e.owner) {
      Finish(e);
      continue;
    }
    if (std::holds_alternative<WaitEndOfFrame>(e.stack.back().promise().instruction)) Advance(e);
  }
  --ticking_;
  Compact();
}

void Routines::Finish(Entry& e) {
  if (e.finished) return;
  // Set before the frames go, so a destructor in them that stops the same sequence returns early
  // and the owner's count drops only once.
  e.finished = true;
  if (Component* owner = e.owner.Get()) --owner->ownedRoutines_;
  if (e.executing) return;  // Advance sees `finished` and destroys the frames itself
  DestroyFrames(e);
}

void Routines::Compact() {
  // A nested tick must not erase: the outer loop still indexes the list up to the count it took at
  // its start.
  if (ticking_ > 0) return;
  std::erase_if(entries_, [](const auto& e) { return e->finished && !e->executing; });
}

void Routines::Stop(RoutineHandle handle) {
  if (!handle.valid()) return;
  for (auto& e : entries_)
    if (e->id == handle.id) Finish(*e);
}

void Routines::StopOwnedBy(const Component* owner) {
  if (owner == nullptr || owner->ownedRoutines_ == 0) return;
  for (auto& e : entries_)
    if (e->owned && !e->finished && e->owner.Get() == owner) Finish(*e);
}

bool Routines::IsRunning(RoutineHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return e->id == handle.id && !e->finished; });
}

size_t Routines::runningCount() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished; }));
}

}  // namespace engine
