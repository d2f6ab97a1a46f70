#pragma once
// Async tasks: eager C++20 coroutines for fire-and-forget sequences that wait on frame time,
// frame stages, tweens and other tasks.
//
//   engine::Task<> Inject(engine::CancellationToken ct) {
//     co_await engine::Delay(0.5f, ct);       // scaled seconds, resumes at the update stage
//     co_await engine::Yield(FrameStage::LateUpdate);
//   }
//   Inject(source.Token()).Forget();
//
// A cancelled token ends the task silently at its next wait (OperationCanceled unwinds it).
// Any other exception ends that task only: it is rethrown to an awaiting task, or, when nothing
// ever awaits the task, handed to the unobserved-error handler (errors.h).

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/frame_stage.h"
#include "engine/task/cancellation.h"

namespace engine {

namespace detail {

struct TaskStateBase {
  bool done = false;
  bool observed = false;
  bool wasCanceled = false;
  std::exception_ptr error;
  std::coroutine_handle<> continuation;
  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;
  ~TaskStateBase();
  [[nodiscard]] bool canceled() const { return wasCanceled; }
  void Fail(std::exception_ptr e);
};

template <class T>
struct TaskState : TaskStateBase {
  std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

template <class T>
struct PromiseBase {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

  std::suspend_never initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
      std::shared_ptr<TaskState<T>> s = h.promise().state;
      s->done = true;
      std::coroutine_handle<> next = std::exchange(s->continuation, {});
      h.destroy();  // the frame owns nothing the task object needs any more
      return next ? next : std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() { state->Fail(std::current_exception()); }
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::PromiseBase<T> {
    Task get_return_object() { return Task(this->state); }
    template <class U>
    void return_value(U&& v) {
      this->state->value.emplace(std::forward<U>(v));
    }
  };

  Task() = default;
  [[nodiscard]] bool IsCompleted() const { return !state_ || state_->done; }
  [[nodiscard]] bool IsFaulted() const { return state_ && state_->error && !state_->canceled(); }
  [[nodiscard]] bool IsCanceled() const { return state_ && state_->canceled(); }
  // Lets the task run on with nobody awaiting it.
  void Forget() { state_.reset(); }

  bool await_ready() const noexcept { return IsCompleted(); }
  void await_suspend(std::coroutine_handle<> h) { state_->continuation = h; }
  T await_resume() {
    if (!state_) throw OperationCanceled();
    state_->observed = true;
    if (state_->error) std::rethrow_exception(state_->error);
    return std::move(*state_->value);
  }

 private:
  explicit Task(std::shared_ptr<detail::TaskState<T>> s) : state_(std::move(s)) {}
  std::shared_ptr<detail::TaskState<T>> state_;
};

template <>
class [[nodiscard]] Task<void> {
 public:
  struct promise_type : detail::PromiseBase<void> {
    Task get_return_object() { return Task(this->state); }
    void return_void() {}
  };

  Task() = default;
  [[nodiscard]] bool IsCompleted() const { return !state_ || state_->done; }
  [[nodiscard]] bool IsFaulted() const { return state_ && state_->error && !state_->canceled(); }
  [[nodiscard]] bool IsCanceled() const { return state_ && state_->canceled(); }
  void Forget() { state_.reset(); }

  bool await_ready() const noexcept { return IsCompleted(); }
  void await_suspend(std::coroutine_handle<> h) { state_->continuation = h; }
  void await_resume() {
    if (!state_) return;
    state_->observed = true;
    if (state_->error) std::rethrow_exception(state_->error);
  }

