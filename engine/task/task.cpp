#include "engine/task/task.h"

#include "engine/task/errors.h"
#include "engine/time/time.h"

namespace engine {
namespace {
TaskScheduler* g_current = nullptr;
}

namespace detail {

TaskStateBase::~TaskStateBase() {
  if (error && !observed && !wasCanceled) ReportUnobservedError(error);
}

void TaskStateBase::Fail(std::exception_ptr e) {
  error = e;
  try {
    std::rethrow_exception(e);
  } catch (const OperationCanceled&) {
    wasCanceled = true;
  } catch (...) {
  }
}

bool Enqueue(Waiter* waiter, std::coroutine_handle<> h, FrameStage stage) {
  waiter->handle = h;
  TaskScheduler* scheduler = TaskScheduler::Current();
  if (scheduler == nullptr) {
    waiter->canceled = true;
    return false;  // resume at once; await_resume throws
  }
  scheduler->waiting_[static_cast<int>(stage)].push_back(waiter);
  return true;
}

}  // namespace detail

Delay::Delay(float seconds, CancellationToken ct, bool ignoreTimeScale)
    : Waiter(std::move(ct)),
      seconds_(seconds),
      startFrame_(Time::frameCount()),
      unscaled_(ignoreTimeScale) {}

bool Delay::await_suspend(std::coroutine_handle<> h) {
  return detail::Enqueue(this, h, FrameStage::Update);
}

bool Delay::Poll() {
  if (Time::frameCount() == startFrame_) return seconds_ <= 0.0f;
  elapsed_ += unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
  return elapsed_ >= seconds_;
}

NextFrameAt::NextFrameAt(FrameStage stage, CancellationToken ct)
    : Waiter(std::move(ct)), stage_(stage), frame_(Time::frameCount()) {}

bool NextFrameAt::Poll() {
  return Time::frameCount() > frame_;
}

// ---- CompletionSource ------------------------------------------------------------------------

struct CompletionSource::State {
  bool done = false;
  bool canceled = false;
};

CompletionSource::CompletionSource() : state_(std::make_shared<State>()) {}

CompletionSource::~CompletionSource() {
  if (!state_->done) {
    state_->done = true;
    state_->canceled = true;
  }
}

void CompletionSource::SetResult() {
  state_->done = true;
}

void CompletionSource::SetCanceled() {
  if (state_->done) return;
  state_->done = true;
  state_->canceled = true;
}

bool CompletionSource::done() const {
  return state_->done;
}

Task<> CompletionSource::Wait(CancellationToken ct) {
  std::shared_ptr<State> s = state_;
  if (s->done) {
    if (s->canceled) throw OperationCanceled();
    co_return;
  }
  // A named awaiter: g++ 12 destroys a capturing lambda twice when it is a temporary inside the
  // co_await expression, which here freed the shared state under the source.
  WaitUntilTask wait([s] { return s->done; }, FrameStage::Update, ct);
  co_await wait;
  if (s->canceled) throw OperationCanceled();
}

// ---- TaskScheduler ---------------------------------------------------------------------------

TaskScheduler::TaskScheduler() : previous_(g_current) {
  g_current = this;
}

TaskScheduler::~TaskScheduler() {
  CancelAll();
  g_current = previous_;
}

TaskScheduler* TaskScheduler::Current() {
  return g_current;
}

void TaskScheduler::Tick(FrameStage stage) {
  auto& list = waiting_[static_cast<int>(stage)];
  if (list.empty()) return;
  std::vector<detail::Waiter*> due = std::move(list);
  list.clear();
  std::vector<detail::Waiter*> keep;
  keep.reserve(due.size());
  for (detail::Waiter* w : due) {
    if (w->token.IsCancellationRequested()) {
      w->canceled = true;
      w->handle.resume();
    } else if (w->Poll()) {
      w->handle.resume();
    } else {
      keep.push_back(w);
    }
  }
  // Waits registered while resuming go after the ones still waiting, keeping arrival order.
  keep.insert(keep.end(), list.begin(), list.end());
  list = std::move(keep);
}

void TaskScheduler::CancelAll() {
  // Resuming a cancelled wait unwinds its task and every task awaiting it; a task that catches
  // the cancellation and waits again is cancelled on the next round.
  for (int round = 0; round < 64; ++round) {
    bool any = false;
    for (auto& list : waiting_) {
      std::vector<detail::Waiter*> due = std::move(list);
      list.clear();
      for (detail::Waiter* w : due) {
        any = true;
        w->canceled = true;
        w->handle.resume();
      }
    }
    if (!any) return;
  }
}

size_t TaskScheduler::pendingCount() const {
  size_t n = 0;
  for (const auto& list : waiting_) n += list.size();
  return n;
}

}  // namespace engine
