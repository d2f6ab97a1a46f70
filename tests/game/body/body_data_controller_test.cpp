/*
 * Tests how BodyDataController dresses a body made of human parts and registered animal parts.
 * Most tests build a body from the template, dress it from a record or part by part, and then look
 * at which objects are active, which materials they draw with and which finishing moves were
 * collected. The controller remembers the current animal parts and their own materials, so the
 * tests repeat calls to show that this state survives. The last ones load scenes to check which
 * body is kept.
 */
#include "game/body/body_data_controller.h"

#include <gtest/gtest.h>

#include "body_fixture.h"
#include "engine/anim/animator.h"
#include "game/art/body_template.h"
#include "game/body/body_part_animate.h"

namespace body_test {
namespace {

using game::BodyData;
using game::BodyPartsData;
using game::WeaponType;
using M = MutatedParts;

// Owns the records that the dressing tests pass to the controller and adds lookups by part name.
class ControllerTest : public BodyTest {
 protected:
  // A record with the given animal on each listed body part.
  BodyData* Record(std::initializer_list<std::pair<BodyType, MutatedParts>> slots) {
    // Slots that are not listed keep the default of BodyData; the tests rely on those parts
    // staying human.
    auto body = std::make_unique<BodyData>();
    for (const auto& [type, animal] : slots) {
      game::PartsData data;
      data.type = type;
      data.animal = animal;
      // Each part record is allocated on its own because the slot stores a plain pointer: growing
      // the vector moves the owners but not the records.
      parts.push_back(std::make_unique<BodyPartsData>(data));
      body->Slot(type) = parts.back().get();
    }
    bodies.push_back(std::move(body));
    return bodies.back().get();
  }
  static bool Active(const BodyDataController& body, const std::string& part) {
    const GameObject* o = BodyPart(body, part);
    // A name that isn't found counts as inactive, so a misspelt part would pass an EXPECT_FALSE.
    return o != nullptr && o->activeSelf();
  }
  static bool Silhouetted(const BodyDataController& body, const std::string& part) {
    const auto* r = BodyPart(body, part)->GetComponent<engine::SkinnedMeshRenderer>();
    // Compares the material itself, not its colour. The part must exist here, as the lookup is
    // used without a null check.
    return r->sharedMaterial() == body.hideMaterial;
  }

