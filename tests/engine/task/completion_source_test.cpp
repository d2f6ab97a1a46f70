/*
 * Covers both ways a wait on a completion source can end: after SetResult the awaiting task has
 * run on by the end of the next step, and destroying an unset source cancels it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/world.h"
#include "engine/task/task.h"

namespace {

engine::Task<> AwaitSource(engine::CompletionSource& source, bool* resumed) {
  co_await source.Wait();
  *resumed = true;
}

TEST(CompletionSourceTest, AwaitingTaskResumesAndTheSourceStaysSound) {
  engine::World world;
  bool resumed = false;
  {
    engine::CompletionSource source;
    engine::Task<> task = AwaitSource(source, &resumed);
    source.SetResult();
    world.Step();
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsCanceled());
    EXPECT_TRUE(source.done());  // reads the shared state the finished wait also held
  }
}

TEST(CompletionSourceTest, SourceDyingUnsetCancelsTheWait) {
  engine::World world;
  bool resumed = false;
  std::optional<engine::CompletionSource> source;
  source.emplace();
  engine::Task<> task = AwaitSource(*source, &resumed);
  // The task is still suspended on the source here, so the line after its co_await must not run.
  source.reset();
  world.Step();
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_FALSE(resumed);
}

}  // namespace
