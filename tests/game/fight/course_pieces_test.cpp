// The course's pieces: a brick breaks once under the player's fighter, a camera box fires once
// (its copy in a spawned segment fires its own arch), a coin spins with the scene's rotator
// and the others stand still, and the stage marks hand out their positions in turn.

#include <gtest/gtest.h>

#include "engine/haptics/haptics.h"
#include "engine/physics/box_collider.h"
#include "engine/testing/harness.h"
#include "game/fight/brick.h"
#include "game/fight/complete.h"
#include "game/fight/instantiate_trigger.h"
#include "game/fight/item.h"
#include "game/presentation/coin_rotator.h"

namespace {

using engine::GameObject;

// Each test gets a new harness and its world. Contacts are made by calling OnTriggerEnter with a
// collider from Toucher, so no physics step has to bring the pieces together.
class CoursePiecesTest : public ::testing::Test {
 protected:
  // Only the tag sets one toucher apart from another, and the tag is what the pieces are tested to
  // react to.
  engine::Collider& Toucher(const std::string& tag) {
    GameObject* object = world().CreateObject(tag + "Toucher");
    object->SetTag(tag);
    return *object->AddComponent<engine::BoxCollider>();
  }
  engine::World& world() { return h.world(); }
  engine::testing::Harness h;
};

TEST_F(CoursePiecesTest, ABrickBreaksOnceAndOnlyUnderThePlayer) {
  GameObject* broken = world().CreateObject("BrokenBrick");
  // The template is inactive, so a copy found active must have been switched on by the brick.
  broken->SetActive(false);
  GameObject* brick = world().CreateObject("Brick");
  brick->transform().SetPosition({1, 2, 3});
  auto* b = brick->AddComponent<game::Brick>();
  b->_prefab = broken;
  b->OnTriggerEnter(Toucher("MainCamera"));
  EXPECT_TRUE(brick->activeSelf()) << "only the fighter tagged Player breaks it";
  // The haptics history belongs to a shared object, so the test counts from this length and not
  // from zero.
  const size_t felt = engine::Haptics::Get().played().size();
  b->OnTriggerEnter(Toucher("Player"));
  EXPECT_FALSE(brick->activeSelf());
  ASSERT_EQ(engine::Haptics::Get().played().size(), felt + 1);
  EXPECT_EQ(engine::Haptics::Get().played().back().preset, engine::HapticPreset::MediumImpact);
  int copies = 0;
  // A copy carries the template's name, so the pointer comparison is what keeps the template out
  // of the count.
  for (const auto& root : world().activeScene().roots())
    if (root->name() == "BrokenBrick" && root.get() != broken) {
      ++copies;
      EXPECT_TRUE(root->activeSelf());
      EXPECT_EQ(root->transform().position(), glm::vec3(1, 2, 3));
    }
  EXPECT_EQ(copies, 1);
  // The brick object is inactive by now, but a direct call still reaches its component, so the
  // brick itself has to refuse the second contact.
  b->OnTriggerEnter(Toucher("Player"));
  EXPECT_EQ(engine::Haptics::Get().played().size(), felt + 1) << "a broken brick breaks no more";
}

TEST_F(CoursePiecesTest, ACameraBoxFiresOnceAndItsCopyFiresItsOwnArch) {
  GameObject* segment = world().CreateObject("Segment");
  segment->SetActive(false);
  GameObject* arch = segment->AddChild("Arch");
  GameObject* box = segment->AddChild("CameraBox");
  box->AddComponent<engine::BoxCollider>()->isTrigger = true;
  auto* trigger = box->AddComponent<game::InstantiateTrigger>();
  // The listener toggles the arch instead of hiding it, so a second firing would show as the arch
  // coming back. The reference points at the template's arch, and instantiating has to turn it to
  // the copy's.
  trigger->_event.AddListener([a = engine::Ref<GameObject>(arch)] {
    if (GameObject* o = a.Get()) o->SetActive(!o->activeSelf());
  });
  GameObject* copy = world().Instantiate(*segment, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
  copy->SetActive(true);
  // Children keep the order in which they were added: the arch is 0 and the camera box 1.
  GameObject* copiedArch = &copy->transform().GetChild(0).gameObject();
  auto* copiedTrigger =
      copy->transform().GetChild(1).gameObject().GetComponent<game::InstantiateTrigger>();
  ASSERT_NE(copiedTrigger, nullptr);

  copiedTrigger->OnTriggerEnter(Toucher("Player"));
  EXPECT_TRUE(copiedArch->activeSelf()) << "the fighter passing does not fire it";
  copiedTrigger->OnTriggerEnter(Toucher("MainCamera"));
  EXPECT_FALSE(copiedArch->activeSelf()) << "the copy's own arch";
  EXPECT_TRUE(arch->activeSelf()) << "not the template's";
  copiedTrigger->OnTriggerEnter(Toucher("MainCamera"));
  EXPECT_FALSE(copiedArch->activeSelf()) << "a second contact raises nothing";
  // The box's collider is off after firing, so it can't be met again by real contacts either.
  EXPECT_FALSE(
      copy->transform().GetChild(1).gameObject().GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(CoursePiecesTest, OnlyCoinsSpinWithTheRotator) {
  struct Case {
    game::ItemType type;
    bool spins;
  };
  for (const Case c : {Case{game::ItemType::Coin, true}, Case{game::ItemType::GOOD, false},
                       Case{game::ItemType::BAD, false}}) {
    GameObject* object = world().CreateObject("PickUp");
    // Inactive until the type is set, so the item already knows what it is when it is activated.
    object->SetActive(false);
    object->AddComponent<game::Item>()->ItemType = c.type;
    object->SetActive(true);
    const glm::quat before = object->transform().localRotation();
    // Lets a frame pass, so that the item is fully started before the rotator's event is raised by
    // hand.
    h.Frame();
    game::CoinRotator::Coin.Raise(90.0f);
    EXPECT_EQ(object->transform().localRotation() != before, c.spins) << static_cast<int>(c.type);
    object->SetActive(false);
    // Read again after switching off, since a coin has already turned once and the first rotation
    // is no longer the one to compare with.
    const glm::quat off = object->transform().localRotation();
    game::CoinRotator::Coin.Raise(90.0f);
    EXPECT_EQ(object->transform().localRotation(), off) << "a disabled coin does not listen";
  }
}

TEST_F(CoursePiecesTest, TheStageMarksAreHandedOutInTurnAndTheLastStays) {
  auto* complete = world().CreateObject("Complete")->AddComponent<game::Complete>();
  // With no marks the answer is the origin. This early call must not use up a turn, because the
  // first mark is still expected first below.
  EXPECT_EQ(complete->GetPosition(), glm::vec3(0.0f));
  for (int i = 0; i < 3; ++i) {
    GameObject* mark = world().CreateObject("Stage");
    mark->transform().SetPosition({static_cast<float>(i), 0, 0});
    complete->stage.push_back(mark);
  }
  // Three calls walk through the marks at x 0, 1 and 2; further calls repeat the last and neither
  // wrap round nor run off the list.
  for (const float x : {0.0f, 1.0f, 2.0f, 2.0f, 2.0f}) EXPECT_EQ(complete->GetPosition().x, x);
}

}  // namespace