  // Both lists live as long as the fixture, so records stay valid for the whole test even if the
  // controller holds on to them.
  std::vector<std::unique_ptr<BodyPartsData>> parts;
  std::vector<std::unique_ptr<BodyData>> bodies;
};

TEST_F(ControllerTest, ABodyFromTheTemplateRegistersEveryAnimalsFourParts) {
  BodyDataController* body = MakeBody();
  ASSERT_EQ(body->mutatedData().size(), 24u);
  for (const auto& [animal, data] : body->mutatedData()) {
    for (BodyType type : game::kBodyTypes) {
      const GameObject* part = data._parts[static_cast<size_t>(game::Index(type))].Get();
      ASSERT_NE(part, nullptr);
      EXPECT_TRUE(part->transform().IsChildOf(body->transform()));
      EXPECT_EQ(part->GetComponent<game::BodyGetter>()->GetBodyType(), type);
      // The text before the underscore must name the animal, as in SHARK_Head for SHARK.
      EXPECT_EQ(part->name().substr(0, part->name().find('_')), game::ToString(animal));
    }
  }
}

TEST_F(ControllerTest, RegisteringTheSameAnimalTwiceKeepsTheFirstParts) {
  BodyDataController* body = MakeBody();
  const GameObject* sharkHead = BodyPart(*body, "SHARK_Head");
  game::MutantData other;
  // Only the head slot is filled, with a bear's head, so any overwrite of the shark entry would
  // show in slot 0.
  other._parts[0] = BodyPart(*body, "BEAR_Head");
  body->AddBodyPart(M::SHARK, other);
  EXPECT_EQ(body->mutatedData().size(), 24u);
  EXPECT_EQ(body->mutatedData().at(M::SHARK)._parts[0].Get(), sharkHead);
}

TEST_F(ControllerTest, DressingWithoutARecordShowsTheHumanAtRestAndHidesTheCurrentParts) {
  BodyDataController* body = MakeBody();
  // Makes the shark head the current part, which is how the controller knows to hide it when it
  // dresses the body again.
  static_cast<void>(body->GetBodyAnimation(M::SHARK, BodyType::HEAD));
  BodyPart(*body, "SHARK_Head")->SetActive(true);
  BodyPart(*body, "Head")->SetActive(false);
  BodyPart(*body, "Arms")->GetComponent<engine::SkinnedMeshRenderer>()->SetBlendShapeWeight(0, 70);

  body->SetBodyData(nullptr, false);

  EXPECT_FALSE(Active(*body, "SHARK_Head"));
  for (const char* human : {"Head", "Body", "Arms", "Legs"}) {
    EXPECT_TRUE(Active(*body, human)) << human;
    for (float w : Weights(*BodyPart(*body, human))) EXPECT_EQ(w, 0.0f) << human;
  }
  EXPECT_TRUE(body->GetFatalities().empty());
}

TEST_F(ControllerTest, DressingFromARecordAddsEachPartsFinishingMoveInSlotOrder) {
  BodyDataController* body = MakeBody();
  // Legs are listed first on purpose. The result still begins with KITTY from the bunny arms and
  // then SHARK from the venom legs, so slot order decides and not the order of the list.
  body->SetBodyData(Record({{BodyType::LEGS, M::VENOM}, {BodyType::ARMS, M::BUNNY}}), false);
  EXPECT_EQ(body->GetFatalities(), (std::vector<MutatedParts>{M::KITTY, M::SHARK}));
  EXPECT_TRUE(Active(*body, "BUNNY_Arms"));
  EXPECT_TRUE(Active(*body, "VENOM_Legs"));
  EXPECT_FALSE(Active(*body, "Arms"));
  EXPECT_FALSE(Active(*body, "Legs"));
  EXPECT_TRUE(Active(*body, "Head"));

  // A part set directly appends its move again: KITTY appears twice, so the list is not a set.
  body->SetMutantData(M::BUNNY, BodyType::ARMS, false, false);
  EXPECT_EQ(body->GetFatalities(), (std::vector<MutatedParts>{M::KITTY, M::SHARK, M::KITTY}));
}

TEST_F(ControllerTest, KeepOnlyAddsTheFinishingMoveAndRecordsTheHead) {
  BodyDataController* body = MakeBody();
  // The last argument records the part without showing it: the move and head object are stored
  // while the human head stays visible.
  body->SetMutantData(M::SHARK, BodyType::HEAD, false, true);
  EXPECT_EQ(body->GetFatalities(), std::vector<MutatedParts>{M::SHARK});
  EXPECT_EQ(body->headObject(), BodyPart(*body, "SHARK_Head"));
  EXPECT_TRUE(Active(*body, "Head"));
  EXPECT_FALSE(Active(*body, "SHARK_Head"));

  body->HeadHide();
  EXPECT_FALSE(Active(*body, "SHARK_Head"));
}

TEST_F(ControllerTest, ASilhouetteComesOffTheAnimalPartsOnlyAndOnce) {
  // A copy of the material list, taken before dressing, to compare with what is restored.
  BodyDataController* body = MakeBody();
  const auto skinOfArms =
      BodyPart(*body, "KONG_Arms")->GetComponent<engine::SkinnedMeshRenderer>()->sharedMaterials;
  body->SetBodyData(Record({{BodyType::ARMS, M::KONG}}), true);
  for (const char* shown : {"Head", "Body", "Legs", "KONG_Arms"})
    EXPECT_TRUE(Silhouetted(*body, shown)) << shown;

  body->DefaultMaterial();
  EXPECT_FALSE(Silhouetted(*body, "KONG_Arms"));
  EXPECT_TRUE(Silhouetted(*body, "Head")) << "a part left human stays silhouetted";
  // The second call finds nothing left to restore and must change neither the animal part nor the
  // human ones.
  body->DefaultMaterial();
  EXPECT_FALSE(Silhouetted(*body, "KONG_Arms"));
  EXPECT_TRUE(Silhouetted(*body, "Head"));
  EXPECT_EQ(
      BodyPart(*body, "KONG_Arms")->GetComponent<engine::SkinnedMeshRenderer>()->sharedMaterials,
      skinOfArms);
}

TEST_F(ControllerTest, DressingInSilhouetteTwiceStillRestoresTheOwnMaterials) {
  BodyDataController* body = MakeBody();
  BodyData* record = Record({{BodyType::HEAD, M::ZEBRA}, {BodyType::LEGS, M::HULK}});
  body->SetBodyData(record, true);
  // At this point the parts already draw with the silhouette material. If that were stored as
  // their own, DefaultMaterial would put the silhouette back.
  body->SetBodyData(record, true);
  body->DefaultMaterial();
  EXPECT_FALSE(Silhouetted(*body, "ZEBRA_Head"));
  EXPECT_FALSE(Silhouetted(*body, "HULK_Legs"));
}

TEST_F(ControllerTest, TheBookShowsTheHeadAnimalsWholeSetAndForgetsTheLastOne) {
  BodyDataController* body = MakeBody();
  // The head's animal decides the whole set, so the shark arms in this record are ignored and the
  // bear's arms are shown.
  body->SetBodyClearData(Record({{BodyType::HEAD, M::BEAR}, {BodyType::ARMS, M::SHARK}}));
  for (const char* part : {"BEAR_Head", "BEAR_Body", "BEAR_Arms", "BEAR_Legs"}) {
    EXPECT_TRUE(Active(*body, part)) << part;
    EXPECT_TRUE(Silhouetted(*body, part)) << part;
  }
  EXPECT_FALSE(Active(*body, "SHARK_Arms"));
  for (const char* human : {"Head", "Body", "Arms", "Legs"}) EXPECT_FALSE(Active(*body, human));

  // The change of animal has to undo the bear first: its four parts are hidden and get their
  // materials back before the check.
  body->SetBodyClearData(Record({{BodyType::HEAD, M::THOR}}));
  for (const char* part : {"BEAR_Head", "BEAR_Body", "BEAR_Arms", "BEAR_Legs"}) {
    EXPECT_FALSE(Active(*body, part)) << part;
    EXPECT_FALSE(Silhouetted(*body, part)) << part << " has its own materials back";
  }
  for (const char* part : {"THOR_Head", "THOR_Body", "THOR_Arms", "THOR_Legs"})
    EXPECT_TRUE(Silhouetted(*body, part)) << part;
  EXPECT_EQ(body->_mutatedParts[2].Get(), BodyPart(*body, "THOR_Arms"));
  // Four entries and not eight: those of the bear were dropped when the set changed.
  EXPECT_EQ(body->bodyMaterials.size(), 4u);
  body->DefaultMaterial();
  EXPECT_FALSE(Silhouetted(*body, "THOR_Legs"));
  EXPECT_TRUE(body->GetFatalities().empty());

  // Without a record the last set is hidden, and the human parts do not come back, unlike with
  // SetBodyData.
  body->SetBodyClearData(nullptr);
  for (const char* part : {"THOR_Head", "THOR_Body", "THOR_Arms", "THOR_Legs", "Head"})
    EXPECT_FALSE(Active(*body, part)) << part;
}

TEST_F(ControllerTest, SelectingAPartForTheMorphMakesItCurrentWithoutShowingIt) {
  BodyDataController* body = MakeBody();
  game::BodyPartAnimate* morph = body->GetBodyAnimation(M::SHARK, BodyType::HEAD);
  GameObject* sharkHead = BodyPart(*body, "SHARK_Head");
  // The morph component returned sits on the animal part itself, so the caller can drive it while
  // the part is still hidden.
  EXPECT_EQ(morph, sharkHead->GetComponent<game::BodyPartAnimate>());
  EXPECT_EQ(body->_mutatedParts[0].Get(), sharkHead);
  EXPECT_FALSE(sharkHead->activeSelf());
}

TEST_F(ControllerTest, WeaponObjectsAreFoundByTypeAndNoneOrStrayValuesFindNothing) {
  BodyDataController* body = MakeBody();
  GameObject* weapons = Child(body->gameObject(), "Weapons");
  ASSERT_NE(weapons, nullptr);
  const struct {
    WeaponType type;
    const char* model;
  } kCases[] = {
      {WeaponType::HAMMER, "Hammer"}, {WeaponType::SPEAR, "Spear"}, {WeaponType::SHIELD, "Shield"}};
  for (const auto& c : kCases) {
    GameObject* model = Child(*weapons, c.model);
    // Shrunk first, so the check below shows that the lookup also resets the model's scale to 1.
    model->transform().SetLocalScale(glm::vec3(0.2f));
    EXPECT_EQ(body->GetWeaponObject(c.type), model) << c.model;
    EXPECT_EQ(model->transform().localScale(), glm::vec3(1.0f));
  }
  // Serves as a marker: a failed lookup must not reset the scale of the first model.
  Child(*weapons, "Hammer")->transform().SetLocalScale(glm::vec3(0.2f));
  EXPECT_EQ(body->GetWeaponObject(WeaponType::NONE), nullptr);
  // Values outside the listed weapon types, above and below, must give null instead of indexing
  // past the weapon list.
  EXPECT_EQ(body->GetWeaponObject(static_cast<WeaponType>(7)), nullptr);
  EXPECT_EQ(body->GetWeaponObject(static_cast<WeaponType>(-2)), nullptr);
  EXPECT_EQ(Child(*weapons, "Hammer")->transform().localScale(), glm::vec3(0.2f));

  // Hides the object that holds all the models, not a single weapon.
  body->HideWeapon();
  EXPECT_FALSE(weapons->activeSelf());
}

TEST_F(ControllerTest, TheAnimatorOnTheFirstChildKnowsTheLaboratoryAndMapStates) {
  BodyDataController* body = MakeBody();
  engine::Animator* animator = body->GetAnimator();
  ASSERT_NE(animator, nullptr);
  for (const char* state :
       {game::art::kStartState, game::art::kWeaponState, game::art::kOrcIdleState}) {
    // Play must accept the state and make it current at once, as no frame runs between the two
    // checks.
    EXPECT_TRUE(animator->Play(state)) << state;
    EXPECT_EQ(animator->currentStateName(), state);
  }
}

// One row for each kind of scene; the scene type has no effect when controller is false, because
// no controller is made then.
struct KeepCase {
  const char* name;
  bool controller;
  SceneType scene;
  bool kept;
};

class KeepAcrossLoads : public ControllerTest, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(KeepAcrossLoads, OnlyTheLaboratorysBodySurvivesASceneLoad) {
  const KeepCase& c = GetParam();
  // An empty scene, so a body found after the load can only be one that was kept.
  world().AddScene("Next", [](engine::Scene&) {});
  if (c.controller) Controller(c.scene);
  // The reference reads as null once its object is destroyed, which makes it usable after the
  // load. The controller is made before the body.
  engine::Ref<BodyDataController> body = MakeBody();
  ASSERT_TRUE(world().LoadScene("Next"));
  h.Frame();
  EXPECT_EQ(body.Get() != nullptr, c.kept);
}

// The generator turns the row's name into the test's name, so it may hold only letters, digits and
// underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Body, KeepAcrossLoads,
    ::testing::Values(KeepCase{"Laboratory", true, SceneType::INJECTION, true},
                      KeepCase{"Fight", true, SceneType::FIGHT, false},
                      KeepCase{"MapOrBook", false, SceneType::INJECTION, false}),
    [](const ::testing::TestParamInfo<KeepCase>& p) { return std::string(p.param.name); });

TEST_F(ControllerTest, ANewLaboratoryBodyRemovesOneAnEarlierVisitLeftKept) {
  // The builder runs on each load of the scene, so the second visit makes a new controller and a
  // new body while the first body is still kept.
  world().AddScene("Main", [this](engine::Scene&) {
    Controller(SceneType::INJECTION);
    static_cast<void>(MakeBody());
  });
  h.Load("Main");
  engine::Ref<BodyDataController> first = world().FindFirstObjectByType<BodyDataController>();
  ASSERT_TRUE(first);
  ASSERT_TRUE(world().LoadScene("Main"));
  // Two frames give the new body time to start and the removal of the earlier one time to take
  // effect.
  h.Frame(2);
  EXPECT_FALSE(first) << "the earlier body is gone";
  // Exactly one body is left, so the new one must not have removed itself along with the old.
  EXPECT_EQ(world().FindObjectsByType<BodyDataController>().size(), 1u);
}

}  // namespace
}  // namespace body_test