 private:
  explicit Task(std::shared_ptr<detail::TaskState<void>> s) : state_(std::move(s)) {}
  std::shared_ptr<detail::TaskState<void>> state_;
};

// ---- Waits -----------------------------------------------------------------------------------

class TaskScheduler;

namespace detail {
// A suspended wait registered with the scheduler; lives in the waiting coroutine's frame.
struct Waiter {
  std::coroutine_handle<> handle;
  CancellationToken token;
  bool canceled = false;
  Waiter() = default;
  explicit Waiter(CancellationToken ct) : token(std::move(ct)) {}
  Waiter(const Waiter&) = delete;
  Waiter& operator=(const Waiter&) = delete;
  virtual ~Waiter() = default;
  // Called once per tick of the waiter's stage; true resumes the coroutine.
  virtual bool Poll() = 0;
  // Ends the wait: throws OperationCanceled when the wait was cancelled.
  void Finish() const {
    if (canceled || token.IsCancellationRequested()) throw OperationCanceled();
  }
};
// Registers a suspended wait; false when no scheduler runs (the wait then ends cancelled).
bool Enqueue(Waiter* waiter, std::coroutine_handle<> h, FrameStage stage);
}  // namespace detail

// Waits `seconds` of frame time (scaled unless ignoreTimeScale), counted from the frame after
// the wait began, and resumes at the update stage.
struct Delay : detail::Waiter {
  explicit Delay(float seconds, CancellationToken ct = {}, bool ignoreTimeScale = false);
  bool await_ready() const { return token.IsCancellationRequested(); }
  bool await_suspend(std::coroutine_handle<> h);
  void await_resume() const { Finish(); }
  bool Poll() override;

 private:
  float seconds_;
  float elapsed_ = 0.0f;
  int64_t startFrame_ = 0;
  bool unscaled_;
};

// Resumes at the next run of `stage` (later in this frame if that stage is still to come).
// Update waits run in the tasks stage, right after the components' updates.
struct Yield : detail::Waiter {
  explicit Yield(FrameStage stage = FrameStage::Update, CancellationToken ct = {})
      : Waiter(std::move(ct)), stage_(stage) {}
  bool await_ready() const { return token.IsCancellationRequested(); }
  bool await_suspend(std::coroutine_handle<> h) { return detail::Enqueue(this, h, stage_); }
  void await_resume() const { Finish(); }
  bool Poll() override { return true; }

 private:
  FrameStage stage_;
};

// Resumes at `stage` of a later frame, never in this one.
struct NextFrameAt : detail::Waiter {
  explicit NextFrameAt(FrameStage stage = FrameStage::Update, CancellationToken ct = {});
  bool await_ready() const { return token.IsCancellationRequested(); }
  bool await_suspend(std::coroutine_handle<> h) { return detail::Enqueue(this, h, stage_); }
  void await_resume() const { Finish(); }
  bool Poll() override;

 private:
  FrameStage stage_;
  int64_t frame_;
};

// Resumes at the first run of `stage` where the condition holds (checked at once first).
struct WaitUntilTask : detail::Waiter {
  explicit WaitUntilTask(std::function<bool()> condition, FrameStage stage = FrameStage::Update,
                         CancellationToken ct = {})
      : Waiter(std::move(ct)), condition_(std::move(condition)), stage_(stage) {}
  bool await_ready() const { return token.IsCancellationRequested() || condition_(); }
  bool await_suspend(std::coroutine_handle<> h) { return detail::Enqueue(this, h, stage_); }
  void await_resume() const { Finish(); }
  bool Poll() override { return condition_(); }

 private:
  std::function<bool()> condition_;
  FrameStage stage_;
};

// A one-shot completion other code sets (a tween's end, an ad's close...). Awaiting tasks resume
// at the next update-stage tick after SetResult; if the source dies unset, they are cancelled.
class CompletionSource {
 public:
  CompletionSource();
  ~CompletionSource();
  CompletionSource(const CompletionSource&) = delete;
  CompletionSource& operator=(const CompletionSource&) = delete;

  void SetResult();
  void SetCanceled();
  [[nodiscard]] bool done() const;
  // An awaitable for this completion; may be awaited by any number of tasks.
  [[nodiscard]] Task<> Wait(CancellationToken ct = {});

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// Runs the waits: one per world, ticked by the world at each frame stage that has waiters.
class TaskScheduler {
 public:
  TaskScheduler();
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  void Tick(FrameStage stage);
  // Cancels every pending wait (used when the world shuts down, so every frame unwinds).
  void CancelAll();
  [[nodiscard]] size_t pendingCount() const;

  static TaskScheduler* Current();

 private:
  friend bool detail::Enqueue(detail::Waiter*, std::coroutine_handle<>, FrameStage);
  std::vector<detail::Waiter*> waiting_[static_cast<int>(FrameStage::kCount)];
  TaskScheduler* previous_;
};

}  // namespace engine
