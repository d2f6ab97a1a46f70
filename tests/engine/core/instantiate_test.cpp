/*
 * Copies object trees with World::Instantiate and checks what a copy takes from its source and
 * what starts afresh. Part splits its data for this: members of the struct named by Fields are
 * copied, while those declared in Part itself begin at their defaults. Sources are either live
 * objects in the world or detached templates, whose components log nothing until a copy is made.
 */
#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/core/world.h"
#include "recorder.h"

using engine::GameObject;
using engine::Ref;
using engine::World;

namespace {

// Kept apart from Part as a base of its own, so the copied state is one type and the runtime
// counters stay out of it.
struct PartFields {
  Ref<GameObject> target;
  int designerNumber = 0;
  std::vector<Ref<GameObject>> list;
  engine::EventList<> onPoke;  // designer-bound calls
};

class Part : public engine::Behaviour<Part>, public PartFields {
 public:
  using Fields = PartFields;
  int runtimeCounter = 0;  // set by code only: must start at its default in a copy
  void Poke() { ++pokes; }
  // Counted per instance, which shows whether a bound call reached the original or the copy.
  int pokes = 0;
};

class InstantiateTest : public ::testing::Test {
 protected:
  // The log is one static shared by all tests in the program, and leftover lines would break the
  // exact comparisons.
  void SetUp() override { testing_support::Log().clear(); }
  World world;
};

TEST_F(InstantiateTest, CopiesDesignerFieldsAndRemapsReferencesIntoTheCopy) {
  GameObject* root = world.CreateObject("root");
  GameObject* arm = root->AddChild("arm");
  GameObject* outside = world.CreateObject("outside");
  auto* part = root->AddComponent<Part>();
  part->target = arm;
  part->designerNumber = 7;
  part->runtimeCounter = 99;
  // One entry inside the tree and one outside, so the remapping has to be decided entry by entry.
  part->list = {Ref<GameObject>(arm), Ref<GameObject>(outside)};
  arm->SetActive(false);
  arm->transform().SetLocalPosition({1, 2, 3});

  GameObject* copy = world.Instantiate(*root);
  auto* copied = copy->GetComponent<Part>();
  ASSERT_NE(copied, nullptr);
  ASSERT_EQ(copy->transform().childCount(), 1u);
  GameObject* copiedArm = &copy->transform().GetChild(0).gameObject();
  EXPECT_NE(copiedArm, arm);
  EXPECT_EQ(copied->target.Get(), copiedArm);  // into the copied tree: remapped
  EXPECT_EQ(copied->list[0].Get(), copiedArm);
  EXPECT_EQ(copied->list[1].Get(), outside);  // outside the tree: kept
  EXPECT_EQ(copied->designerNumber, 7);
  EXPECT_EQ(copied->runtimeCounter, 0);
  EXPECT_FALSE(copiedArm->activeSelf());
  EXPECT_EQ(copiedArm->transform().localPosition(), glm::vec3(1, 2, 3));
}

TEST_F(InstantiateTest, TemplateStaysDormantAndCopiesRunTheirLifecycle) {
  auto prefab = GameObject::CreateDetached("prefab");
  auto* rec = prefab->AddComponent<testing_support::Recorder>();
  rec->label = "t";
  EXPECT_TRUE(testing_support::Log().empty());  // templates get no callbacks

  GameObject* copy = world.Instantiate(*prefab, {5, 0, 0}, glm::quat(1, 0, 0, 0));
  // The label "t" already shows in Awake, so the fields are copied before the callbacks run. Start
  // is absent because it waits for the next Step.
  EXPECT_EQ(testing_support::Log(), (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
  EXPECT_EQ(copy->transform().position(), glm::vec3(5, 0, 0));
  world.Step();
  EXPECT_EQ(copy->GetComponent<testing_support::Recorder>()->updates, 1);
  EXPECT_EQ(rec->updates, 0);
}

TEST_F(InstantiateTest, DisabledComponentStaysDisabledInCopy) {
  auto prefab = GameObject::CreateDetached("prefab");
  prefab->AddComponent<testing_support::Recorder>()->SetEnabled(false);
  GameObject* copy = world.Instantiate(*prefab);
  EXPECT_FALSE(copy->GetComponent<testing_support::Recorder>()->enabled());
  // Awake runs even for a disabled component; only OnEnable is held back.
  EXPECT_EQ(testing_support::Log(), (std::vector<std::string>{"r.Awake"}));
}

TEST_F(InstantiateTest, EventListBoundInsideTheTreeCallsTheCopy) {
  GameObject* root = world.CreateObject("root");
  auto* part = root->AddComponent<Part>();
  auto* button = root->AddChild("button")->AddComponent<Part>();
  // The child's event is bound to a component on its parent, so the copied binding must find its
  // target elsewhere in the copied tree.
  button->onPoke.AddListener(part, &Part::Poke);

  GameObject* copy = world.Instantiate(*root);
  auto* copiedPart = copy->GetComponent<Part>();
  auto* copiedButton = copy->transform().GetChild(0).gameObject().GetComponent<Part>();
  copiedButton->onPoke.Invoke();
  EXPECT_EQ(copiedPart->pokes, 1);
  EXPECT_EQ(part->pokes, 0);
  world.DestroyImmediate(copy);
  button->onPoke.Invoke();  // the original still calls the original
  EXPECT_EQ(part->pokes, 1);
}

}  // namespace
