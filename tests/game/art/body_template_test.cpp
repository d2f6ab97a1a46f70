/*
 * Checks the generated body template: its object tree, the references between its components, and
 * the shapes of its part meshes. The tree test walks a single shared template, while the mesh
 * tests build parts directly, pose them with blend shape weights and compare colours or bounds.
 * The last test loads the boot scene and then the laboratory scene, to see that the body and the
 * part records arrive where the game looks them up.
 */
#include "game/art/body_template.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "game/art/body_meshes.h"
#include "game/body/bake_mesh.h"
#include "game/body/body_data_controller.h"
#include "game/body/body_getter.h"
#include "game/body/body_part_animate.h"
#include "game/body/material_changer.h"
#include "game/body/mutant_parts.h"
#include "game/body/weapon_position_setter.h"
#include "game/frame/game_controller.h"
#include "game/frame/on_launch.h"
#include "game/scenes/scenes.h"

namespace {

using engine::GameObject;
using game::BodyType;

// Built on first use and then kept until the program ends, so repeated calls do not pay for
// building it again. Handing it out as const keeps a test from changing what another one sees.
const GameObject& Template() {
  static const std::unique_ptr<GameObject> kTemplate = game::art::BuildBodyTemplate();
  return *kTemplate;
}

// Holds the checks shared by human and animal parts. A failed ASSERT here leaves only this
// function and the caller carries on with the next part, so the trace adds the part's name to each
// failure.
void ExpectPart(const GameObject& part, BodyType type, const game::WeaponPositionSetter* placer) {
  SCOPED_TRACE(part.name());
  const auto* renderer = part.GetComponent<engine::SkinnedMeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  ASSERT_NE(part.GetComponent<game::BodyGetter>(), nullptr);
  EXPECT_EQ(part.GetComponent<game::BodyGetter>()->GetBodyType(), type);
  ASSERT_NE(part.GetComponent<game::BodyPartAnimate>(), nullptr);
  ASSERT_NE(part.GetComponent<game::BakeMesh>(), nullptr);
  EXPECT_EQ(part.transform().localScale(), glm::vec3(game::BakeMesh::kBakeScale));
  const int shapes = renderer->sharedMesh->blendShapeCount();
  EXPECT_TRUE(shapes == 1 || shapes == 2);
  for (float w : renderer->blendShapeWeights) EXPECT_EQ(w, 0.0f);
  const auto& morph = *part.GetComponent<game::BodyPartAnimate>();
  // Both indices must stay below the mesh's shape count. With two shapes they must also differ, or
  // one of the shapes would never be driven by this component.
  EXPECT_LT(morph._SecondAnimationIndex, shapes);
  EXPECT_LT(morph._AnimationIndex, shapes);
  if (shapes == 2) {
    EXPECT_NE(morph._AnimationIndex, morph._SecondAnimationIndex);
  }
  const auto* setter = part.GetComponent<game::BakeMesh>()->_setter.Get();
  // Only arms refer to the component that places weapons; for the other body types the reference
  // must be null.
  EXPECT_EQ(setter, type == BodyType::ARMS ? placer : nullptr);
}

TEST(BodyTemplate, HasTheTreeTheBodysLookUpsExpect) {
  const GameObject& root = Template();
  const auto* controller = root.GetComponent<game::BodyDataController>();
  ASSERT_NE(controller, nullptr);
  // The model is the root's first child, so the order of children matters here. Human parts and
  // animal groups sit directly below it, and animal parts one level further down.
  const GameObject& model = root.transform().GetChild(0).gameObject();
  ASSERT_NE(model.GetComponent<engine::Animator>(), nullptr);
  const auto* placer = root.GetComponentInChildren<game::WeaponPositionSetter>(true);
  ASSERT_NE(placer, nullptr);

  for (BodyType type : game::kBodyTypes) {
    // The body type's index picks the slot, so a part stored in the wrong slot fails the type
    // check in ExpectPart.
    const GameObject* human = controller->_bodyParts[static_cast<size_t>(game::Index(type))].Get();
    ASSERT_NE(human, nullptr);
    EXPECT_EQ(human->parentObject(), &model) << "a grandchild of the root";
    EXPECT_TRUE(human->activeSelf());
    EXPECT_TRUE(human->GetComponent<game::BakeMesh>()->onAwake);
    ExpectPart(*human, type, placer);
  }
  std::set<game::MutatedParts> animals;
  for (const auto* group : root.GetComponentsInChildren<game::MutantParts>(true)) {
    EXPECT_EQ(group->gameObject().parentObject(), &model);
    EXPECT_TRUE(group->gameObject().activeSelf());
    animals.insert(group->_mutantType);
    for (BodyType type : game::kBodyTypes) {
      const GameObject* part =
          group->_mutantData._parts[static_cast<size_t>(game::Index(type))].Get();
      ASSERT_NE(part, nullptr);
      EXPECT_EQ(part->parentObject(), &group->gameObject());
      // Animal parts start inactive inside an active group, while the human parts above start
      // active. A fresh body therefore shows as human.
      EXPECT_FALSE(part->activeSelf());
      ExpectPart(*part, type, placer);
    }
  }
  // The set drops duplicates, so 24 means that many different animals, not merely that many
  // groups.
  EXPECT_EQ(animals.size(), 24u);

  ASSERT_EQ(controller->weapons.size(), 3u);
  ASSERT_EQ(placer->_weaponPos.size(), 3u);
  for (size_t row = 0; row < 3; ++row) {
    // The two lists are matched by row: the position in a row belongs to the controller's weapon
    // with the same index. Reordering just one of them would put weapons in the wrong place.
    EXPECT_EQ(placer->_weaponPos[row].weapon.Get(), controller->weapons[row].Get());
    EXPECT_NE(placer->_weaponPos[row].position.Get(), nullptr);
    EXPECT_EQ(controller->weapons[row]->parentObject(), controller->hideWeapon.Get());
  }
  // The placer starts out pointing at the object under which the weapons are parked, so none of
  // them is selected yet.
  EXPECT_EQ(placer->weapon.Get(), controller->hideWeapon.Get());
  EXPECT_EQ(controller->hideMaterial->shader(), "Silhouette");
}

// Colours of a mesh, as a sorted set of rounded values.
std::set<std::tuple<int, int, int>> Colours(const engine::Mesh& mesh) {
  std::set<std::tuple<int, int, int>> out;
  // Multiplying by 50 and cutting off the fraction groups channels in steps of 0.02, so 0.50 and
  // 0.51 both become 25. Tiny shade differences thus do not usually count as a different look.
  // Alpha is ignored.
  for (const glm::vec4& c : mesh.colors())
    out.emplace(static_cast<int>(c.x * 50), static_cast<int>(c.y * 50), static_cast<int>(c.z * 50));
  return out;
}

TEST(BodyTemplate, EveryAnimalsPartsDifferFromEveryOtherAnimals) {
  for (BodyType type : game::kBodyTypes) {
    // A look is the set of colours together with the vertex count, so two animals may share one of
    // these but not both.
    std::vector<std::pair<std::set<std::tuple<int, int, int>>, int>> looks;
    for (int a = 0; a < game::kMutatedPartsCount; ++a) {
      const auto mesh = game::art::PartMesh(game::art::LookOf(game::AnimalAt(a)), type, true, "p");
      looks.emplace_back(Colours(*mesh), mesh->vertexCount());
    }
    for (size_t a = 0; a < looks.size(); ++a)
      for (size_t b = a + 1; b < looks.size(); ++b)
        EXPECT_NE(looks[a], looks[b])
            << game::ToString(game::AnimalAt(static_cast<int>(a))) << " and "
            << game::ToString(game::AnimalAt(static_cast<int>(b))) << " look the same on "
            << game::ToString(type);
  }
}

TEST(BodyTemplate, FullWeightsPullAHeadsFeaturesIn) {
  const auto head =
      game::art::PartMesh(game::art::LookOf(game::MutatedParts::BUNNY), BodyType::HEAD, true, "h");
  ASSERT_EQ(head->blendShapeCount(), 2);
  engine::Mesh posed;
  // Weights run from 0 to 100, so this applies the first shape fully and the second not at all.
  // The result goes into a separate mesh, which leaves the head's own bounds available for
  // comparison.
  head->ApplyBlendShapes({100.0f, 0.0f}, posed);
  // The vertices have moved, so the bounds must be worked out again before they are read.
  posed.RecalculateBounds();
  EXPECT_LT(posed.bounds().size().y, 0.7f * head->bounds().size().y) << "the long ears go in";
}

// A part shrunk all the way is a thin likeness of itself in its own place, never a blob: the
// torso still reaches from the neck to the hips and the limbs from the joints to the hands and
// feet, only thinner; the head is a small head. A morph grows the new part out of it.
TEST(BodyTemplate, AFullyShrunkPartIsAThinLikenessInItsPlace) {
  // Limits are shares of the unshrunk size, so they hold for animals of any build. A torso built 2
  // units tall must end up between 1.6 and 2 units tall.
  struct Case {
    BodyType type;
    float minHeight;  // share of the built height the likeness keeps
    float maxHeight;
    float maxDepth;  // share of the built depth (front to back) it keeps
  };
  const Case cases[] = {
      {BodyType::HEAD, 0.3f, 0.6f, 0.6f},
      {BodyType::BODY, 0.8f, 1.0f, 0.6f},
      {BodyType::ARMS, 0.7f, 1.0f, 0.4f},
      {BodyType::LEGS, 0.8f, 1.0f, 0.4f},
  };
  for (game::MutatedParts animal : {game::MutatedParts::HULK, game::MutatedParts::SHARK}) {
    for (const Case& c : cases) {
      const auto mesh = game::art::PartMesh(game::art::LookOf(animal), c.type, false, "p");
      std::vector<float> weights(static_cast<size_t>(mesh->blendShapeCount()), 0.0f);
      // The shape is found by name because parts can have one or two shapes; the other weights
      // stay at 0 so that only shrinking is measured.
      weights[static_cast<size_t>(mesh->GetBlendShapeIndex("Shrink"))] = 100.0f;
      engine::Mesh posed;
      mesh->ApplyBlendShapes(weights, posed);
      posed.RecalculateBounds();
      const glm::vec3 built = mesh->bounds().size();
      const glm::vec3 shrunk = posed.bounds().size();
      const std::string what =
          std::string(game::ToString(animal)) + " " + std::string(game::ToString(c.type));
      EXPECT_GE(shrunk.y, c.minHeight * built.y) << what << " shrinks to a blob";
      EXPECT_LE(shrunk.y, c.maxHeight * built.y) << what;
      EXPECT_LE(shrunk.z, c.maxDepth * built.z) << what << " does not thin";
      // Height alone would not reveal a part that slid away, so the centre may move by at most a
      // quarter of the built height.
      EXPECT_NEAR(posed.bounds().center.y, mesh->bounds().center.y, 0.25f * built.y)
          << what << " leaves its place";
    }
  }
}

}  // namespace

