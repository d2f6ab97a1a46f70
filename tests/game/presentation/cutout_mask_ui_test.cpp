/*
 * Checks the material that CutoutMaskUI hands to the renderer: the stencil test is turned round so
 * that the graphic shows outside the surrounding mask. A custom base material is copied before the
 * stencil is written to it, and the copy is reused until the base changes. A material given only
 * by name keeps that name and gets the stencil state alone.
 */
#include "game/presentation/cutout_mask_ui.h"

#include <gtest/gtest.h>

#include "engine/ui/mask.h"
#include "presentation_fixture.h"

namespace {

using game::CutoutMaskUI;

class CutoutMaskUITest : public presentation_test::Fixture {
 protected:
  CutoutMaskUITest() {
    engine::GameObject* canvas = game::scenes::AddCanvas("Transition");
    engine::GameObject* hole = game::scenes::AddElement(*canvas, "Hole", {0.5f, 0.5f}, {300, 300});
    game::scenes::AddImage(*hole, {1, 1, 1, 1});
    // The hole's image still writes the stencil, but is not itself visible.
    hole->AddComponent<engine::Mask>()->showMaskGraphic = false;
    cover = game::scenes::AddElement(*hole, "Cover", {0.5f, 0.5f}, {1800, 3200})
                ->AddComponent<CutoutMaskUI>();
  }
  CutoutMaskUI* cover = nullptr;
};

TEST_F(CutoutMaskUITest, DrawsOnlyWhereTheMaskIsNot) {
  const engine::UiMaterial m = cover->materialForRendering();
  EXPECT_EQ(m.stencil.comparison, engine::StencilCompare::NotEqual);
  EXPECT_EQ(m.stencil.reference, 1) << "compared with the one mask around it";
  ASSERT_NE(m.material, nullptr);
  // The comparison is also written into the material as a property, beside the state in m.stencil.
  EXPECT_FLOAT_EQ(m.material->GetFloat("_StencilComp"), 6.0f);
}

TEST_F(CutoutMaskUITest, CopiesTheBaseMaterialOnceAndLeavesTheBaseAlone) {
  auto base = std::make_shared<engine::Material>("UI/Default", "Night");
  base->SetColor({0.1f, 0.0f, 0.2f, 1.0f});
  cover->material.material = base;
  const engine::UiMaterial first = cover->materialForRendering();
  const engine::UiMaterial again = cover->materialForRendering();
  ASSERT_NE(first.material, nullptr);
  EXPECT_NE(first.material, base);
  EXPECT_EQ(first.material, again.material) << "not a new copy every frame";
  EXPECT_EQ(first.material->color(), base->color());
  // The base may be shared with other graphics, so the stencil property must appear on the copy
  // alone.
  EXPECT_FALSE(base->HasProperty("_StencilComp"));

  auto other = std::make_shared<engine::Material>("UI/Default", "Day");
  cover->material.material = other;
  // The cached copy belongs to one base; keeping it after the swap would go on drawing "Night".
  EXPECT_NE(cover->materialForRendering().material, first.material);
}

TEST_F(CutoutMaskUITest, ANamedBackendMaterialKeepsItsNameAndGetsTheStencil) {
  cover->material.materialName = "UI/Blur";
  const engine::UiMaterial m = cover->materialForRendering();
  // With only a name there is no material object to copy, so the stencil state is the one thing
  // that changes.
  EXPECT_EQ(m.material, nullptr);
  EXPECT_EQ(m.materialName, "UI/Blur");
  EXPECT_EQ(m.stencil.comparison, engine::StencilCompare::NotEqual);
}

}  // namespace
