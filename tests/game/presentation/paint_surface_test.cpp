// Painting a surface headless: stamps drawn into the surface's textures in texture space and
// read back, the mask grown over the islands' borders, and the pointer painter.

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/testing/harness.h"
#include "game/presentation/mouse_painter.h"
#include "game/presentation/paint_manager.h"
#include "game/presentation/paintable.h"

namespace game {
namespace {

// A 2 x 2 square facing the camera whose UV island covers texels 256..512 of the textures.
std::shared_ptr<engine::Mesh> Square() {
  // The square has no normals of its own and only one UV set, which is enough here because the
  // tests read the painted textures, not a shaded picture.
  auto mesh = std::make_shared<engine::Mesh>("Square");
  mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
  // Keeping the island away from the texture's borders leaves empty texels on every side. With UVs
  // from 0 to 1 there would be nothing beyond the edge for the border test to read.
  mesh->SetUVs({{0.25f, 0.25f}, {0.5f, 0.25f}, {0.5f, 0.5f}, {0.25f, 0.5f}});
  mesh->SetTriangles({0, 2, 1, 0, 3, 2});
  return mesh;
}

// The texel of the textures where the square's world point (x, y) lies.
glm::ivec2 Texel(float x, float y) {
  // One world unit spans 0.125 * 1024 = 128 texels: x = 0 gives 384, x = 0.6 gives 460 (460.8 cut
  // down), and x = 1 gives 512, already the first texel right of the island. The 1024 has to match
  // Paintable::TEXTURE_SIZE.
  return {static_cast<int>((0.25f + (x + 1.0f) * 0.125f) * 1024.0f),
          static_cast<int>((0.25f + (y + 1.0f) * 0.125f) * 1024.0f)};
}

glm::vec4 Read(const std::shared_ptr<engine::RenderTexture>& texture, glm::ivec2 at) {
  return texture->image().GetPixel(at.x, at.y);
}

// A texel near the brush's centre: the brush's falloff leaves it within a few percent.
::testing::AssertionResult Painted(const glm::vec4& texel, const glm::vec4& colour) {
  // The distance runs over all four channels, alpha included, so the right colour with too little
  // coverage fails as well.
  if (glm::length(texel - colour) < 0.08f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "texel (" << texel.x << ", " << texel.y << ", " << texel.z << ", " << texel.w << ")";
}

// Sets up a paintable wall, a camera facing it and, on request, a manager and a pointer brush.
// Nothing is built until a test calls Build, so the refs below may be used only after it, and
// `manager` stays empty when Build is told to leave it out.
class PaintTest : public ::testing::Test {
 protected:
  void Build(bool withManager = true, bool withPainter = false, bool singleClick = false) {
    h.world().AddScene("S", [=, this](engine::Scene&) {
      engine::World& w = h.world();
      if (withManager) manager = w.CreateObject("PaintManager")->AddComponent<PaintManager>();
      engine::GameObject* wall = w.CreateObject("Wall");
      wall->AddComponent<engine::MeshFilter>()->sharedMesh = Square();
      wall->AddComponent<engine::MeshRenderer>()->sharedMaterials = {
          std::make_shared<engine::Material>("Standard", "Wall")};
      wall->AddComponent<engine::BoxCollider>()->size = {2.0f, 2.0f, 0.1f};
      surface = wall->AddComponent<Paintable>();
      engine::GameObject* eye = w.CreateObject("Main Camera");
      eye->transform().SetPosition({0, 0, -5});
      camera = eye->AddComponent<engine::Camera>();
      if (withPainter) {
        auto* painter = w.CreateObject("Brush")->AddComponent<MousePainter>();
        painter->cam = camera;
        painter->mouseSingleClick = singleClick;
        painter->paintColor = {0, 0, 1, 1};
        painter->radius = 0.3f;
        painter->strength = 0.5f;
        painter->hardness = 20.0f;  // solid up to the rim
      }
    });
    h.Load("S");
    h.Frame();
  }
  // Drops the depth, since a pointer position has only x and y.
  glm::vec2 ScreenOf(const glm::vec3& world) {
    return glm::vec2(camera->WorldToScreenPoint(world));
  }

  // Declared before the refs, so it is destroyed after them.
  engine::testing::Harness h;
  engine::Ref<PaintManager> manager;
  engine::Ref<Paintable> surface;
  engine::Ref<engine::Camera> camera;
};

TEST_F(PaintTest, TexturesStartClearAndTheIslandsCoverTheSquaresUvs) {
  Build();
  ASSERT_TRUE(surface->ready());
  for (const auto& t : {surface->getMask(), surface->getExtend(), surface->getSupport()}) {
    EXPECT_EQ(t->width(), Paintable::TEXTURE_SIZE);
    EXPECT_EQ(t->depthBits(), 0);
    EXPECT_EQ(Read(t, Texel(0, 0)), glm::vec4(0.0f)) << t->name();
  }
  EXPECT_EQ(Read(surface->getUVIslands(), Texel(0, 0)), glm::vec4(1.0f));
  // Texel 100 lies below the island's first texel, 256, in both directions.
  EXPECT_EQ(Read(surface->getUVIslands(), {100, 100}), glm::vec4(0.0f));
  const auto* renderer = surface->getRenderer();
  ASSERT_NE(renderer, nullptr);
  // The wall's material gets the grown mask, not the raw one, so paint carried over an island's
  // border is part of what it samples.
  EXPECT_EQ(renderer->sharedMaterials[0]->GetTexture("_MaskTexture"), surface->getExtend());
}

TEST_F(PaintTest, AStampWithoutAColourIsRedAndStampsAddUp) {
  Build();
  manager->paint(*surface, {0, 0, 0}, 0.2f, 1.0f, 1.0f);
  EXPECT_TRUE(Painted(Read(surface->getMask(), Texel(0, 0)), glm::vec4(1, 0, 0, 1)));
  EXPECT_TRUE(Painted(Read(surface->getExtend(), Texel(0, 0)), glm::vec4(1, 0, 0, 1)));
  EXPECT_TRUE(Painted(Read(surface->getSupport(), Texel(0, 0)), glm::vec4(1, 0, 0, 1)));
  // This point is about 0.85 from the brush's centre, well past the radius of 0.2.
  EXPECT_EQ(Read(surface->getMask(), Texel(0.6f, 0.6f)), glm::vec4(0.0f)) << "outside the brush";

  // The two brushes are too far apart to overlap, so the first spot can change only if the second
  // stamp loses what was painted before.
  manager->paint(*surface, {0.6f, 0.6f, 0}, 0.2f, 1.0f, 1.0f, glm::vec4(0, 1, 0, 1));
  EXPECT_TRUE(Painted(Read(surface->getExtend(), Texel(0.6f, 0.6f)), glm::vec4(0, 1, 0, 1)));
  EXPECT_TRUE(Painted(Read(surface->getExtend(), Texel(0, 0)), glm::vec4(1, 0, 0, 1)))
      << "the first stays";
  EXPECT_EQ(manager->commandList().name(), "CommmandBuffer - PaintManager");
  EXPECT_TRUE(manager->commandList().commands().empty()) << "cleared after every use";
}

// The brush's radius of 0.3 is about 38 texels, so measured by distance alone it would reach texel
// 550. The raw mask still ends at 511, because a stamp is drawn through the square's own
// triangles. Growing by 3 then carries the colour from 511 as far as 514, the texel `beyond`,
// while 518 stays clear.
TEST_F(PaintTest, PaintAtAnIslandsEdgeReachesOverTheBorderInTheGrownMaskOnly) {
  Build();
  surface->extendsIslandOffset = 3.0f;
  manager->paint(*surface, {1, 0, 0}, 0.3f, 1.0f, 1.0f);  // the square's right edge
  const glm::ivec2 edge = Texel(0.99f, 0);
  const glm::ivec2 beyond{512 + 2, edge.y};  // two texels right of the island
  ASSERT_EQ(Read(surface->getUVIslands(), beyond), glm::vec4(0.0f));
  EXPECT_TRUE(Painted(Read(surface->getMask(), edge), glm::vec4(1, 0, 0, 1)));
  EXPECT_EQ(Read(surface->getMask(), beyond), glm::vec4(0.0f));
  EXPECT_TRUE(Painted(Read(surface->getExtend(), beyond), glm::vec4(1, 0, 0, 1)));
  EXPECT_EQ(Read(surface->getExtend(), {512 + 6, edge.y}), glm::vec4(0.0f)) << "past the offset";
}

TEST_F(PaintTest, ReEnablingASurfaceGivesItFreshClearTextures) {
  Build();
  manager->paint(*surface, {0, 0, 0}, 0.5f, 1.0f, 1.0f);
  // Holding the old texture keeps the object alive after the surface lets go of it. That allows
  // released() to be asked, and it guarantees that the new texture cannot sit at the same address
  // and compare equal by chance.
  const std::shared_ptr<engine::RenderTexture> old = surface->getMask();
  surface->gameObject().SetActive(false);
  EXPECT_FALSE(surface->ready());
  EXPECT_TRUE(old->released());
  surface->gameObject().SetActive(true);
  ASSERT_TRUE(surface->ready());
  EXPECT_NE(surface->getMask(), old);
  EXPECT_EQ(Read(surface->getExtend(), Texel(0, 0)), glm::vec4(0.0f));
  // The islands have to be drawn again as well: they live in a texture that is replaced with the
  // others, and growing the mask depends on them.
  EXPECT_EQ(Read(surface->getUVIslands(), Texel(0, 0)), glm::vec4(1.0f));
  manager->paint(*surface, {0, 0, 0}, 0.5f, 1.0f, 1.0f);
  EXPECT_TRUE(Painted(Read(surface->getExtend(), Texel(0, 0)), glm::vec4(1, 0, 0, 1)));
}

TEST_F(PaintTest, WithoutAManagerThePointerPaintsNothing) {
  Build(false, true);
  const glm::vec2 finger = ScreenOf({0, 0, 0});
  h.Drag({finger, finger}, 2);
  // The surface prepares its textures without a manager, so the clear texel means that no stamp
  // was made, not that there was nothing to paint on.
  ASSERT_TRUE(surface->ready());
  EXPECT_EQ(Read(surface->getExtend(), Texel(0, 0)), glm::vec4(0.0f));
}

// Strength 0.5: the paint covers half of what is left with each stamp.
struct PointerCase {
  bool singleClick;
  float coverage;  // at the pressed point after three frames down
};

class PointerPaintTest : public PaintTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(PointerPaintTest, ThePointerPaintsOnThePressOnlyOrEveryFrameItIsHeld) {
  Build(true, true, GetParam().singleClick);
  const glm::vec2 finger = ScreenOf({0, 0, 0});
  h.Drag({finger, finger}, 2);  // pressed, held two more frames, released
  // Alpha is read because it holds the coverage, whatever the paint's colour.
  EXPECT_NEAR(Read(surface->getExtend(), Texel(0, 0)).w, GetParam().coverage, 0.02f);
  EXPECT_EQ(Read(surface->getExtend(), Texel(0.8f, 0.8f)), glm::vec4(0.0f));
}

// A single click stamps once and gives 0.5. Holding stamps in three frames: 0.5, 0.75, then 0.875,
// which is 1 - 0.5^3.
INSTANTIATE_TEST_SUITE_P(Modes, PointerPaintTest,
                         ::testing::Values(PointerCase{true, 0.5f}, PointerCase{false, 0.875f}));

}  // namespace
}  // namespace game
