#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"

namespace {

TEST(WorldStageHooksTest, HookMayAddHooksToItsOwnStageWhileItRuns) {
  engine::World world;
  int runs = 0;
  int added = 0;
  // Small captures live inside the hook list itself, which grows under the running hook.
  world.AddStageHook(engine::FrameStage::Animation, [&world, &runs] {
    for (int i = 0; i < 8; ++i) world.AddStageHook(engine::FrameStage::Animation, [] {});
    ++runs;
  });
  world.AddStageHook(engine::FrameStage::Animation, [&added] { ++added; });
  world.Step();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(added, 1);  // hooks added during the stage run from the next frame
  world.Step();
  EXPECT_EQ(runs, 2);
}

TEST(WorldStageHooksTest, HookMayRemoveItselfWhileItRuns) {
  engine::World world;
  auto owned = std::make_shared<int>(7);
  int seen = 0;
  engine::World::HookId id = 0;
  id = world.AddStageHook(engine::FrameStage::LateUpdate, [&world, &id, &seen, owned] {
    world.RemoveStageHook(id);
    seen += *owned;  // its captures must still be there
  });
  owned.reset();
  world.StepFrames(3);
  EXPECT_EQ(seen, 7);
}

}  // namespace
