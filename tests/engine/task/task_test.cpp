/*
 * Checks tasks that start running at the call, suspend on delays, stages, other tasks or
 * completion sources, and resume while the world steps. A task can end with a result, a
 * cancellation or an error; an error goes to the awaiting task, or to the global handler when the
 * task was forgotten. The fixture collects those unobserved messages, so an empty list shows that
 * a cancellation is not reported as an error.
 */
#include "engine/task/task.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/task/errors.h"

using engine::CancellationToken;
using engine::CancellationTokenSource;
using engine::Delay;
using engine::Task;
using engine::World;

namespace {

class TaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
    previous = engine::SetUnobservedErrorHandler([this](std::exception_ptr e) {
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& ex) {
        errors.push_back(ex.what());
      }
    });
  }
  // The installed handler captures the fixture, so the old one must come back before the fixture
  // is destroyed.
  void TearDown() override { engine::SetUnobservedErrorHandler(previous); }
  World world;
  std::vector<std::string> errors;
  engine::UnobservedErrorHandler previous;
};

Task<> Steps(std::vector<std::string>& trace, float wait, CancellationToken ct) {
  trace.push_back("begin");
  co_await Delay(wait, ct);
  trace.push_back("after wait");
  co_await Delay(wait, ct);
  trace.push_back("end");
}

TEST_F(TaskTest, RunsEagerlyAndResumesAfterScaledDelays) {
  std::vector<std::string> trace;
  Steps(trace, 0.5f, {}).Forget();
  EXPECT_EQ(trace, std::vector<std::string>{"begin"});
  world.StepFrames(29);
  EXPECT_EQ(trace.size(), 1u);
  world.StepFrames(2);
  EXPECT_EQ(trace.size(), 2u);
  engine::Time::SetTimeScale(0.0f);
  world.StepFrames(200);
  EXPECT_EQ(trace.size(), 2u);
  // At double speed each frame counts for 1/30 s, so the second 0.5 s wait needs about 15 frames;
  // 16 leave one spare.
  engine::Time::SetTimeScale(2.0f);
  world.StepFrames(16);
  EXPECT_EQ(trace.back(), "end");
}

TEST_F(TaskTest, CancellationEndsSilentlyAtTheNextWait) {
  std::vector<std::string> trace;
  CancellationTokenSource source;
  Task<> t = Steps(trace, 0.5f, source.Token());
  world.StepFrames(3);
  source.Cancel();
  source.Dispose();  // safe while the task still holds the token
  world.StepFrames(60);
  EXPECT_EQ(trace, std::vector<std::string>{"begin"});
  EXPECT_TRUE(t.IsCompleted());
  EXPECT_TRUE(t.IsCanceled());
  EXPECT_TRUE(errors.empty());
}

TEST_F(TaskTest, AlreadyCancelledTokenStopsAtTheFirstWait) {
  std::vector<std::string> trace;
  CancellationTokenSource source;
  source.Cancel();
  // The body still runs up to its first wait, so "begin" is recorded even though the token is
  // already cancelled.
  Steps(trace, 0.1f, source.Token()).Forget();
  world.Step();
  EXPECT_EQ(trace, std::vector<std::string>{"begin"});
  EXPECT_TRUE(errors.empty());
}

Task<int> Produce(float wait) {
  co_await Delay(wait);
  co_return 42;
}

Task<> Consume(int& out) { out = co_await Produce(0.1f); }

TEST_F(TaskTest, AwaitingAnotherTaskGetsItsResult) {
  int out = 0;
  Consume(out).Forget();
  world.StepFrames(10);
  EXPECT_EQ(out, 42);
}

Task<> Fails() {
  co_await Delay(0.0f);
  throw std::runtime_error("bad step");
}

Task<> Catches(std::string& seen) {
  try {
    co_await Fails();
  } catch (const std::exception& e) {
    seen = e.what();
  }
}

TEST_F(TaskTest, ErrorsGoToTheAwaiterOrToTheUnobservedHandler) {
  std::string seen;
  Catches(seen).Forget();
  // A second, separate run that nobody awaits; the handler gets one message, not two, because the
  // first run's error was caught by its awaiter.
  Fails().Forget();
  world.StepFrames(3);
  EXPECT_EQ(seen, "bad step");
  EXPECT_EQ(errors, std::vector<std::string>{"bad step"});
}

TEST_F(TaskTest, YieldToALaterStageResumesInTheSameFrame) {
  std::vector<std::string> trace;
  world.AddStageHook(engine::FrameStage::Update, [&] { trace.push_back("update"); });
  world.AddStageHook(engine::FrameStage::LateUpdate, [&] { trace.push_back("late hook"); });
  // The coroutine reaches its captures through this closure, so the closure must outlive the task;
  // a temporary lambda would be gone before the resume.
  auto body = [&]() -> Task<> {
    co_await engine::Yield(engine::FrameStage::LateUpdate);
    trace.push_back("resumed");
  };
  body().Forget();
  world.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"update", "resumed", "late hook"}));
}

TEST_F(TaskTest, CompletionSourceResumesWaitersAndCancelsThemWhenDropped) {
  auto source = std::make_unique<engine::CompletionSource>();
  int finished = 0;
  auto waiter = [&](engine::CompletionSource& s) -> Task<> {
    co_await s.Wait();
    ++finished;
  };
  Task<> a = waiter(*source);
  world.Step();
  EXPECT_EQ(finished, 0);
  source->SetResult();
  world.Step();
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(a.IsCompleted());

  auto second = std::make_unique<engine::CompletionSource>();
  Task<> b = waiter(*second);
  second.reset();
  world.Step();
  EXPECT_TRUE(b.IsCanceled());
  EXPECT_EQ(finished, 1);
}

TEST(TaskShutdown, WorldShutdownUnwindsPendingTasks) {
  bool destructorRan = false;
  struct Guard {
    bool* flag;
    ~Guard() { *flag = true; }
  };
  {
    World world;
    // Captures nothing and takes the flag as a parameter, which is copied into the coroutine
    // frame: the frame outlives this closure, which is destroyed before the world.
    auto body = [](bool* flag) -> Task<> {
      Guard g{flag};
      // No step is taken, so the wait cannot elapse; the guard's destructor runs only if the
      // shutdown destroys the suspended frame.
      co_await Delay(100.0f);
    };
    body(&destructorRan).Forget();
  }
  EXPECT_TRUE(destructorRan);  // no leaked frame (ASan would also report it)
}

}  // namespace
