// The map's camera scroller: its rest before the token, the player's drag, the back-to-the-token
// button and its glide, the clamp at the end of the path, the follow after a jump, the parallax
// layer and the second scenery block.

#include "game/progression/parallax_background.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_query.h"
#include "map_fixture.h"

namespace maptest {
namespace {

using game::ParallaxBackground;

// A finger drags from near the top of the screen down to near the bottom: the view moves on
// along the path, as if the finger pulled the map toward the player.
void DragDown(engine::testing::Harness& h, float pixels, int frames) {
  h.Drag({{360.0f, 1150.0f}, {360.0f, 1150.0f - pixels}}, frames);
  h.PlayScript();
}

[[nodiscard]] float Rest() {
  return MapFixture::path().bottom - 6.0f;
}

[[nodiscard]] int Blocks() {
  int n = 0;
  for (auto& root : engine::World::Current().activeScene().roots())
    if (root->name() == "Environment" && root->activeInHierarchy()) ++n;
  return n;
}

TEST_F(MapFixture, WithoutADragTheCameraRestsSixUnitsBeforeTheToken) {
  Open(0);  // the token stands on point 0
  h().Frame(30);
  EXPECT_FLOAT_EQ(camera().position().z, PointPos(0).z - 6.0f);
  EXPECT_FALSE(ParallaxBackground::Instance->toBotbutton->activeSelf());
}

TEST_F(MapFixture, DraggingAheadShowsTheButtonWhichGlidesTheCameraBackToItsRest) {
  Open(1, 0);
  h().Frame(30);
  const float rest = camera().position().z;
  const glm::vec3 layer = ParallaxBackground::Instance->transform().position();
  DragDown(h(), 900.0f, 20);
  DragDown(h(), 900.0f, 20);
  h().Frame(2);
  const float ahead = camera().position().z;
  ASSERT_GT(ahead, PointPos(1).z + 1.0f) << "dragged more than 7 units ahead";
  EXPECT_TRUE(ParallaxBackground::Instance->toBotbutton->activeSelf());
  EXPECT_NEAR(ParallaxBackground::Instance->transform().position().z - layer.z,
              0.6f * (ahead - rest), 0.05f)
      << "the background layer follows a share of the camera";

  ASSERT_TRUE(engine::TapUiObject(h().world(), "ToBotButton").has_value());
  h().Frame(2);
  ASSERT_TRUE(ParallaxBackground::Instance->toBot);
  // 15 x speed units a second: the way back takes about (ahead - rest) / 75 seconds.
  const int frames = static_cast<int>(std::ceil((ahead - rest) / 75.0f * 60.0f)) + 3;
  h().Frame(frames);
  EXPECT_FALSE(ParallaxBackground::Instance->toBot) << "arrived";
  EXPECT_NEAR(camera().position().z, Rest(), 0.01f);
  h().Frame(5);
  EXPECT_FLOAT_EQ(camera().position().z, Rest()) << "the clamp holds it at its rest";
  EXPECT_FALSE(ParallaxBackground::Instance->toBotbutton->activeSelf());
}

TEST_F(MapFixture, DraggingBackBeforeTheTokenIsHeldAtTheRest) {
  Open(11, 10);
  h().Frame(30);
  h().Drag({{360.0f, 200.0f}, {360.0f, 1100.0f}}, 20);
  h().PlayScript();
  h().Frame();
  EXPECT_FLOAT_EQ(camera().position().z, Rest());
}

TEST_F(MapFixture, NearTheEndOfThePathTheCameraCannotScroll) {
  Open(50, 49);  // the token on point 50: top - 10 lies before bottom - 6
  h().Frame(30);
  const float rest = camera().position().z;
  ASSERT_LT(path().top - 10.0f, path().bottom - 6.0f);
  DragDown(h(), 900.0f, 20);
  h().Frame();
  EXPECT_FLOAT_EQ(camera().position().z, rest);
}

TEST_F(MapFixture, AfterTheJumpTheLowerEdgeEasesToTheNewPointAndPushesTheCamera) {
  Open(1);
  h().Frame(2);
  const float start = camera().position().z;
  EXPECT_FLOAT_EQ(start, PointPos(0).z - 6.0f);
  WalkEnds();
  h().Frame();
  const float gap = path().current - path().bottom;
  ASSERT_GT(gap, 0.0f);
  h().Frame();
  EXPECT_LT(path().current - path().bottom, gap) << "a fraction dt of the gap each frame";
  h().Seconds(6.0f);
  EXPECT_NEAR(path().bottom, PointPos(1).z, 0.01f);
  EXPECT_NEAR(camera().position().z, PointPos(1).z - 6.0f, 0.01f);
}

TEST_F(MapFixture, ScrollingPastTheReachAddsTheSecondSceneryBlockOnce) {
  Open(9, 8);  // the token on point 9, the camera at about z 12
  h().Frame(5);
  ASSERT_EQ(Blocks(), 1);
  ASSERT_LT(camera().position().z, ParallaxBackground::Instance->reach);
  for (int i = 0; i < 4 && camera().position().z <= ParallaxBackground::Instance->reach; ++i)
    DragDown(h(), 900.0f, 20);
  h().Frame(2);
  ASSERT_GT(camera().position().z, ParallaxBackground::Instance->reach);
  EXPECT_EQ(Blocks(), 2);
  DragDown(h(), 900.0f, 20);
  EXPECT_EQ(Blocks(), 2) << "only once";
}

TEST_F(MapFixture, AMapOpenedPast42NeverAddsASecondBlock) {
  Open(24, 23);  // the token's point lies beyond z 42
  ASSERT_GE(path().current, 42.0f);
  h().Frame(5);
  DragDown(h(), 900.0f, 20);
  h().Frame(2);
  ASSERT_GT(camera().position().z, ParallaxBackground::Instance->reach);
  EXPECT_EQ(Blocks(), 1);
}

}  // namespace
}  // namespace maptest
