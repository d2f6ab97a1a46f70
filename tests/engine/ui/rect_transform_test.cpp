/*
 * Checks how anchors, pivot, size delta and anchored position combine into a rectangle, and how it
 * keeps up when one of them, the parent or the transform changes. Elements sit in a 400 x 200
 * panel on an overlay canvas without a scaler, so expected corners can be worked out in pixels.
 * Results are read right after each change with no frame stepped in between, so a read has to give
 * current values.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using ui_test::ExpectVec2;
using ui_test::Layout;

class RectTransformTest : public ui_test::UiFixture {
 protected:
  RectTransformTest() {
    // A 400 x 200 panel in the middle of the screen: its corners are (160, 540) and (560, 740).
    Layout l;
    l.sizeDelta = {400.0f, 200.0f};
    panel = Element("Panel", root(), l);
  }
  GameObject* panel = nullptr;
};

// rectMin and rectSize are in the element's own space with the pivot at the origin, localPosition
// is the pivot measured from the parent's pivot, and the last two are screen pixels.
struct RectCase {
  const char* name;
  Layout layout;
  glm::vec2 rectMin;
  glm::vec2 rectSize;
  glm::vec2 localPosition;
  glm::vec2 worldBottomLeft;
  glm::vec2 worldTopRight;
};

// Size is the parent size times the anchor span plus the size delta, rect min is minus pivot times
// size, and local position is the anchor point plus the anchored position. For the top bar: 400 *
// 1 + 0 = 400 wide and 0 + 30 = 30 high, min (-200, -30), and y 100 - 5 = 95, so its top edge is
// at 640 + 95 = 735.
TEST_F(RectTransformTest, RectAndPlacementFollowAnchorsPivotAndSize) {
  const RectCase cases[] = {
      {"point anchor at the centre",
       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}},
       {-50, -25},
       {100, 50},
       {10, 20},
       {320, 635},
       {420, 685}},
      {"point anchor at the bottom-left, pivot there too",
       {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}},
       {0, 0},
       {100, 50},
       {-190, -80},
       {170, 560},
       {270, 610}},
      {"stretched over the whole parent",
       {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
       {-200, -100},
       {400, 200},
       {0, 0},
       {160, 540},
       {560, 740}},
      {"stretched with a 10 / 20 inset on every side",
       {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}},
       {-190, -80},
       {380, 160},
       {0, 0},
       {170, 560},
       {550, 720}},
      {"a top bar: stretched across, pinned 5 below the top",
       {{0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, -5}},
       {-200, -30},
       {400, 30},
       {0, 95},
       {160, 705},
       {560, 735}},
      {"top-right corner badge",
       {{1, 1}, {1, 1}, {1, 1}, {50, 50}, {0, 0}},
       {-50, -50},
       {50, 50},
       {200, 100},
       {510, 690},
       {560, 740}},
  };
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* o = Element(c.name, panel, c.layout);
    const auto* rt = o->GetComponent<RectTransform>();
    const engine::Rect r = rt->rect();
    ExpectVec2(r.min, c.rectMin, "rect min");
    ExpectVec2(r.size, c.rectSize, "rect size");
    ExpectVec2(glm::vec2(o->transform().localPosition()), c.localPosition, "local position");
    ExpectVec2(rt->anchoredPosition(), c.layout.anchored, "anchored position");
    const auto corners = rt->GetWorldCorners();
    ExpectVec2(glm::vec2(corners[0]), c.worldBottomLeft, "bottom-left");
    ExpectVec2(glm::vec2(corners[2]), c.worldTopRight, "top-right");
    ExpectVec2(*rt->ScreenCenter(), (c.worldBottomLeft + c.worldTopRight) * 0.5f, "centre");
  }
}

TEST_F(RectTransformTest, NestedStretchesCompoundInsets) {
  // Each level takes 10 off the left and right and 20 off the top and bottom, so two levels move
  // the left edge from 160 to 180 and the lower from 540 to 580.
  Layout inset{{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}};
  GameObject* inner = Element("inner", panel, inset);
  GameObject* innermost = Element("innermost", inner, inset);
  const auto corners = innermost->GetComponent<RectTransform>()->GetWorldCorners();
  ExpectVec2(glm::vec2(corners[0]), {180, 580}, "bottom-left");
  ExpectVec2(glm::vec2(corners[2]), {540, 700}, "top-right");
}

TEST_F(RectTransformTest, ResizingAParentKeepsWhatIsAnchoredToItsCorner) {
  GameObject* badge = Element("badge", panel, {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}});
  GameObject* fill = Element("fill", panel, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  GameObject* label = Element("label", fill, {{1, 1}, {1, 1}, {1, 1}, {10, 10}, {-3, -4}});

  // The panel grows around its centre, putting its corners at (60, 440) and (660, 840). The badge
  // stays 10 / 20 from the first and the label 3 / 4 from the second.
  panel->GetComponent<RectTransform>()->SetSizeDelta({600, 400});

  const auto* b = badge->GetComponent<RectTransform>();
  ExpectVec2(b->anchoredPosition(), {10, 20}, "badge anchored");
  ExpectVec2(glm::vec2(b->GetWorldCorners()[0]), {70, 460}, "badge bottom-left");
  ExpectVec2(fill->GetComponent<RectTransform>()->rect().size, {600, 400}, "stretched size");
  ExpectVec2(glm::vec2(label->GetComponent<RectTransform>()->GetWorldCorners()[2]), {657, 836},
             "grandchild follows the stretched corner");
}

TEST_F(RectTransformTest, ChangingAnchorsOrPivotKeepsTheAnchoredPosition) {
  GameObject* o =
      Element("o", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}});
  auto* rt = o->GetComponent<RectTransform>();
  // The anchored position is kept rather than the place on screen: the pivot jumps from (370, 660)
  // to (170, 560).
  rt->SetAnchors({0, 0}, {0, 0});
  ExpectVec2(rt->anchoredPosition(), {10, 20}, "after anchors");
  ExpectVec2(glm::vec2(rt->position()), {170, 560}, "pivot now 10 / 20 from the bottom-left");
  // The pivot point stays at (170, 560) and the rectangle shifts around it: its bottom-left corner
  // was at (120, 535).
  rt->SetPivot({0, 0});
  ExpectVec2(rt->anchoredPosition(), {10, 20}, "after pivot");
  ExpectVec2(glm::vec2(rt->GetWorldCorners()[0]), {170, 560}, "rectangle grows from the pivot");
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
  GameObject* o = Element("o", panel, {{1, 0}, {1, 0}, {0.5f, 0.5f}, {20, 20}, {0, 0}});
  // The anchored position is worked back from the local one: the anchor is at (200, -100) in the
  // panel, and the move ends at (170, -85).
  o->transform().Translate({-30, 15, 0});
  ExpectVec2(o->GetComponent<RectTransform>()->anchoredPosition(), {-30, 15}, "anchored");
}

TEST_F(RectTransformTest, OffsetsSetTheEdgesOfAStretchedElement) {
  GameObject* o = Element("o", panel, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  auto* rt = o->GetComponent<RectTransform>();
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  ExpectVec2(rt->offsetMin(), {10, 20}, "offsetMin");
  ExpectVec2(rt->offsetMax(), {-30, -40}, "offsetMax");
  const auto corners = rt->GetWorldCorners();
  ExpectVec2(glm::vec2(corners[0]), {170, 560}, "bottom-left");
  ExpectVec2(glm::vec2(corners[2]), {530, 700}, "top-right");

  // With anchors 400 apart, a width of 100 needs a size delta of -300 along x.
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_FLOAT_EQ(rt->rect().width(), 100);
}

TEST_F(RectTransformTest, ACopyKeepsItsAnchoredPositionUnderAParentOfAnotherSize) {
  // The template has no parent, so its local position does not fit under the panel; the copy has
  // to be placed again from its anchored position.
  auto templ = GameObject::CreateDetached("coin");
  auto* trt = templ->AddComponent<RectTransform>();
  trt->SetAnchors({0, 0}, {0, 0});
  trt->SetPivot({0, 0});
  trt->SetSizeDelta({30, 30});
  trt->SetAnchoredPosition({10, 20});

  GameObject* copy = world.Instantiate(*templ, &panel->transform());
  const auto* rt = copy->GetComponent<RectTransform>();
  ExpectVec2(rt->anchoredPosition(), {10, 20}, "anchored");
  ExpectVec2(glm::vec2(rt->GetWorldCorners()[0]), {170, 560}, "bottom-left");

  // An explicit placement wins over the copied anchored position.
  GameObject* placed =
      world.Instantiate(*templ, glm::vec3(300, 600, 0), glm::quat(1, 0, 0, 0), &panel->transform());
  ExpectVec2(glm::vec2(placed->GetComponent<RectTransform>()->position()), {300, 600}, "placed");
}

TEST_F(RectTransformTest, ScreenPointsMapIntoARotatedAndScaledElement) {
  GameObject* o =
      Element("bar", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 20}, {0, 0}});
  o->transform().SetLocalEulerAngles({0, 0, 90});
  o->transform().SetLocalScale({0.5f, 1, 1});
  // The point (360, 680) is 40 pixels above the centre, and dividing by the 0.5 scale gives local
  // x 80.
  const auto* rt = o->GetComponent<RectTransform>();
  // Upright now and 100 long: its local +x points up the screen.
  ExpectVec2(*rt->ScreenToLocalPoint({360, 680}), {80, 0}, "local point");
  // The bar now ends at y 690 and is 20 wide; (400, 640) would have been inside before the turn.
  EXPECT_TRUE(rt->ContainsScreenPoint({360, 689}));
  EXPECT_FALSE(rt->ContainsScreenPoint({360, 691}));
  EXPECT_FALSE(rt->ContainsScreenPoint({400, 640}));
}

}  // namespace
