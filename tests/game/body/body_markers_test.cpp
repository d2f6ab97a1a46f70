// The small components on a body's objects: the part groups, the part marker, the colour keeper
// and the scene-bound part switch.

#include <gtest/gtest.h>

#include "body_fixture.h"
#include "engine/anim/animator.h"
#include "game/body/mutant_parts.h"
#include "game/body/parts.h"

namespace body_test {
namespace {

// Each call of Group makes a new root and controller, and `controller` then points to the newest
// one. Checks on an earlier group must therefore run before the next call.
class MarkersTest : public BodyTest {
 protected:
  // root (controller) / model / group (MutantParts) / part
  game::MutantParts* Group(bool withParts) {
    GameObject* root = world().CreateObject("Root");
    controller = root->AddComponent<BodyDataController>();
    GameObject* model = world().CreateObject("Model", &root->transform());
    GameObject* group = world().CreateObject("Group", &model->transform());
    // Switched off before the component is added, so that the type and the part slot are filled in
    // by the time a test enables the group for the first time.
    group->SetActive(false);
    auto* parts = group->AddComponent<game::MutantParts>();
    parts->_mutantType = MutatedParts::LIZARD;
    if (withParts)
      parts->_mutantData._parts[1] = world().CreateObject("LIZARD_Body", &group->transform());
    return parts;
  }
  BodyDataController* controller = nullptr;
};

TEST_F(MarkersTest, AGroupRegistersOnceAtItsFirstEnablingAndAnEmptyOneNever) {
  game::MutantParts* empty = Group(false);
  // Two rounds, since a group without parts must not register at a later enabling either.
  for (int i = 0; i < 2; ++i) {
    empty->gameObject().SetActive(true);
    empty->gameObject().SetActive(false);
  }
  EXPECT_TRUE(controller->mutatedData().empty());
  EXPECT_FALSE(empty->isAdded());

  game::MutantParts* group = Group(true);
  group->gameObject().SetActive(true);
  ASSERT_TRUE(group->isAdded());
  EXPECT_EQ(controller->mutatedData().at(MutatedParts::LIZARD)._parts[1]->name(), "LIZARD_Body");
  // A second LIZARD record is offered by hand, then the group is enabled again. The table must
  // still hold one entry for that type.
  controller->AddBodyPart(MutatedParts::LIZARD, game::MutantData{});
  group->gameObject().SetActive(false);
  group->gameObject().SetActive(true);
  EXPECT_EQ(controller->mutatedData().size(), 1u);
}

TEST_F(MarkersTest, APartMarkerCachesItsRendererOnlyInAGameplayScene) {
  GameObject* outside = Part(1);
  EXPECT_EQ(outside->GetComponent<game::BodyGetter>()->GetMeshRenderer(), nullptr);
  EXPECT_EQ(outside->GetComponent<game::BodyGetter>()->GetBodyType(), BodyType::HEAD);

  // Must come before the second Part call: Part switches its object on as its last step, and the
  // marker looks for the controller by then.
  Controller(SceneType::FIGHT);
  GameObject* inside = Part(1, BodyType::LEGS);
  EXPECT_EQ(inside->GetComponent<game::BodyGetter>()->GetMeshRenderer(),
            inside->GetComponent<engine::SkinnedMeshRenderer>());
}

TEST_F(MarkersTest, TheColourKeeperGivesBackTheColourThePartWasCreatedWith) {
  // Set before the part is made, because the keeper records the colour the part has at that
  // moment.
  skin->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  GameObject* part = Part(1);
  auto* changer = part->GetComponent<game::MaterialChanger>();
  EXPECT_EQ(changer->color, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
  auto* renderer = part->GetComponent<engine::SkinnedMeshRenderer>();
  renderer->material()->SetColor({1, 1, 0, 1});
  changer->ResetColor();
  EXPECT_EQ(renderer->material()->color(), glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
  EXPECT_EQ(skin->color(), glm::vec4(0.2f, 0.4f, 0.6f, 1.0f)) << "the shared asset stays";
}

TEST_F(MarkersTest, ThePartSwitchMovesItsRenderersAndAnimatorOnlyWithBlendShapes) {
  GameObject* a = Part(2);
  GameObject* b = Part(1);
  auto* animator = world().CreateObject("Animated")->AddComponent<engine::Animator>();
  auto* parts = world().CreateObject("Switch")->AddComponent<game::Parts>();
  parts->_animator = animator;
  // The null entry sits in the middle, so Show and Hide must skip it and still reach `b` behind
  // it.
  parts->_meshRenderers = {a->GetComponent<engine::SkinnedMeshRenderer>(), nullptr,
                           b->GetComponent<engine::SkinnedMeshRenderer>()};
  parts->_showBlend = 10.0f;
  parts->_showBlendSecond = 20.0f;
  parts->_hideBlend = 90.0f;
  parts->_hideBlendSecond = 80.0f;

  parts->Show();
  EXPECT_FALSE(animator->enabled());
  // Without _HasSecond only shape 0 is written, so the list holds one weight although the mesh has
  // two shapes. No controller is in the scene, so the part's own morph adds none.
  EXPECT_EQ(Weights(*a), (std::vector<float>{10.0f}));
  EXPECT_EQ(Weight(*b, 0), 10.0f);

  parts->_HasSecond = true;
  parts->Hide();
  EXPECT_TRUE(animator->enabled());
  EXPECT_EQ(Weights(*a), (std::vector<float>{90.0f, 80.0f}));
  EXPECT_EQ(Weight(*b, 1), 0.0f) << "a one-shape mesh has no second shape";

  // With the flag off Show changes nothing: the animator stays on and the weight stays at 90, both
  // left by the Hide above.
  parts->hasBlendshape = false;
  parts->Show();
  EXPECT_TRUE(animator->enabled());
  EXPECT_EQ(Weight(*a, 0), 90.0f);
}

}  // namespace
}  // namespace body_test
