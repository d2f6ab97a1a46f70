/*
 * Checks how a canvas turns the screen size into a scale factor, a size in canvas units and a
 * position in pixels. The tests resize the screen or add a scaler and then read the results
 * without stepping a frame, so the canvas has to be current on each read. Root overlay canvases
 * follow the screen, while world-space and nested ones take their size from their own rectangle or
 * their parent.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_scaler.h"
#include "ui_fixture.h"

namespace {

using engine::CanvasScaler;
using engine::RectTransform;
using engine::ScaleMode;
using engine::Screen;
using ui_test::ExpectVec2;

class CanvasTest : public ui_test::UiFixture {};

struct ScaleCase {
  const char* name;
  int width, height;
  ScaleMode mode;
  float match;
  float constantScale;
  float expectedScale;
};

// Width and height ratios are taken against 720 x 1280. At 1080 x 1280 they are 1.5 and 1, so
// match 0 gives 1.5 and match 1 gives 1; a match of 7 has to act like 1.
TEST_F(CanvasTest, ScaleFactorAndCanvasSizeFollowTheScreen) {
  const ScaleCase cases[] = {
      {"reference screen", 720, 1280, ScaleMode::ScaleWithScreenSize, 0, 1, 1.0f},
      {"twice the reference", 1440, 2560, ScaleMode::ScaleWithScreenSize, 0, 1, 2.0f},
      {"1080p, match width", 1080, 1920, ScaleMode::ScaleWithScreenSize, 0, 1, 1.5f},
      {"wider screen, match width", 1080, 1280, ScaleMode::ScaleWithScreenSize, 0, 1, 1.5f},
      {"wider screen, match height", 1080, 1280, ScaleMode::ScaleWithScreenSize, 1, 1, 1.0f},
      // Twice as wide, half as tall: the log-space blend meets in the middle.
      {"landscape, halfway match", 1440, 640, ScaleMode::ScaleWithScreenSize, 0.5f, 1, 1.0f},
      {"match above 1 is clamped", 1080, 1280, ScaleMode::ScaleWithScreenSize, 7, 1, 1.0f},
      {"constant pixel size", 1440, 2560, ScaleMode::ConstantPixelSize, 0, 3, 3.0f},
  };
  auto* scaler = root()->AddComponent<CanvasScaler>();
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::SetSize(c.width, c.height);
    // Each row sets the mode, match and factor again because the rows share one scaler.
    scaler->uiScaleMode = c.mode;
    scaler->matchWidthOrHeight = c.match;
    scaler->scaleFactor = c.constantScale;
    EXPECT_NEAR(canvas->scaleFactor(), c.expectedScale, 1e-4f);
    const glm::vec2 screen(c.width, c.height);
    // Size is in canvas units but position in pixels: 1080 x 1920 at 1.5 is 720 x 1280 units,
    // centred on pixel (540, 960).
    ExpectVec2(canvas->size(), screen / c.expectedScale, "canvas size");
    ExpectVec2(glm::vec2(canvas->transform().position()), screen * 0.5f, "canvas centre");
  }
}

TEST_F(CanvasTest, WithoutAScalerOneUnitIsOnePixel) {
  Screen::SetSize(1000, 500);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
  ExpectVec2(canvas->size(), {1000, 500}, "size");
}

TEST_F(CanvasTest, OverlayElementsSitAtScreenPixelsAndFollowAResize) {
  root()->AddComponent<CanvasScaler>();
  Screen::SetSize(1080, 1920);
  engine::GameObject* corner =
      Element("corner", root(), {{1, 1}, {1, 1}, {1, 1}, {100, 40}, {-10, -10}});
  const auto* rt = corner->GetComponent<RectTransform>();
  // 10 canvas units at scale 1.5 are 15 pixels.
  ExpectVec2(glm::vec2(rt->GetWorldCorners()[2]), {1065, 1905}, "top-right at 1080p");

  // The scale drops to 1, so the same 10 units are now 10 pixels: 720 - 10 = 710.
  Screen::SetSize(720, 1280);
  ExpectVec2(rt->anchoredPosition(), {-10, -10}, "anchored kept");
  ExpectVec2(glm::vec2(rt->GetWorldCorners()[2]), {710, 1270}, "top-right after the resize");
}

TEST_F(CanvasTest, WorldSpaceCanvasIsAPlainRectangle) {
  engine::Canvas* space = MakeCanvas("World", 0, engine::RenderMode::WorldSpace);
  auto* rt = space->gameObject().GetComponent<RectTransform>();
  rt->SetSizeDelta({2, 1});
  space->transform().SetPosition({5, 0, 0});
  ExpectVec2(space->size(), {2, 1}, "size");
  EXPECT_FLOAT_EQ(space->scaleFactor(), 1.0f);
  EXPECT_FALSE(rt->ScreenCenter().has_value());
  ExpectVec2(glm::vec2(space->transform().position()), {5, 0}, "left where it was put");
}

TEST_F(CanvasTest, ANestedCanvasIsLaidOutByItsParent) {
  engine::GameObject* inner =
      Element("inner", root(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}});
  auto* nested = inner->AddComponent<engine::Canvas>();
  EXPECT_FALSE(nested->isRootCanvas());
  EXPECT_EQ(engine::Canvas::RootOf(*inner), canvas);
  // The stretched element loses 20 units in each direction: 720 - 20 = 700 and 1280 - 20 = 1260.
  ExpectVec2(nested->size(), {700, 1260}, "nested size");
}

}  // namespace
