#pragma once
// Cancellation sources and tokens for async tasks. The state is shared, so a source may be
// disposed while tasks still hold its tokens: they keep reading the state they last saw.

#include <exception>
#include <memory>

namespace engine {

// Thrown at a task's wait when its token is cancelled; ends the task silently.
struct OperationCanceled : std::exception {
  [[nodiscard]] const char* what() const noexcept override { return "operation canceled"; }
};

class CancellationToken {
 public:
  CancellationToken() = default;  // never cancelled
  [[nodiscard]] bool IsCancellationRequested() const { return state_ && state_->cancelled; }
  [[nodiscard]] bool CanBeCanceled() const { return state_ != nullptr; }
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceled();
  }
  [[nodiscard]] static CancellationToken None() { return {}; }

 private:
  friend class CancellationTokenSource;
  struct State {
    bool cancelled = false;
  };
  explicit CancellationToken(std::shared_ptr<State> s) : state_(std::move(s)) {}
  std::shared_ptr<State> state_;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource() : state_(std::make_shared<CancellationToken::State>()) {}
  [[nodiscard]] CancellationToken Token() const { return CancellationToken(state_); }
  void Cancel() {
    if (state_) state_->cancelled = true;
  }
  // Releases the source; tokens already handed out stay valid. Cancel after Dispose does nothing.
  void Dispose() { state_.reset(); }
  [[nodiscard]] bool IsCancellationRequested() const { return state_ && state_->cancelled; }
  [[nodiscard]] bool disposed() const { return state_ == nullptr; }

 private:
  std::shared_ptr<CancellationToken::State> state_;
};

}  // namespace engine
