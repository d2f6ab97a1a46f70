#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"

using engine::FrameStage;
using engine::World;

namespace {

// A module's service may be created from inside another module's stage hook (a particle
// system enabled by an animation event), and its constructor adds hooks to the stage that is
// running. The running hook must survive that, and so must a hook that removes itself.
TEST(StageHookTest, HookMayAddHooksToItsOwnStageWhileRunning) {
  struct Context {
    World world;
    std::vector<int> log;
    bool added = false;
  } ctx;
  Context* c = &ctx;  // one pointer: std::function keeps it inside the hook list itself
  ctx.world.AddStageHook(FrameStage::Animation, [c] {
    if (!c->added) {
      c->added = true;
      for (int i = 1; i <= 16; ++i)  // enough to move the hook list
        c->world.AddStageHook(FrameStage::Animation, [c, i] { c->log.push_back(i); });
    }
    c->log.push_back(0);  // reads the running hook's capture after the adds
  });
  ctx.world.Step();
  EXPECT_EQ(ctx.log, (std::vector<int>{0}));  // hooks added during the pass wait a frame
  ctx.log.clear();
  ctx.world.Step();
  ASSERT_EQ(ctx.log.size(), 17u);
  EXPECT_EQ(ctx.log.front(), 0);
  EXPECT_EQ(ctx.log.back(), 16);
}

TEST(StageHookTest, HookMayRemoveItselfWhileRunning) {
  World world;
  int runs = 0;
  const std::string label(64, 'b');
  World::HookId self = 0;
  self = world.AddStageHook(FrameStage::Update, [&, label] {
    world.RemoveStageHook(self);
    runs += static_cast<int>(label.size()) / 64;  // the captures are still there
  });
  world.StepFrames(3);
  EXPECT_EQ(runs, 1);
}

}  // namespace
