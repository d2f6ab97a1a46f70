// Duplicating a body: the fight's opponent is a copy of the kept laboratory body.

#include <gtest/gtest.h>

#include "body_fixture.h"
#include "game/body/mutant_parts.h"

namespace body_test {
namespace {

using M = MutatedParts;

class BodyCopyTest : public BodyTest {
 protected:
  // A laboratory body in the middle of its visit: dressed in silhouette, a part selected for
  // the morph, a weapon, a finisher list, a head object and a half-morphed part.
  BodyDataController* UsedBody() {
    Controller(SceneType::INJECTION);
    BodyDataController* body = MakeBody();
    game::PartsData data;
    data.type = BodyType::ARMS;
    data.animal = M::KONG;
    record.bodyType = data;
    dress.arms = &record;
    body->SetBodyData(&dress, true);
    static_cast<void>(body->GetBodyAnimation(M::SHARK, BodyType::HEAD));
    body->SetMutantData(M::SHARK, BodyType::HEAD, false, true);
    body->SetWeaponType(game::WeaponType::SPEAR);
    BodyPart(*body, "KONG_Arms")
        ->GetComponent<engine::SkinnedMeshRenderer>()
        ->SetBlendShapeWeight(0, 35.0f);
    return body;
  }

  game::BodyPartsData record;
  game::BodyData dress;
};

TEST_F(BodyCopyTest, DesignerFieldsAndDressingCarryOverWithReferencesIntoTheCopy) {
  BodyDataController* original = UsedBody();
  BodyDataController* copy = world()
                                 .Instantiate(original->gameObject(), &original->transform())
                                 ->GetComponent<BodyDataController>();
  ASSERT_NE(copy, original);
  const engine::Transform& root = copy->transform();
  for (size_t i = 0; i < 4; ++i) {
    ASSERT_NE(copy->_bodyParts[i].Get(), nullptr);
    EXPECT_TRUE(copy->_bodyParts[i]->transform().IsChildOf(root));
    EXPECT_EQ(copy->_bodyParts[i]->name(), original->_bodyParts[i]->name());
  }
  EXPECT_EQ(copy->_mutatedParts[0]->name(), "SHARK_Head");
  EXPECT_TRUE(copy->_mutatedParts[0]->transform().IsChildOf(root));
  ASSERT_EQ(copy->bodyMaterials.size(), original->bodyMaterials.size());
  EXPECT_TRUE(copy->bodyMaterials[0].obj->transform().IsChildOf(root));
  EXPECT_EQ(copy->bodyMaterials[0].material, original->bodyMaterials[0].material);
  EXPECT_EQ(copy->hideMaterial, original->hideMaterial);
  EXPECT_TRUE(copy->hideWeapon->transform().IsChildOf(root));
  ASSERT_EQ(copy->weapons.size(), 3u);
  for (const auto& w : copy->weapons) EXPECT_TRUE(w->transform().IsChildOf(root));

  // Objects' active states, materials and blend-shape weights.
  for (const char* part : {"Arms", "KONG_Arms", "Head", "SHARK_Head"}) {
    const GameObject* a = BodyPart(*original, part);
    const GameObject* b = BodyPart(*copy, part);
    EXPECT_EQ(b->activeSelf(), a->activeSelf()) << part;
    EXPECT_EQ(Weights(*b), Weights(*a)) << part;
    // The copy may draw with its own instance of a material, never with another look.
    const auto& ma = *a->GetComponent<engine::SkinnedMeshRenderer>()->sharedMaterial();
    const auto& mb = *b->GetComponent<engine::SkinnedMeshRenderer>()->sharedMaterial();
    EXPECT_EQ(mb.shader(), ma.shader()) << part;
    EXPECT_EQ(mb.color(), ma.color()) << part;
  }
  EXPECT_EQ(Weight(*BodyPart(*copy, "KONG_Arms"), 0), 35.0f);

  // The silhouette still comes off the copy's own animal part.
  copy->DefaultMaterial();
  EXPECT_NE(
      BodyPart(*copy, "KONG_Arms")->GetComponent<engine::SkinnedMeshRenderer>()->sharedMaterial(),
      copy->hideMaterial);
  EXPECT_EQ(BodyPart(*original, "KONG_Arms")
                ->GetComponent<engine::SkinnedMeshRenderer>()
                ->sharedMaterial(),
            original->hideMaterial);
}

TEST_F(BodyCopyTest, RunTimeValuesStartAtTheirDefaultsAndTheCopyRegistersItsOwnGroups) {
  BodyDataController* original = UsedBody();
  h.Frame();  // the laboratory's human parts bake their colliders
  ASSERT_TRUE(BodyPart(*original, "Body")->GetComponent<game::BakeMesh>()->generate());
  ASSERT_FALSE(original->GetFatalities().empty());
  BodyDataController* copy =
      world().Instantiate(original->gameObject())->GetComponent<BodyDataController>();

  EXPECT_TRUE(copy->GetFatalities().empty());
  EXPECT_EQ(copy->GetWeaponType(), game::WeaponType::NONE);
  EXPECT_EQ(copy->headObject(), nullptr);
  ASSERT_EQ(copy->mutatedData().size(), 24u);
  for (const auto& [animal, data] : copy->mutatedData())
    for (const auto& part : data._parts)
      EXPECT_TRUE(part->transform().IsChildOf(copy->transform()));
  for (auto* group : copy->gameObject().GetComponentsInChildren<game::MutantParts>(true))
    EXPECT_TRUE(group->isAdded());
  for (auto* baker : copy->gameObject().GetComponentsInChildren<game::BakeMesh>(true))
    EXPECT_FALSE(baker->generate()) << baker->name();
}

}  // namespace
}  // namespace body_test
