#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/time/time.h"

using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;
using engine::World;

namespace {

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto c = std::make_shared<AnimatorController>("fighter");
    c->AddState("Idle", 1.0f, true);
    c->AddState("Attack", 0.5f, false);
    c->AddState(engine::AnimatorState{"Run", 2.0f, true, 2.0f});  // plays at double speed
    const int face = c->AddLayer("Face");
    c->AddState("Blink", 0.25f, false, face);
    controller = c;
  }
  Animator* MakeAnimator() {
    auto* a = world.CreateObject("fighter")->AddComponent<Animator>();
    a->runtimeAnimatorController = controller;
    return a;
  }
  World world;  // 1/60 s frames
  std::shared_ptr<const AnimatorController> controller;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndLoopsWithNormalisedTime) {
  Animator* a = MakeAnimator();
  world.StepFrames(30);
  EXPECT_EQ(a->currentStateName(), "Idle");
  EXPECT_NEAR(a->normalizedTime(), 0.5f, 1e-4f);
  world.StepFrames(60);
  const auto info = a->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Idle"));
  EXPECT_NEAR(info.normalizedTime, 1.5f, 1e-4f);  // one full pass and a half
  EXPECT_NEAR(info.poseTime(), 0.5f, 1e-4f);
  EXPECT_EQ(a->currentStateName(1), "Blink");  // each layer starts in its default state
}

TEST_F(AnimatorTest, PlayRestartsAStateAndOneShotsCountPastTheEnd) {
  Animator* a = MakeAnimator();
  world.StepFrames(10);
  EXPECT_TRUE(a->Play("Attack"));
  EXPECT_EQ(a->currentStateName(), "Attack");
  EXPECT_FLOAT_EQ(a->normalizedTime(), 0.0f);
  world.StepFrames(15);  // a quarter second of a half-second clip
  EXPECT_NEAR(a->normalizedTime(), 0.5f, 1e-4f);
  world.StepFrames(30);
  const auto info = a->GetCurrentAnimatorStateInfo();
  EXPECT_NEAR(info.normalizedTime, 1.5f, 1e-4f);  // finished: >= 1
  EXPECT_FLOAT_EQ(info.poseTime(), 1.0f);         // holding its last frame
  EXPECT_FALSE(info.loop);
  EXPECT_TRUE(a->Play("Attack", 0, 0.25f));
  EXPECT_FLOAT_EQ(a->normalizedTime(), 0.25f);
}

TEST_F(AnimatorTest, UnknownStatesChangeNothing) {
  Animator* a = MakeAnimator();
  world.StepFrames(6);
  EXPECT_FALSE(a->Play("Dance"));
  EXPECT_FALSE(a->Play("Blink", 0));  // it lives on the face layer
  EXPECT_FALSE(a->Play("Idle", 7));
  EXPECT_EQ(a->currentStateName(), "Idle");
  EXPECT_NEAR(a->normalizedTime(), 0.1f, 1e-4f);
  Animator* bare = world.CreateObject("bare")->AddComponent<Animator>();
  EXPECT_FALSE(bare->Play("Idle"));
  EXPECT_EQ(bare->GetCurrentAnimatorStateInfo().name, "");
}

TEST_F(AnimatorTest, LayerMinusOneFindsTheLayerThatHasTheState) {
  Animator* a = MakeAnimator();
  EXPECT_TRUE(a->Play("Blink"));
  EXPECT_EQ(a->currentStateName(1), "Blink");
  EXPECT_EQ(a->currentStateName(0), "Idle");
  EXPECT_TRUE(a->Play(Animator::StringToHash("Run"), -1, 0.5f));
  EXPECT_EQ(a->currentStateName(0), "Run");
}

TEST_F(AnimatorTest, SpeedsScaleAndUpdateModeChoosesTheClock) {
  Animator* a = MakeAnimator();
  a->speed = 0.5f;
  a->Play("Run");  // 2 s long at state speed 2, animator speed 0.5: one pass in 2 s
  world.StepFrames(60);
  EXPECT_NEAR(a->normalizedTime(), 0.5f, 1e-4f);

  engine::Time::SetTimeScale(0.0f);
  world.StepFrames(30);
  EXPECT_NEAR(a->normalizedTime(), 0.5f, 1e-4f);  // paused with the game
  a->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  world.StepFrames(30);
  EXPECT_NEAR(a->normalizedTime(), 0.75f, 1e-4f);
}

TEST_F(AnimatorTest, DisablingResetsToDefaultsUnlessAskedToKeepTheState) {
  Animator* a = MakeAnimator();
  a->Play("Attack");
  world.StepFrames(6);
  a->SetEnabled(false);
  world.StepFrames(6);
  EXPECT_NEAR(a->normalizedTime(), 0.2f, 1e-4f);  // no steps while disabled
  a->SetEnabled(true);
  EXPECT_EQ(a->currentStateName(), "Idle");
  EXPECT_FLOAT_EQ(a->normalizedTime(), 0.0f);

  a->keepAnimatorStateOnDisable = true;
  a->Play("Attack");
  world.StepFrames(6);
  a->gameObject().SetActive(false);
  a->gameObject().SetActive(true);
  EXPECT_EQ(a->currentStateName(), "Attack");
  EXPECT_NEAR(a->normalizedTime(), 0.2f, 1e-4f);
}

TEST_F(AnimatorTest, PlayBeforeEnableIsKeptAndCopiesStartFresh) {
  auto prefab = GameObject::CreateDetached("prefab");
  auto* original = prefab->AddComponent<Animator>();
  original->runtimeAnimatorController = controller;
  original->speed = 2.0f;
  EXPECT_TRUE(original->Play("Attack"));  // never enabled: a template
  EXPECT_EQ(original->currentStateName(), "Attack");

  GameObject* copy = world.Instantiate(*prefab);
  auto* copied = copy->GetComponent<Animator>();
  EXPECT_EQ(copied->runtimeAnimatorController, controller);
  EXPECT_FLOAT_EQ(copied->speed, 2.0f);
  EXPECT_EQ(copied->currentStateName(), "Idle");  // the playing state is code-set: not copied
  world.StepFrames(15);
  EXPECT_NEAR(copied->normalizedTime(), 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(original->normalizedTime(), 0.0f);  // templates never advance
}

TEST_F(AnimatorTest, SwappingTheControllerEntersItsDefaults) {
  Animator* a = MakeAnimator();
  a->Play("Attack");
  auto other = std::make_shared<AnimatorController>();
  other->AddState("Wave", 1.0f, true);
  other->AddState("Cheer", 1.0f, true);
  other->SetDefaultState("Cheer");
  a->runtimeAnimatorController = other;
  world.Step();
  EXPECT_EQ(a->currentStateName(), "Cheer");
  EXPECT_EQ(a->layerCount(), 1);
}

}  // namespace
