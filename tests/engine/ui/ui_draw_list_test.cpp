/*
 * Checks the flat list of draw items collected from the UI tree: their order, stencil state,
 * placement and colour. A mask is drawn before its children and is followed, after the last of
 * them, by a pop item that ends its effect. Tests build a small tree, collect the list and compare
 * it with what the graphics themselves report as their material for rendering.
 */
#include "engine/ui/ui_draw_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "ui_fixture.h"

namespace {

using engine::Image;
using engine::StencilCompare;
using engine::StencilOp;
using engine::UiDrawItem;

class DrawListTest : public ui_test::UiFixture {
 protected:
  // Flattens the list into names, marking the end of a mask with "pop " so that one comparison
  // covers both drawing order and mask nesting.
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const UiDrawItem& item : engine::CollectUiDrawList(world))
      out.push_back((item.kind == UiDrawItem::Kind::PopMask ? "pop " : "") + item.graphic->name());
    return out;
  }
  // Finds the first graphic item with this name, or null. Pop items are skipped because they carry
  // the mask's own name. The result points into items, so the next call makes it invalid.
  const UiDrawItem* Item(const std::string& name) {
    items = engine::CollectUiDrawList(world);
    for (const UiDrawItem& item : items)
      if (item.kind == UiDrawItem::Kind::Graphic && item.graphic->name() == name) return &item;
    return nullptr;
  }
  std::vector<UiDrawItem> items;
};

// A cover drawn everywhere except a hole: the cut-out transition's layout.
TEST_F(DrawListTest, AnInvertedGraphicDrawsOutsideTheMask) {
  Image* hole = Box("hole", root(), {300, 300});
  auto* mask = hole->gameObject().AddComponent<engine::Mask>();
  // Hiding the mask's graphic only turns off its colour output; it must still raise the stencil,
  // or its children would have nothing to test against.
  mask->showMaskGraphic = false;
  Image* cover = Box("cover", &hole->gameObject(), {1800, 3200});
  cover->stencilInverted = true;
  Image* inside = Box("inside", &hole->gameObject(), {50, 50});
  Box("hud", root(), {50, 50});

  EXPECT_EQ(Names(), (std::vector<std::string>{"hole", "cover", "inside", "pop hole", "hud"}));

  const engine::StencilState holeStencil = hole->materialForRendering().stencil;
  EXPECT_EQ(holeStencil.comparison, StencilCompare::Always);
  EXPECT_EQ(holeStencil.pass, StencilOp::IncrementSaturate);
  EXPECT_FALSE(holeStencil.writeColor) << "the hole's shape is not shown";

  EXPECT_EQ(cover->materialForRendering().stencil.comparison, StencilCompare::NotEqual);
  // One enclosing mask gives reference 1. The cover passes where the stencil is not 1, outside the
  // hole, while the plain child passes where it is 1.
  EXPECT_EQ(cover->materialForRendering().stencil.reference, 1);
  EXPECT_EQ(inside->materialForRendering().stencil.comparison, StencilCompare::Equal);
  EXPECT_EQ(Item("cover")->material, cover->materialForRendering()) << "the list agrees";
  EXPECT_EQ(Item("hud")->material.stencil.comparison, StencilCompare::Disabled);
  EXPECT_EQ(static_cast<int>(StencilCompare::NotEqual), 6) << "the number shaders use";
}

TEST_F(DrawListTest, AGraphicMayReplaceItsMaterialForRendering) {
  struct CoverImage : engine::Behaviour<CoverImage, Image> {
    // Copies the material it is given and changes only the name and comparison. The stencil
    // reference of 1 asserted below therefore comes from the base, which already accounts for the
    // enclosing mask.
    engine::UiMaterial GetModifiedMaterial(const engine::UiMaterial& base) const override {
      engine::UiMaterial m = base;
      m.materialName = "cover";
      m.stencil.comparison = StencilCompare::NotEqual;
      return m;
    }
  };
  Image* hole = Box("hole", root(), {300, 300});
  hole->gameObject().AddComponent<engine::Mask>();
  auto* cover = Element("cover", &hole->gameObject(), {})->AddComponent<CoverImage>();
  const UiDrawItem* item = Item("cover");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->graphic, cover);
  EXPECT_EQ(item->material.materialName, "cover");
  EXPECT_EQ(item->material.stencil.comparison, StencilCompare::NotEqual);
  EXPECT_EQ(item->material.stencil.reference, 1);
}

TEST_F(DrawListTest, NestedMasksDeepenTheStencil) {
  Image* outer = Box("outer", root(), {300, 300});
  outer->gameObject().AddComponent<engine::Mask>();
  Image* inner = Box("inner", &outer->gameObject(), {200, 200});
  inner->gameObject().AddComponent<engine::Mask>();
  Image* leaf = Box("leaf", &inner->gameObject(), {100, 100});
  // Opts out of masking, so it gets no stencil test although it sits inside two masks.
  leaf->maskable = false;
  Image* clipped = Box("clipped", &inner->gameObject(), {100, 100});

  EXPECT_EQ(inner->materialForRendering().stencil.comparison, StencilCompare::Equal);
  // The inner mask is itself clipped by the outer one, so it tests for 1 and its children test for
  // 2. The pops come in reverse order, inner first.
  EXPECT_EQ(inner->materialForRendering().stencil.reference, 1);
  EXPECT_EQ(clipped->materialForRendering().stencil.reference, 2);
  EXPECT_EQ(leaf->materialForRendering().stencil.comparison, StencilCompare::Disabled);
  EXPECT_EQ(Names(), (std::vector<std::string>{"outer", "inner", "leaf", "clipped", "pop inner",
                                               "pop outer"}));
}

TEST_F(DrawListTest, ItemsCarryScreenPlacementAndGroupAlpha) {
  engine::GameObject* panel =
      Element("panel", root(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  panel->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  Image* icon = Box("icon", panel, {100, 50}, {40, 0});
  icon->color = {1, 1, 1, 0.8f};
  Image* hidden = Box("hidden", panel, {10, 10});
  hidden->SetEnabled(false);

  const UiDrawItem* item = Item("icon");
  ASSERT_NE(item, nullptr);
  // The icon's own alpha times the group's: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(item->color.w, 0.4f);
  EXPECT_FLOAT_EQ(icon->inheritedAlpha(), 0.4f);
  // The icon's centre is at (360 + 40, 640), so its lower left corner is (400 - 50, 640 - 25) =
  // (350, 615).
  const glm::vec4 corner = item->matrix * glm::vec4(item->rect.min, 0, 1);
  ui_test::ExpectVec2(glm::vec2(corner), {350, 615}, "bottom-left in screen pixels");
  EXPECT_EQ(Item("hidden"), nullptr);
}

}  // namespace
