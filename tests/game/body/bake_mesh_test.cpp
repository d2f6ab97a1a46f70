/*
 * Tests how BakeMesh gives a body part a mesh collider that matches its drawn shape. Show asks for
 * a bake that runs at the end of the frame, so most tests call Show, advance a frame through the
 * fixture and then count colliders or cast rays. Later calls reuse the collider and merely enable
 * it. The scene type given to the controller decides whether parts bake at all, and the last test
 * follows weapon events relayed by enabled parts to the weapon placer.
 */
#include "game/body/bake_mesh.h"

#include <gtest/gtest.h>

#include "body_fixture.h"
#include "engine/physics/physics.h"
#include "game/body/weapon_position_setter.h"
#include "game/lab/player.h"

namespace body_test {
namespace {

class BakeTest : public BodyTest {
 protected:
  static game::BakeMesh& Baker(GameObject& part) { return *part.GetComponent<game::BakeMesh>(); }
  static size_t Colliders(const GameObject& part) {
    return part.GetComponents<engine::MeshCollider>().size();
  }
  // The object a ray from the front (-Z) hits first, or null.
  static GameObject* FirstHit(const glm::vec3& at) {
    // Starts 10 units in front of the point and looks along +Z, so a nearer part would be returned
    // instead of the intended one.
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(at - glm::vec3(0, 0, 10), {0, 0, 1}, hit)) return nullptr;
    return &hit.collider()->gameObject();
  }
};

TEST_F(BakeTest, TwoShowsInOneFrameBakeOneColliderAtTheBakeScale) {
  Controller(SceneType::INJECTION);
  GameObject* part = Part(1);
  // Starts away from the bake scale so that the check for 0.34 below shows that the bake set it.
  part->transform().SetLocalScale(glm::vec3(1.0f));
  Baker(*part).Show();
  // The second request comes while the first is still pending and must not add a second collider.
  Baker(*part).Show();
  EXPECT_EQ(Colliders(*part), 0u) << "the bake waits for the end of the frame";
  h.Frame();
  EXPECT_EQ(Colliders(*part), 1u);
  EXPECT_EQ(part->transform().localScale(), glm::vec3(0.34f));
  h.Frame();
  // A request in a later frame finds the finished collider, so the count stays at one.
  Baker(*part).Show();
  h.Frame();
  EXPECT_EQ(Colliders(*part), 1u);
}

TEST_F(BakeTest, TheBakedColliderMatchesTheDrawnPartAtTheBakeScale) {
  Controller(SceneType::INJECTION);
  GameObject* part = Part(1);
  part->transform().SetPosition({2.0f, 1.0f, 0.0f});
  part->GetComponent<engine::SkinnedMeshRenderer>()->SetBlendShapeWeight(0, 50.0f);
  Baker(*part).Show();
  h.Frame();
  // The cube (half size 1) drawn at weight 50 and scale 0.34: a box of half size 0.17.
  const engine::Bounds drawn = part->GetComponent<engine::SkinnedMeshRenderer>()->bounds();
  // Weight 50 halves the cube's half size of 1, and the scale brings 0.5 down to 0.17.
  EXPECT_NEAR(drawn.extents.x, 0.17f, 1e-4f);
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast({2.0f, 1.0f, -10.0f}, {0, 0, 1}, hit));
  EXPECT_EQ(&hit.collider()->gameObject(), part);
  EXPECT_NEAR(hit.point.z, drawn.min().z, 1e-3f);
  // 0.2 above the centre lies outside the half size of 0.17 and 0.16 lies inside, so the pair pins
  // the collider's edge without touching it.
  EXPECT_FALSE(engine::Physics::Raycast({2.0f, 1.0f + 0.2f, -10.0f}, {0, 0, 1}));
  EXPECT_TRUE(engine::Physics::Raycast({2.0f, 1.0f + 0.16f, -10.0f}, {0, 0, 1}));
}

TEST_F(BakeTest, ARayHitsABakedPartOfTheBodyAndMissesItOnceHidden) {
  Controller(SceneType::INJECTION);
  BodyDataController* body = MakeBody({0, 0, 0});
  h.Frame();  // the human parts bake at the end of the first frame
  GameObject* head = BodyPart(*body, "Head");
  // Read while the head is still shown; the same point is used again after hiding it.
  const glm::vec3 headCenter = head->GetComponent<engine::SkinnedMeshRenderer>()->bounds().center;
  EXPECT_EQ(FirstHit(headCenter), head);
  EXPECT_EQ(FirstHit(BodyPart(*body, "Body")->transform().position()), BodyPart(*body, "Body"));
  head->SetActive(false);
  EXPECT_EQ(FirstHit(headCenter), nullptr);
}

