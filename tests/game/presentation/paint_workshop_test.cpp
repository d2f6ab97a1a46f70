// The developers' workshop as a developer uses it: opened from the debug panel on the map, a
// stroke of the finger across the board paints it, the capture button fills a thumbnail, and
// the back button returns to the map.

#include <gtest/gtest.h>

#include "engine/debugpanel/debug_panel.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_query.h"
#include "game/debugtools/screen_shot_handler.h"
#include "game/frame/game_controller.h"
#include "game/presentation/paintable.h"
#include "game/scenes/scenes.h"
#include "game/scenes/workshop_build.h"

namespace game {
namespace {

TEST(PaintWorkshopTest, OpenedFromThePanelItPaintsUnderTheFingerAndCaptures) {
  GameController::state = GameState::STARTING;
  scenes::GameAssets assets;
  engine::testing::Harness h({{"level", 1}});
  scenes::RegisterScenes(h.world(), assets);
  h.Load(scenes::kMapScene);
  h.Frame(2);
  engine::DebugPanel& panel = h.world().Service<engine::DebugPanel>();
  panel.Show();
  panel.Press(panel.Find("OpenWorkshop")->id);
  EXPECT_FALSE(panel.visible());
  h.Frame(3);
  ASSERT_EQ(h.activeSceneName(), scenes::kWorkshopScene);

  const Paintable* board = h.world().FindFirstObjectByType<Paintable>();
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(board->ready());
  const engine::Camera* camera = engine::Camera::main();
  const glm::vec3 middle = board->transform().position();
  const glm::vec2 from = glm::vec2(camera->WorldToScreenPoint(middle - glm::vec3(1, 0, 0)));
  const glm::vec2 to = glm::vec2(camera->WorldToScreenPoint(middle + glm::vec3(1, 0, 0)));
  h.Drag({from, to}, 4);
  // The board's quad spans the whole texture: its middle is the texture's middle.
  const engine::Texture& paint = board->getExtend()->image();
  const glm::vec4 centre = paint.GetPixel(512, 512);
  EXPECT_GT(centre.w, 0.5f) << "the stroke crosses the board's middle";
  EXPECT_EQ(paint.GetPixel(512, 1000), glm::vec4(0.0f)) << "far from the stroke";

  ASSERT_TRUE(engine::TapUiObject(h.world(), "ShotButton").has_value());
  h.Frame(4);
  const ScreenShotHandler* shots = ScreenShotHandler::Instance.Get();
  ASSERT_NE(shots, nullptr);
  EXPECT_EQ(shots->index(), 1);
  ASSERT_NE(shots->s_renderer[0]->sprite, nullptr);

  ASSERT_TRUE(engine::TapUiObject(h.world(), "BackButton").has_value());
  h.Frame(4);
  EXPECT_EQ(h.activeSceneName(), scenes::kMapScene);
}

}  // namespace
}  // namespace game
