// The developers' small helpers: the frame-rate label's text and the tiling by depth.

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"
#include "game/debugtools/fpsmeter.h"
#include "game/debugtools/screen_shot_handler.h"
#include "game/debugtools/tile_remapper.h"

namespace game {
namespace {

TEST(FpsmeterTest, ShowsTheWholeRateOfOneFrameAndNeverDividesByZero) {
  // The rate is one over the frame's time, cut to a whole number: 0.4 s gives 2.5 and shows 2, 0.7
  // s gives 1.43 and shows 1, 3 s shows 0. Zero and negative times show 0 instead of being
  // divided.
  const struct {
    float delta;
    const char* shown;
  } cases[] = {
      {1.0f / 60.0f, "FPS: 60"}, {1.0f / 30.0f, "FPS: 30"}, {0.4f, "FPS: 2"},  {0.7f, "FPS: 1"},
      {3.0f, "FPS: 0"},          {0.0f, "FPS: 0"},          {-1.0f, "FPS: 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Fpsmeter::Label(c.delta), c.shown) << c.delta;
}

TEST(FpsmeterTest, RefreshesOncePerRefreshPeriodWithTheRateOfTheTriggeringFrame) {
  engine::testing::Harness h;
  engine::Ref<engine::Text> text;
  h.world().AddScene("S", [&](engine::Scene&) {
    engine::GameObject* label = h.world().CreateObject("Fps");
    text = label->AddComponent<engine::Text>();
    // The label is wired up inside the scene's builder, so the component has its text before the
    // first frame.
    label->AddComponent<Fpsmeter>()->_fpsText = text;
  });
  h.Load("S");
  h.Frame(3);
  EXPECT_EQ(text->text, "FPS: 60");
  // A marker the component would overwrite: while it stands, no refresh has happened.
  text->text = "held";
  h.Seconds(0.5f);
  EXPECT_EQ(text->text, "held") << "no refresh within the second";
  // With the half second before it this makes 1.1 s, just past the period, so the rate replaces
  // the marker.
  h.Seconds(0.6f);
  EXPECT_EQ(text->text, "FPS: 60");
}

TEST(TileRemapperTest, TilesTenAcrossAndByDepthAlong) {
  const struct {
    float z;
    float along;
  } cases[] = {{0.0f, 1.0f}, {0.1f, 5.5f}, {0.2f, 10.0f}, {0.4f, 19.0f}};
  // Along the depth the tiling is 1 + 45 z: 0.1 gives 5.5, 0.2 gives 10 and 0.4 gives 19. Across
  // it is 10 whatever the depth.
  for (const auto& c : cases) {
    const glm::vec2 tiling = TileRemapper::Tiling(c.z);
    EXPECT_FLOAT_EQ(tiling.x, 10.0f) << c.z;
    EXPECT_FLOAT_EQ(tiling.y, c.along) << c.z;
  }

  engine::testing::Harness h;
  engine::Ref<engine::MeshRenderer> renderer;
  auto shared = std::make_shared<engine::Material>("Standard", "Floor");
  h.world().AddScene("S", [&](engine::Scene&) {
    engine::GameObject* floor = h.world().CreateObject("Floor");
    // The depth of 0.1 must give the 5.5 of the table; the width of 3 must not change the 10
    // across.
    floor->transform().SetLocalScale({3.0f, 1.0f, 0.1f});
    renderer = floor->AddComponent<engine::MeshRenderer>();
    renderer->sharedMaterials = {shared};
    floor->AddComponent<TileRemapper>();
  });
  h.Load("S");
  h.Frame();
  // Asking the renderer for its material yields the floor's own instance. Writing to the shared
  // one would retile every object that uses it.
  const glm::vec4 st = renderer->material()->GetVector("_MainTex_ST");
  EXPECT_FLOAT_EQ(st.x, 10.0f);
  EXPECT_FLOAT_EQ(st.y, 5.5f);
  EXPECT_FALSE(shared->HasProperty("_MainTex_ST")) << "the floor's own copy, not the asset";
}

TEST(ScreenShotHandlerTest, CapturesFillTheImagesInOrderAndStopAtTheEndOfTheList) {
  engine::testing::Harness h;
  engine::Ref<ScreenShotHandler> handler;
  engine::Ref<engine::Camera> camera;
  std::vector<engine::Ref<engine::Image>> images;
  h.world().AddScene("S", [&](engine::Scene&) {
    engine::GameObject* eye = h.world().CreateObject("Main Camera");
    camera = eye->AddComponent<engine::Camera>();
    handler = eye->AddComponent<ScreenShotHandler>();
    // Two images mean room for two captures, which sets the limit tested below.
    for (const char* name : {"First", "Second"})
      images.emplace_back(h.world().CreateObject(name)->AddComponent<engine::Image>());
    handler->s_renderer = images;
  });
  h.Load("S");
  h.Frame();
  EXPECT_EQ(ScreenShotHandler::Instance.Get(), handler.Get());

  // Both requests come before a frame has run, so they have to queue. Each claims an image when it
  // is made, which is why the third is refused while `index` has yet to advance.
  EXPECT_TRUE(handler->TakeScreenShot(64, 32));
  ASSERT_NE(camera->targetTexture, nullptr);
  EXPECT_EQ(camera->targetTexture->depthBits(), 16);
  // The static form reaches the same handler through `Instance`, so its capture lands in the
  // second image.
  ScreenShotHandler::TakeScreenshot_static(48, 24);
  EXPECT_FALSE(handler->TakeScreenShot(16, 16)) << "both images are spoken for";
  // The frame carries out both queued captures, each at its own size.
  h.Frame();
  EXPECT_EQ(handler->index(), 2);
  EXPECT_EQ(camera->targetTexture, nullptr) << "the camera draws to the screen again";
  ASSERT_NE(images[0]->sprite, nullptr);
  ASSERT_NE(images[1]->sprite, nullptr);
  EXPECT_EQ(images[0]->sprite->size, glm::vec2(64, 32));
  EXPECT_EQ(images[1]->sprite->size, glm::vec2(48, 24));
  ASSERT_NE(handler->capture(1), nullptr);
  EXPECT_EQ(handler->capture(1)->width(), 48);

  // Refused for good once the list is full: the index stays at 2 and the camera is given no target
  // texture, so it goes on drawing to the screen.
  EXPECT_FALSE(handler->TakeScreenShot(64, 32));
  h.Frame();
  EXPECT_EQ(handler->index(), 2);
  EXPECT_EQ(camera->targetTexture, nullptr);
}

}  // namespace
}  // namespace game