TEST_F(BakeTest, APartThatCarriesAColliderIsNeverBakedOnlyEnabled) {
  Controller(SceneType::INJECTION);
  // Created inactive so that its own collider is in place before the part is first enabled.
  GameObject* part = Part(1, BodyType::HEAD, false);
  auto* own = part->AddComponent<engine::MeshCollider>();
  // Switched off first, so finding it enabled later proves that Show did it.
  own->SetEnabled(false);
  part->SetActive(true);
  Baker(*part).Show();
  h.Frame();
  EXPECT_TRUE(own->enabled());
  EXPECT_EQ(Colliders(*part), 1u);
  EXPECT_FALSE(Baker(*part).generate());
}

TEST_F(BakeTest, TheFightEventSwitchesCollidersOffAndShowOnlyReenablesThem) {
  Controller(SceneType::INJECTION);
  BodyDataController* body = MakeBody();
  h.Frame();
  GameObject* arms = BodyPart(*body, "Arms");
  engine::MeshCollider* collider = Baker(*arms).meshCollider();
  ASSERT_NE(collider, nullptr);
  // The mesh pointer is kept because a second bake could leave the collider count unchanged.
  const engine::CollisionMesh* baked = collider->mesh();
  game::GameController::ToFightScene.Raise();
  for (const char* part : {"Head", "Body", "Arms", "Legs"})
    EXPECT_FALSE(Baker(*BodyPart(*body, part)).meshCollider()->enabled()) << part;
  Baker(*arms).Show();
  h.Frame();
  EXPECT_TRUE(collider->enabled());
  EXPECT_EQ(collider->mesh(), baked) << "no second bake";
}

TEST_F(BakeTest, TheBakeSkipsAPartThatIsGoneByTheEndOfTheFrame) {
  Controller(SceneType::INJECTION);
  GameObject* part = Part(1);
  Baker(*part).Show();
  // Removes the part between the request and the end of the frame, while the bake is still
  // pending.
  world().DestroyImmediate(part);
  h.Frame();
  SUCCEED() << "no use of the destroyed part";
}

TEST_F(BakeTest, InTheFightAnEnabledPartShowsItsFirstTwoShapesAtRest) {
  Controller(SceneType::FIGHT);
  GameObject* part = Part(2, BodyType::ARMS, false);
  auto* renderer = part->GetComponent<engine::SkinnedMeshRenderer>();
  // Set while the part is inactive; activating it must clear both weights at once, before any
  // frame has run.
  renderer->blendShapeWeights = {70.0f, 40.0f};
  part->SetActive(true);
  EXPECT_EQ(renderer->blendShapeWeights, (std::vector<float>{0.0f, 0.0f}));
  h.Frame();
  EXPECT_EQ(Colliders(*part), 0u) << "the fight bakes nothing";
}

TEST_F(BakeTest, TheColourResetNeedsOnAwake) {
  Controller(SceneType::INJECTION);
  GameObject* part = Part(1);
  auto* renderer = part->GetComponent<engine::SkinnedMeshRenderer>();
  // A copy of the colour, taken before the material is changed.
  const glm::vec4 own = renderer->material()->color();
  renderer->material()->SetColor({0, 1, 0, 1});
  // Without onAwake the call does nothing, so the green stays.
  Baker(*part).ResetColor();
  EXPECT_EQ(renderer->material()->color(), glm::vec4(0, 1, 0, 1));
  Baker(*part).onAwake = true;
  Baker(*part).ResetColor();
  EXPECT_EQ(renderer->material()->color(), own);
}

TEST_F(BakeTest, WeaponEventsReachThePlacerOnlyThroughPartsThatReferenceIt) {
  Controller(SceneType::INJECTION);
  BodyDataController* body = MakeBody();
  body->SetWeaponType(game::WeaponType::SHIELD);
  GameObject* weapons = Child(body->gameObject(), "Weapons");
  GameObject* shield = Child(*weapons, "Shield");
  // The arms hold a reference to the placer and the head does not, which makes the arms the part
  // to switch off below.
  ASSERT_NE(Baker(*BodyPart(*body, "Arms"))._setter.Get(), nullptr);
  ASSERT_EQ(Baker(*BodyPart(*body, "Head"))._setter.Get(), nullptr);

  BodyPart(*body, "Arms")->SetActive(false);  // no enabled part relays now
  game::Player::WeaponShow.Raise();
  EXPECT_FALSE(shield->activeSelf());

  BodyPart(*body, "Arms")->SetActive(true);
  game::Player::WeaponShow.Raise();
  EXPECT_TRUE(shield->activeSelf());
  // Showing the weapon also moves its holder under the right hand.
  EXPECT_EQ(weapons->transform().parent()->gameObject().name(), "RightHand");
  h.Seconds(0.5f);
  game::Player::WeaponHide.Raise();
  // Hiding isn't checked at once: the shield has to be gone 0.3 s after the event.
  h.Seconds(0.3f);
  EXPECT_FALSE(shield->activeSelf());
}

}  // namespace
}  // namespace body_test
