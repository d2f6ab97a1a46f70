/*
 * Checks how renderers share and clone materials, how their bounds follow the object, and how the
 * render service orders what a camera draws. Asking for the shared material returns the very
 * object that was assigned, whereas material() clones it on first use and makes that clone the one
 * drawn. The clone belongs to the renderer that made it and lasts until another material is
 * assigned.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_service.h"
#include "meshes.h"

using engine::GameObject;
using engine::Material;
using engine::MeshFilter;
using engine::MeshRenderer;
using engine::World;

namespace {

const glm::vec4 kRed{1, 0, 0, 1};
const glm::vec4 kWhite{1, 1, 1, 1};

// The quad and the material are shared by the renderers a test makes, so a change that leaks into
// the shared material shows up on a second renderer.
class RendererTest : public ::testing::Test {
 protected:
  MeshRenderer* MakeDrawn(GameObject* object, std::shared_ptr<Material> material) {
    object->AddComponent<MeshFilter>()->sharedMesh = quad;
    auto* r = object->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(std::move(material));
    return r;
  }
  World world;
  std::shared_ptr<engine::Mesh> quad = render_test::QuadWithShapes();
  std::shared_ptr<Material> liquid = std::make_shared<Material>("Liquid", "Serum");
};

TEST_F(RendererTest, MaterialClonesTheSharedOneOnceAndLeavesItAlone) {
  auto* a = MakeDrawn(world.CreateObject("a"), liquid);
  auto* b = MakeDrawn(world.CreateObject("b"), liquid);

  // Reading through material() is not free of effects: this first call creates the clone and swaps
  // it into the renderer, so code that only wants to look should use sharedMaterial().
  const std::shared_ptr<Material> instance = a->material();
  ASSERT_NE(instance, nullptr);
  EXPECT_NE(instance, liquid);
  EXPECT_EQ(instance->shader(), "Liquid");
  EXPECT_EQ(instance->name(), "Serum (Instance)");
  instance->SetColor(kRed);
  EXPECT_EQ(a->material(), instance);        // the same clone every time
  EXPECT_EQ(a->sharedMaterial(), instance);  // and it is what a draws with now
  // The red went into a's clone. The shared material, and with it b, is still white.
  EXPECT_EQ(liquid->color(), kWhite);
  EXPECT_EQ(b->sharedMaterial(), liquid);
}

TEST_F(RendererTest, AssigningASharedMaterialEndsTheInstance) {
  auto* r = MakeDrawn(world.CreateObject("a"), liquid);
  const auto instance = r->material();
  auto silhouette = std::make_shared<Material>("Silhouette");
  r->SetSharedMaterial(silhouette);
  EXPECT_EQ(r->sharedMaterial(), silhouette);
  const auto second = r->material();
  EXPECT_NE(second, silhouette);
  // The earlier clone belonged to the material that was replaced. A new clone is made from the
  // silhouette rather than the old one being reused.
  EXPECT_NE(second, instance);
  EXPECT_EQ(second->shader(), "Silhouette");
  // Back to the original shared one: it is shared again, not the old instance.
  r->SetSharedMaterial(liquid);
  EXPECT_EQ(r->sharedMaterial(), liquid);
  EXPECT_NE(r->material(), liquid);
}

TEST_F(RendererTest, MaterialsCloneEverySlotAndHandedOverOnesAreKept) {
  auto* r = MakeDrawn(world.CreateObject("a"), liquid);
  auto sky = std::make_shared<Material>("Sky");
  r->SetSharedMaterials({liquid, sky});
  const auto mats = r->materials();
  ASSERT_EQ(mats.size(), 2u);
  EXPECT_NE(mats[0], liquid);
  EXPECT_NE(mats[1], sky);
  // A second call returns the same pointers, slot by slot, instead of cloning the clones.
  EXPECT_EQ(r->materials(), mats);

  auto own = std::make_shared<Material>("Dissolve");
  // SetMaterials() marks the given materials as the renderer's own, so material() returns them as
  // they are. SetSharedMaterial() would lead to a clone here.
  r->SetMaterials({own});
  EXPECT_EQ(r->material(), own);  // handed over: not cloned
  r->SetMaterial(sky);
  EXPECT_EQ(r->material(), sky);
}

TEST_F(RendererTest, InstantiateSharesMaterialsAndTheCopyClonesItsOwn) {
  // A detached object belongs to no world, yet its renderer can already make an instance.
  auto prefab = GameObject::CreateDetached("prefab");
  auto* original = MakeDrawn(prefab.get(), liquid);
  original->sortingOrder = 3;
  const auto instance = original->material();
  instance->SetFloat("_Fill", 0.25f);

  GameObject* copy = world.Instantiate(*prefab);
  auto* copied = copy->GetComponent<MeshRenderer>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->sharedMaterial(), instance);  // the same reference, not a clone
  EXPECT_EQ(copied->sortingOrder, 3);
  EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh, quad);

  // The copy does not own the original's instance: its own material() clones it.
  const auto copyInstance = copied->material();
  // Ownership is not copied along with the pointer. If it were, both renderers would believe the
  // instance was theirs, and an edit through one would change the other.
  EXPECT_NE(copyInstance, instance);
  // The clone is taken from the original's instance, so it starts with the edited value 0.25 and
  // only then goes its own way.
  EXPECT_FLOAT_EQ(copyInstance->GetFloat("_Fill"), 0.25f);
  copyInstance->SetFloat("_Fill", 0.9f);
  EXPECT_FLOAT_EQ(instance->GetFloat("_Fill"), 0.25f);
  EXPECT_EQ(original->material(), instance);
}

TEST_F(RendererTest, WorldBoundsFollowTheTransform) {
  GameObject* o = world.CreateObject("a");
  o->transform().SetPosition({10, 0, 0});
  o->transform().SetLocalScale({2, 2, 2});
  auto* r = MakeDrawn(o, liquid);
  // The quad spans 0 to 1 in x and y and is flat in z. Doubled it reaches 2, and moved by 10 it
  // covers x from 10 to 12.
  EXPECT_EQ(r->bounds(), engine::Bounds::FromMinMax({10, 0, 0}, {12, 2, 0}));
  o->GetComponent<MeshFilter>()->sharedMesh = nullptr;
  // Without a mesh there is no box to transform, so the bounds are centred on the object's
  // position.
  EXPECT_EQ(r->bounds().center, glm::vec3(10, 0, 0));
}

TEST_F(RendererTest, DrawListPutsOpaqueFirstThenTransparentFarToNear) {
  GameObject* camObject = world.CreateObject("camera");
  camObject->transform().SetPosition({0, 0, -10});
  auto* camera = camObject->AddComponent<engine::Camera>();

  auto opaqueLate = std::make_shared<Material>();
  // A cutout material sits in the alpha test queue, which still counts as opaque, so it has to
  // come before the glass.
  opaqueLate->SetRenderQueue(engine::RenderQueue::kAlphaTest);
  auto glass = std::make_shared<Material>("Water");
  glass->SetTransparent(true);
  struct Placed {
    const char* name;
    std::shared_ptr<Material> material;
    float z;
    int layer;
  };
  // The creation order differs on purpose from the expected order, so that only sorting can
  // produce the right result. Seen from the camera at z = -10, the glass objects are 10, 18 and 14
  // away.
  const Placed placed[] = {{"nearGlass", glass, 0, 0}, {"cutout", opaqueLate, 5, 0},
                           {"farGlass", glass, 8, 0},  {"solid", liquid, 3, 0},
                           {"hidden", liquid, 1, 5},   {"midGlass", glass, 4, 0}};
  for (const Placed& p : placed) {
    GameObject* o = world.CreateObject(p.name);
    o->SetLayer(p.layer);
    o->transform().SetPosition({0, 0, p.z});
    MakeDrawn(o, p.material);
  }
  // Each layer is one bit of the mask. Clearing bit 5 leaves out "hidden", the one object on layer
  // 5.
  camera->cullingMask = ~(1u << 5);
  world.CreateObject("disabled")->AddComponent<MeshRenderer>()->SetEnabled(false);
  // Casts its shadow only (an obstacle hidden from the camera): never drawn itself.
  MakeDrawn(world.CreateObject("shadowOnly"), liquid)->shadowsOnly = true;

  std::vector<std::string> order;
  for (const auto& item : world.Service<engine::RenderService>().CollectDrawList(*camera))
    order.push_back(item.renderer->name());
  // Transparent surfaces blend over what is already there, so the farthest glass has to come first
  // and the nearest last.
  EXPECT_EQ(order,
            (std::vector<std::string>{"solid", "cutout", "farGlass", "midGlass", "nearGlass"}));
}

}  // namespace