namespace {

TEST(BodyTemplate, TheBootScenesHolderCarriesItAndTheGameplayScenesGetThePartRecords) {
  // Installed before any scene loads, so whatever the scenes save or read stays in memory and the
  // test does not depend on earlier runs.
  engine::SetStore(std::make_unique<engine::MemoryStore>());
  // Declared before the world, so it is destroyed after it and stays valid for as long as the
  // registered scenes exist.
  game::scenes::GameAssets assets;
  engine::World world;
  engine::Time::SetCaptureDeltaTime(engine::Time::kDefaultCaptureDeltaTime);
  game::scenes::RegisterScenes(world, assets);
  world.LoadSceneNow(0);
  ASSERT_NE(game::OnLaunch::Instance(), nullptr);
  const GameObject* body = game::OnLaunch::Instance()->GetChararacter();
  ASSERT_NE(body, nullptr);
  EXPECT_NE(body->GetComponent<game::BodyDataController>(), nullptr);

  // The controller is fetched only after this load, since the laboratory scene is the one expected
  // to provide it.
  world.LoadSceneNow(game::GameController::kLaboratoryScene);
  const game::GameController* lab = game::GameController::Instance();
  ASSERT_NE(lab, nullptr);
  // Rows are indexed by animal and slots within a row by body type, with arms in slot 2. The
  // damage must equal the figure in the loaded assets, which shows that the record was filled from
  // them.
  const auto& row = lab->_MutationsData[static_cast<size_t>(game::Index(game::MutatedParts::HULK))];
  ASSERT_NE(row._Parts[2].Get(), nullptr);
  EXPECT_EQ(row._Parts[2]->bodyType.animal, game::MutatedParts::HULK);
  EXPECT_EQ(row._Parts[2]->bodyType.type, BodyType::ARMS);
  EXPECT_EQ(row._Parts[2]->bodyType.damage,
            assets.mutations.part(game::MutatedParts::HULK, BodyType::ARMS).damage);
}

}  // namespace
