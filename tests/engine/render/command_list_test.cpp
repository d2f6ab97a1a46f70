/*
 * Records commands into lists, runs them through the static Graphics call and checks what the
 * world's render service has logged. A list can be run more than once and can be reused after
 * clearing. The log grows in execution order across lists, until a caller takes it or the next
 * world step drops it.
 */
#include "engine/render/command_list.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_service.h"
#include "engine/render/texture.h"

using engine::RenderCommandType;

namespace {

TEST(CommandListTest, ExecutedCommandsArriveInOrderUntilTaken) {
  engine::World world;
  auto target = std::make_shared<engine::RenderTexture>(64, 64, "paint");
  auto canvas = std::make_shared<engine::Texture>(64, 64, "canvas");
  auto mesh = std::make_shared<engine::Mesh>("stroke");
  auto brush = std::make_shared<engine::Material>("UI");

  engine::CommandList list("paint");
  list.SetRenderTarget(target);
  list.ClearRenderTarget(true, true, {0, 0, 0, 0});
  list.DrawMesh(mesh, glm::mat4(2.0f), brush, 1);
  list.DrawMesh(nullptr, glm::mat4(1.0f), brush);  // nothing to draw: not recorded
  list.CopyTexture(target, canvas);
  list.SetRenderTarget(nullptr);
  // Six calls were made, but the draw without a mesh adds no entry, so the first list fills log
  // positions 0 to 4 below.
  ASSERT_EQ(list.commands().size(), 5u);

  engine::Graphics::ExecuteCommandList(list);
  // Emptying and refilling the list must not disturb what already ran: the log still has to show
  // the first five commands, followed by the new draw as the sixth.
  list.Clear();
  list.DrawMesh(mesh, glm::mat4(1.0f), brush);
  engine::Graphics::ExecuteCommandList(list);

  auto& render = world.Service<engine::RenderService>();
  const auto& issued = render.executed();
  std::vector<RenderCommandType> types;
  for (const auto& c : issued) types.push_back(c.type);
  EXPECT_EQ(types, (std::vector<RenderCommandType>{
                       RenderCommandType::SetRenderTarget, RenderCommandType::ClearRenderTarget,
                       RenderCommandType::DrawMesh, RenderCommandType::CopyTexture,
                       RenderCommandType::SetRenderTarget, RenderCommandType::DrawMesh}));
  EXPECT_EQ(issued[0].target, target);
  EXPECT_EQ(issued[2].mesh, mesh);
  EXPECT_EQ(issued[2].submesh, 1);
  EXPECT_EQ(issued[2].matrix, glm::mat4(2.0f));
  EXPECT_EQ(issued[3].source, target);
  EXPECT_EQ(issued[3].destination, canvas);
  EXPECT_EQ(issued[4].target, nullptr);

  EXPECT_EQ(render.TakeExecuted().size(), 6u);
  EXPECT_TRUE(render.executed().empty());
}

TEST(CommandListTest, WhatNobodyTakesIsDroppedWhenTheNextFrameStarts) {
  engine::World world;
  auto target = std::make_shared<engine::RenderTexture>(8, 8, "paint", 0);
  engine::CommandList list("fill");
  list.SetRenderTarget(target);
  list.ClearRenderTarget(false, true, {1, 0, 0, 1});
  auto& render = world.Service<engine::RenderService>();
  for (int frame = 0; frame < 3; ++frame) {
    // Two runs of a two-command list give 4 entries. If the log survived world.Step(), the second
    // pass would see 8.
    engine::Graphics::ExecuteCommandList(list);
    engine::Graphics::ExecuteCommandList(list);
    EXPECT_EQ(render.executed().size(), 4u) << "frame " << frame;
    world.Step();
  }
  EXPECT_TRUE(render.executed().empty());
  // Dropping the log does not undo the work: the target still holds the red it was cleared to.
  EXPECT_EQ(render.ReadPixels(*target).GetPixel(1, 1), glm::vec4(1, 0, 0, 1)) << "it did run";
}

}  // namespace
