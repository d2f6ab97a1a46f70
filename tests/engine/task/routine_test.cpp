/*
 * Drives coroutine routines through a stepped world and checks when each part of a body runs. A
 * started body runs at once up to its first yield; later parts run inside world steps, so the
 * tests read counters or traces after a known number of frames. Routines start through a
 * component, which can also stop them, or detached through the world. Bodies hold references to
 * the tests' locals, which must stay alive while a body can still run.
 */
#include "engine/task/routine.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/task/errors.h"

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;
using engine::World;

namespace {

class Host : public engine::Behaviour<Host> {};

// Adds one before each yield and one after the loop, so a full run leaves frames + 1: with frames
// = 3 the counter goes 1, 2, 3, 4.
Routine CountFrames(int& counter, int frames) {
  for (int i = 0; i < frames; ++i) {
    ++counter;
    co_yield NextFrame{};
  }
  ++counter;
}

Routine AfterSeconds(float seconds, bool& fired) {
  co_yield WaitSeconds{seconds};
  fired = true;
}

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fixes each frame at 1/60 s, which lets the tests turn seconds into frames: 0.5 s is 30
    // frames.
    engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
    host = world.CreateObject("host")->AddComponent<Host>();
  }
  World world;
  Host* host = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsSynchronouslyThenOneStepPerFrame) {
  int counter = 0;
  host->StartRoutine(CountFrames(counter, 3));
  EXPECT_EQ(counter, 1);
  world.Step();
  EXPECT_EQ(counter, 2);
  world.StepFrames(5);
  EXPECT_EQ(counter, 4);
  EXPECT_EQ(world.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, WaitSecondsIsScaledAndFreezesAtTimeScaleZero) {
  bool fired = false;
  host->StartRoutine(AfterSeconds(0.5f, fired));
  engine::Time::SetTimeScale(0.0f);
  world.StepFrames(120);
  EXPECT_FALSE(fired);
  engine::Time::SetTimeScale(1.0f);
  // 29 frames are about 0.483 s, still short; the two after them pass 0.5 s with one frame to
  // spare for float rounding.
  world.StepFrames(29);
  EXPECT_FALSE(fired);
  world.StepFrames(2);
  EXPECT_TRUE(fired);
}

struct StopCase {
  const char* name;
  std::function<void(World&, Host*, engine::RoutineHandle)> stop;
};

class RoutineStops : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStops, StoppedSequenceNeverRunsAgain) {
  int counter = 0;
  auto handle = host->StartRoutine(CountFrames(counter, 100));
  world.Step();
  GetParam().stop(world, host, handle);
  // Read after the stop, because the destroying case steps one more frame on its way.
  const int at = counter;
  world.StepFrames(5);
  EXPECT_EQ(counter, at);
  EXPECT_FALSE(world.routines().IsRunning(handle));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RoutineStops,
    ::testing::Values(
        StopCase{"by_handle", [](World&, Host* h, auto id) { h->StopRoutine(id); }},
        StopCase{"stop_all", [](World&, Host* h, auto) { h->StopAllRoutines(); }},
        StopCase{"owner_disabled", [](World&, Host* h, auto) { h->SetEnabled(false); }},
        StopCase{"object_deactivated",
                 [](World&, Host* h, auto) { h->gameObject().SetActive(false); }},
        // Destruction takes effect at the end of the frame; the sequence ends with it.
        StopCase{"owner_destroyed",
                 [](World& w, Host* h, auto) {
                   w.Destroy(&h->gameObject());
                   w.Step();
                 }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(RoutineTest, CannotStartOnADisabledComponent) {
  host->SetEnabled(false);
  int counter = 0;
  auto handle = host->StartRoutine(CountFrames(counter, 3));
  EXPECT_FALSE(handle.valid());
  EXPECT_EQ(counter, 0);
}

TEST_F(RoutineTest, DetachedSequenceOutlivesADisabledComponent) {
  int counter = 0;
  world.routines().StartDetached(CountFrames(counter, 3));
  host->SetEnabled(false);
  world.StepFrames(5);
  EXPECT_EQ(counter, 4);
}

Routine Outer(std::vector<int>& trace, int& inner) {
  trace.push_back(1);
  co_yield CountFrames(inner, 2);
  trace.push_back(2);
}

TEST_F(RoutineTest, NestedSequenceRunsToCompletionBeforeItsParentContinues) {
  std::vector<int> trace;
  int inner = 0;
  host->StartRoutine(Outer(trace, inner));
  EXPECT_EQ(trace, std::vector<int>{1});
  EXPECT_EQ(inner, 1);
  // The inner counter goes from 1 to 3 over these two frames, and the parent runs on in the same
  // frame in which the inner body ends.
  world.StepFrames(2);
  EXPECT_EQ(trace, (std::vector<int>{1, 2}));
  EXPECT_EQ(inner, 3);
}

Routine StopsItself(Host* host, int& counter) {
  ++counter;
  // Stops the routine while its own body is executing; the body still runs on to the yield and is
  // not resumed from there.
  host->StopAllRoutines();
  co_yield NextFrame{};
  ++counter;
}

TEST_F(RoutineTest, SequenceMayStopItselfFromInsideItsStep) {
  int counter = 0;
  host->StartRoutine(StopsItself(host, counter));
  world.StepFrames(3);
  EXPECT_EQ(counter, 1);
}

Routine Throws() {
  co_yield NextFrame{};
  throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AnErrorEndsOnlyThatSequenceAndReachesTheHandler) {
  std::string seen;
  auto previous = engine::SetUnobservedErrorHandler([&](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      seen = ex.what();
    }
  });
  int counter = 0;
  host->StartRoutine(Throws());
  // Steps alongside the throwing routine; reaching 4 proves that the error did not stop it.
  host->StartRoutine(CountFrames(counter, 3));
  world.StepFrames(5);
  EXPECT_EQ(seen, "boom");
  EXPECT_EQ(counter, 4);
  // The handler holds references to this test's locals, so it must not stay installed.
  engine::SetUnobservedErrorHandler(previous);
}

Routine EndOfFrameMark(std::vector<std::string>& trace) {
  co_yield engine::WaitEndOfFrame{};
  trace.push_back("end of frame");
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
  std::vector<std::string> trace;
  world.AddStageHook(engine::FrameStage::LateUpdate, [&] { trace.push_back("late"); });
  world.AddStageHook(engine::FrameStage::Update, [&] {
    // Starting from inside Update, in frame 1 only, puts the wait in the same frame as the late
    // hook, so one step shows their order.
    if (engine::Time::frameCount() == 1) host->StartRoutine(EndOfFrameMark(trace));
  });
  world.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"late", "end of frame"}));
}

}  // namespace
