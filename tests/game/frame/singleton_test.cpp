/*
 * Pins down when a singleton component registers itself and what a look-up does if it has not.
 * Registration happens either in the base Awake or at the first Instance call, which searches the
 * world; isInstanceAlive reports the registration without searching, so the shared helper asks it
 * before calling Instance. Scenes are built from functions, LoadSceneNow switches at once, and
 * LoadScene is followed by a step to make the switch.
 */
#include "game/frame/singleton.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::GameObject;
using engine::World;

// The three ways a subclass treats the base creation step.
class NoOwnAwake : public game::Singleton<NoOwnAwake> {};

class CallsBase : public game::Singleton<CallsBase> {
 public:
  void Awake() override {
    Singleton::Awake();
    ownStepRan = true;
  }
  bool ownStepRan = false;
};

class HidesBase : public game::Singleton<HidesBase> {
 public:
  // The base Awake is not called here, so neither registration nor keepAlive takes place at
  // creation.
  void Awake() override { ownStepRan = true; }
  bool ownStepRan = false;
};

// Looks a singleton up from its own creation step.
template <class T>
class LooksUp : public engine::Behaviour<LooksUp<T>> {
 public:
  void Awake() override { found = T::Instance(); }
  T* found = nullptr;
};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Time::SetCaptureDeltaTime(1.0f / 60.0f); }
  World world;
};

// Runs one subclass through two scenes. The second scene is empty, so a component found there can
// only be the one kept alive from the first; a hidden Awake leaves none.
template <class T>
void ExpectRegistrationAtCreation(World& world, bool registersWhenCreated) {
  const int scene = world.AddScene(
      "one", [&](engine::Scene&) { world.CreateObject("s")->AddComponent<T>()->keepAlive = true; });
  world.AddScene("two", [](engine::Scene&) {});
  world.LoadSceneNow(scene);
  EXPECT_EQ(T::isInstanceAlive(), registersWhenCreated);
  world.LoadScene("two");
  world.Step();
  // keepAlive acts only where the object registered itself when created.
  EXPECT_EQ(T::Instance() != nullptr, registersWhenCreated);
}

TEST_F(SingletonTest, WithoutOwnCreationStepTheObjectRegistersAndKeepAliveActs) {
  ExpectRegistrationAtCreation<NoOwnAwake>(world, true);
}

TEST_F(SingletonTest, AnOwnStepThatCallsTheBaseRegistersAndKeepAliveActs) {
  ExpectRegistrationAtCreation<CallsBase>(world, true);
  EXPECT_TRUE(CallsBase::Instance()->ownStepRan);
}

TEST_F(SingletonTest, AnOwnStepThatHidesTheBaseRegistersOnlyAtTheFirstLookUp) {
  ExpectRegistrationAtCreation<HidesBase>(world, false);
}

TEST_F(SingletonTest, AHiddenStepSubclassIsFoundFromAnotherComponentsCreationStep) {
  LooksUp<HidesBase>* looker = nullptr;
  world.AddScene("s", [&](engine::Scene&) {
    // The looker is created before its target and must still find it, which relies on creation
    // steps running after the whole scene function has finished.
    looker = world.CreateObject("looker")->AddComponent<LooksUp<HidesBase>>();
    world.CreateObject("single")->AddComponent<HidesBase>();
  });
  world.LoadSceneNow(0);
  ASSERT_NE(looker->found, nullptr);
  EXPECT_TRUE(HidesBase::isInstanceAlive());
  EXPECT_EQ(HidesBase::Instance(), looker->found);
}

// The look-up registers "single" before its own Awake runs, so Awake must recognise itself as the
// registered object and not destroy itself as a second copy.
TEST_F(SingletonTest, ABaseStepSubclassAlreadyRegisteredByALookUpStaysAlive) {
  world.AddScene("s", [&](engine::Scene&) {
    world.CreateObject("looker")->AddComponent<LooksUp<NoOwnAwake>>();
    world.CreateObject("single")->AddComponent<NoOwnAwake>();
  });
  world.LoadSceneNow(0);
  world.StepFrames(2);
  ASSERT_NE(NoOwnAwake::Instance(), nullptr);
  EXPECT_EQ(NoOwnAwake::Instance()->gameObject().name(), "single");
}

TEST_F(SingletonTest, ASecondCopyDestroysItsObjectAndTheFirstStaysRegistered) {
  world.AddScene("first", [&](engine::Scene&) {
    world.CreateObject("kept")->AddComponent<CallsBase>()->keepAlive = true;
  });
  world.AddScene("second", [&](engine::Scene&) {
    world.CreateObject("again")->AddComponent<CallsBase>()->keepAlive = true;
  });
  world.LoadSceneNow(0);
  world.LoadScene("second");
  world.StepFrames(2);
  EXPECT_EQ(CallsBase::Instance()->gameObject().name(), "kept");
  EXPECT_EQ(world.FindObjectsByType<CallsBase>().size(), 1u);
}

// An empty search result must not be remembered, or the object created afterwards would stay
// unseen.
TEST_F(SingletonTest, WithNoObjectInstanceIsNoneAndTheNextCallSearchesAgain) {
  EXPECT_EQ(HidesBase::Instance(), nullptr);
  EXPECT_FALSE(HidesBase::isInstanceAlive());
  world.CreateObject("late")->AddComponent<HidesBase>();
  EXPECT_NE(HidesBase::Instance(), nullptr);
}

TEST_F(SingletonTest, AfterASceneChangeTheLookUpFindsTheNewScenesComponent) {
  world.AddScene("a",
                 [&](engine::Scene&) { world.CreateObject("in a")->AddComponent<HidesBase>(); });
  world.AddScene("b",
                 [&](engine::Scene&) { world.CreateObject("in b")->AddComponent<HidesBase>(); });
  world.LoadSceneNow(0);
  // This call registers the first scene's component; after the switch that registration must count
  // as gone, or the last check would reach a destroyed object.
  EXPECT_EQ(HidesBase::Instance()->gameObject().name(), "in a");
  world.LoadScene("b");
  world.Step();
  EXPECT_EQ(HidesBase::Instance()->gameObject().name(), "in b");
}

}  // namespace
