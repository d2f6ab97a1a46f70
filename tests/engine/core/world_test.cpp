/*
 * Drives a World frame by frame and compares the callbacks its components log with the promised
 * lifecycle. Many tests build objects, clear the log to drop the creation callbacks, run Step and
 * compare what is left exactly. Awake and OnEnable run at once on an active object, but wait for
 * the builder to finish while a scene is being built; Start comes in a later Step, just ahead of
 * the first Update. Destroy takes effect at the end of a frame. Frame time is static state, so the
 * fixture sets it before each test.
 */
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "recorder.h"

using engine::GameObject;
using engine::World;
using testing_support::Log;
using testing_support::Recorder;

namespace {

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log().clear();
    // At this rate frame counts turn into time directly: 60 frames are one second.
    engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
  }
  // AddComponent runs Awake and OnEnable at once on an active object, before the label is set, so
  // those lines appear under the default "r". The label shows in them only when the object is
  // inactive or a scene is still being built. The priority is also set late, but in time for
  // Start.
  static Recorder* AddRecorder(GameObject* o, const std::string& label, int priority = 0) {
    auto* r = o->AddComponent<Recorder>();
    r->label = label;
    r->priority = priority;
    return r;
  }
  World world;
};

// A scene builder that creates a parent with two children, each with a recorder.
void BuildThree(engine::Scene&) {
  // A plain builder function has no captured world, so it reaches the one being loaded through
  // Current.
  World& w = World::Current();
  GameObject* parent = w.CreateObject("parent");
  parent->AddComponent<Recorder>()->label = "p";
  GameObject* a = parent->AddChild("a");
  a->AddComponent<Recorder>()->label = "a";
  GameObject* b = parent->AddChild("b");
  b->AddComponent<Recorder>()->label = "b";
}

TEST_F(WorldTest, SceneBuildRunsCreationAfterEveryObjectExistsThenStartsNextFrame) {
  world.AddScene("three", BuildThree);
  world.LoadSceneNow(0);
  // Awake and OnEnable run as a pair for each component, parent first, rather than all Awakes
  // before all OnEnables.
  EXPECT_EQ(Log(), (std::vector<std::string>{"p.Awake", "p.OnEnable", "a.Awake", "a.OnEnable",
                                             "b.Awake", "b.OnEnable"}));
  Log().clear();
  world.Step();
  EXPECT_EQ(Log(), (std::vector<std::string>{"p.Start", "a.Start", "b.Start"}));
}

TEST_F(WorldTest, CreationStepCanFindAComponentBuiltLaterInTheSameScene) {
  struct Finder : engine::Behaviour<Finder> {
    bool found = false;
    // The Recorder is created after this component, so the search succeeds only if Awake waits
    // until the whole scene is built.
    void Awake() override { found = World::Current().FindFirstObjectByType<Recorder>() != nullptr; }
  };
  Finder* finder = nullptr;
  // Capturing by reference works because LoadSceneNow runs the builder before it returns, so
  // finder is set by the time it is read.
  world.AddScene("s", [&](engine::Scene&) {
    finder = world.CreateObject("first")->AddComponent<Finder>();
    world.CreateObject("second")->AddComponent<Recorder>();
  });
  world.LoadSceneNow(0);
  EXPECT_TRUE(finder->found);
}

// One scenario: act works on an object that has already started, and expected is the entire log
// from that point on.
struct LifecycleCase {
  const char* name;
  std::function<void(World&, GameObject*, Recorder*)> act;
  std::vector<std::string> expected;
};

class LifecycleTable : public WorldTest, public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(LifecycleTable, CallbacksInOrder) {
  GameObject* o = world.CreateObject("o");
  Recorder* r = AddRecorder(o, "r");
  // Gets Start out of the way, so that the cleared log holds nothing but the effects of act.
  world.Step();
  Log().clear();
  GetParam().act(world, o, r);
  EXPECT_EQ(Log(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, LifecycleTable,
    ::testing::Values(LifecycleCase{"disable_component",
                                    [](World&, GameObject*, Recorder* r) { r->SetEnabled(false); },
                                    {"r.OnDisable"}},
                      LifecycleCase{"deactivate_object",
                                    [](World&, GameObject* o, Recorder*) { o->SetActive(false); },
                                    {"r.OnDisable"}},
                      LifecycleCase{"reactivate_object_no_second_awake_or_start",
                                    [](World& w, GameObject* o, Recorder*) {
                                      o->SetActive(false);
                                      // Both switches log at once, without a Step between them;
                                      // the Step that follows would reveal a repeated Start.
                                      o->SetActive(true);
                                      w.Step();
                                    },
                                    {"r.OnDisable", "r.OnEnable"}},
                      LifecycleCase{"destroy_is_deferred_to_end_of_frame",
                                    [](World& w, GameObject* o, Recorder*) {
                                      w.Destroy(o);
                                      // This marker shows that Destroy itself logs nothing: both
                                      // callbacks come after it, during the Step.
                                      Log().push_back("after Destroy call");
                                      w.Step();
                                    },
                                    {"after Destroy call", "r.OnDisable", "r.OnDestroy"}},
                      LifecycleCase{"destroy_component_only",
                                    [](World& w, GameObject*, Recorder* r) {
                                      w.Destroy(r);
                                      w.Step();
                                    },
                                    {"r.OnDisable", "r.OnDestroy"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(WorldTest, ObjectActivatedLaterGetsCreationStepThen) {
  GameObject* o = world.CreateObject("o");
  o->SetActive(false);
  Recorder* r = AddRecorder(o, "late");
  world.Step();
  EXPECT_TRUE(Log().empty());
  o->SetActive(true);
  // The label was set while the object was inactive, so this time Awake already carries it.
  EXPECT_EQ(Log(), (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  world.Step();
  EXPECT_EQ(Log().back(), "late.Start");
  // Start and the first Update fall in the same Step.
  EXPECT_EQ(r->updates, 1);
}

TEST_F(WorldTest, DisabledComponentIsAwokenButNotStartedOrUpdated) {
  GameObject* o = world.CreateObject("o");
  auto* r = o->AddComponent<Recorder>();  // runs Awake + OnEnable at once
  r->SetEnabled(false);
  Log().clear();
  world.StepFrames(3);
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(r->updates, 0);
  r->SetEnabled(true);
  // The Start that was held back for three disabled frames comes in the first Step after enabling,
  // and only once.
  world.Step();
  EXPECT_EQ(Log(), (std::vector<std::string>{"r.OnEnable", "r.Start"}));
  EXPECT_EQ(r->updates, 1);
}

TEST_F(WorldTest, StartsRunByExecutionOrderThenCreationOrder) {
  AddRecorder(world.CreateObject("x"), "late", 10);
  // Created second but started first, since lower numbers go first. The two recorders at 0 tie and
  // keep their creation order.
  AddRecorder(world.CreateObject("y"), "first", -100);
  AddRecorder(world.CreateObject("z"), "mid", 0);
  AddRecorder(world.CreateObject("w"), "mid2", 0);
  Log().clear();
  world.Step();
  EXPECT_EQ(Log(),
            (std::vector<std::string>{"first.Start", "mid.Start", "mid2.Start", "late.Start"}));
}

TEST_F(WorldTest, DestroyRunsDisableTopDownThenDestroyBottomUp) {
  GameObject* parent = world.CreateObject("parent");
  AddRecorder(parent, "p");
  GameObject* child = parent->AddChild("child");
  AddRecorder(child, "c");
  world.Step();
  Log().clear();
  world.Destroy(parent);
  world.Step();
  // Disabling goes from parent to child and destruction from child to parent, so a parent has not
  // had its OnDestroy when its child gets one.
  EXPECT_EQ(Log(),
            (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "c.OnDestroy", "p.OnDestroy"}));
}

TEST_F(WorldTest, RefReadsNullOnlyAfterDestruction) {
  GameObject* o = world.CreateObject("o");
  Recorder* r = AddRecorder(o, "r");
  engine::Ref<GameObject> objectRef(o);
  engine::Ref<Recorder> componentRef(r);
  GameObject* child = o->AddChild("child");
  engine::Ref<GameObject> childRef(child);
  // Only the parent is passed, yet the references to its component and its child must go null with
  // it.
  world.Destroy(o);
  EXPECT_TRUE(objectRef);  // still alive until the end of the frame
  world.Step();
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(objectRef.Get(), nullptr);
}

TEST_F(WorldTest, RefToAReusedSlotStaysNull) {
  engine::Ref<GameObject> stale(world.CreateObject("old"));
  // Destroys at once, without waiting for a Step, so the next object can take over the freed
  // place. The old reference must not follow the newcomer.
  world.DestroyImmediate(stale.Get());
  GameObject* fresh = world.CreateObject("new");  // likely takes the freed slot
  EXPECT_FALSE(stale);
  EXPECT_TRUE(engine::Ref<GameObject>(fresh));
}

TEST_F(WorldTest, DestroyingOthersDuringUpdateIsSafeAndTheyStillUpdateThisFrame) {
  struct Killer : engine::Behaviour<Killer> {
    std::vector<engine::Ref<GameObject>> victims;
    void Update() override {
      // Called in the middle of the update pass, so the victims are pending destruction while that
      // pass is still running.
      for (auto& v : victims) World::Current().Destroy(v.Get());
    }
  };
  auto* killer = world.CreateObject("killer")->AddComponent<Killer>();
  for (int i = 0; i < 5; ++i) {
    GameObject* v = world.CreateObject("v" + std::to_string(i));
    AddRecorder(v, "v")->logUpdates = true;
    killer->victims.push_back(v);
  }
  Log().clear();
  world.Step();  // starts, updates, then destroys at the end of the frame
  // Five updates and five destructions in one Step: a pending object keeps its turn in the current
  // pass.
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "v.Update"), 5);
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "v.OnDestroy"), 5);
  // The killer is the one root left.
  EXPECT_EQ(world.activeScene().roots().size(), 1u);
  // The killer updates again here, and its references now read null, so this step also passes null
  // pointers to Destroy.
  world.Step();  // nothing dangling in the update list
}

TEST_F(WorldTest, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : engine::Behaviour<Spawner> {
    Recorder* spawned = nullptr;
    void Update() override {
      // The null check limits this to one spawn, however many frames run.
      if (spawned == nullptr) spawned = gameObject().AddComponent<Recorder>();
    }
  };
  auto* spawner = world.CreateObject("s")->AddComponent<Spawner>();
  world.Step();
  ASSERT_NE(spawner->spawned, nullptr);
  // Added during the updates, after this frame's starts, so it has neither started nor updated
  // yet.
  EXPECT_EQ(spawner->spawned->updates, 0);
  EXPECT_FALSE(spawner->spawned->started());
  world.Step();
  EXPECT_EQ(spawner->spawned->updates, 1);
}

TEST_F(WorldTest, SceneLoadDestroysOldSceneBeforeBuildingNewAndKeepsPersistentObjects) {
  world.AddScene("one", [](engine::Scene&) {
    World& w = World::Current();
    AddRecorder(w.CreateObject("old"), "old");
    GameObject* kept = w.CreateObject("kept");
    AddRecorder(kept, "kept");
    w.DontDestroyOnLoad(kept);
  });
  world.AddScene("two", [](engine::Scene&) {
    Log().push_back("build two");
    AddRecorder(World::Current().CreateObject("new"), "new");
  });
  world.LoadSceneNow(0);
  world.Step();
  Log().clear();
  // This only files the request; the scenes change inside the next Step, which is why "requested"
  // comes first in the log.
  EXPECT_TRUE(world.LoadScene("two"));
  Log().push_back("requested");
  world.Step();
  // The kept object logs nothing because it is neither disabled nor destroyed. No "new.Start"
  // appears either, as the new scene is built too late in the frame for its starts.
  EXPECT_EQ(Log(), (std::vector<std::string>{"requested", "old.OnDisable", "old.OnDestroy",
                                             "build two", "new.Awake", "new.OnEnable"}));
  EXPECT_EQ(world.activeScene().name(), "two");
  // Build indices follow the order of AddScene from 0, so "two" is 1 and index 7 below matches no
  // scene.
  EXPECT_EQ(world.activeScene().buildIndex(), 1);
  ASSERT_EQ(world.persistentScene().roots().size(), 1u);
  EXPECT_EQ(world.persistentScene().roots()[0]->name(), "kept");
  EXPECT_FALSE(world.LoadScene("missing"));
  EXPECT_FALSE(world.LoadScene(7));
}

TEST_F(WorldTest, AsyncLoadHoldsAtExactlyPointNineUntilActivationIsAllowed) {
  world.AddScene("a", [](engine::Scene&) {});
  world.AddScene("b", [](engine::Scene&) { World::Current().CreateObject("in b"); });
  world.LoadSceneNow(0);
  auto load = world.LoadSceneAsync("b");
  ASSERT_TRUE(load);
  // Set before the first Step, since the load could otherwise activate the scene during it.
  load->allowSceneActivation = false;
  world.StepFrames(10);
  // An exact comparison: the held progress must be the 0.9f constant itself, not a sum that lands
  // near it.
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->isDone);
  EXPECT_EQ(world.activeScene().name(), "a");
  bool completed = false;
  load->completed.push_back([&] { completed = true; });
  load->allowSceneActivation = true;
  world.Step();
  EXPECT_TRUE(load->isDone);
  EXPECT_TRUE(completed);
  EXPECT_EQ(load->progress, 1.0f);
  EXPECT_EQ(world.activeScene().name(), "b");
}

TEST_F(WorldTest, FindFirstSkipsInactiveAndPendingDestroyUnlessAsked) {
  GameObject* hidden = world.CreateObject("hidden");
  hidden->SetActive(false);
  Recorder* inactive = AddRecorder(hidden, "h");
  EXPECT_EQ(world.FindFirstObjectByType<Recorder>(), nullptr);
  EXPECT_EQ(world.FindFirstObjectByType<Recorder>(true), inactive);
  GameObject* shown = world.CreateObject("shown");
  Recorder* live = AddRecorder(shown, "s");
  EXPECT_EQ(world.FindFirstObjectByType<Recorder>(), live);
  world.Destroy(shown);
  // No Step has run since Destroy, so the object still exists, but the search already leaves it
  // out.
  EXPECT_EQ(world.FindFirstObjectByType<Recorder>(), nullptr);
}

TEST_F(WorldTest, TagsFindActiveObjects) {
  GameObject* cam = world.CreateObject("cam");
  cam->SetTag("MainCamera");
  EXPECT_EQ(world.FindWithTag("MainCamera"), cam);
  cam->SetActive(false);
  EXPECT_EQ(world.FindWithTag("MainCamera"), nullptr);
  EXPECT_TRUE(world.FindGameObjectsWithTag("Untagged").empty());
}

TEST_F(WorldTest, ReparentingUnderInactiveParentDisables) {
  GameObject* sleeping = world.CreateObject("sleeping");
  sleeping->SetActive(false);
  GameObject* o = world.CreateObject("o");
  AddRecorder(o, "r");
  world.Step();
  Log().clear();
  o->transform().SetParent(&sleeping->transform());
  // The object's own active flag was never touched; the inactive parent alone disables it, during
  // SetParent and without a Step.
  EXPECT_EQ(Log(), (std::vector<std::string>{"r.OnDisable"}));
  EXPECT_FALSE(o->activeInHierarchy());
}

TEST_F(WorldTest, ReparentKeepsWorldPoseByDefault) {
  GameObject* parent = world.CreateObject("parent");
  parent->transform().SetLocalPosition({10, 0, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  GameObject* o = world.CreateObject("o");
  o->transform().SetLocalPosition({12, 4, 0});
  // Keeping the world pose means solving for the local one: (12 - 10) / 2 = 1 and 4 / 2 = 2. The
  // local scale becomes 0.5, so the world scale stays 2 * 0.5 = 1.
  o->transform().SetParent(&parent->transform());
  EXPECT_NEAR(o->transform().position().x, 12.0f, 1e-5f);
  EXPECT_NEAR(o->transform().localPosition().x, 1.0f, 1e-5f);
  EXPECT_NEAR(o->transform().localPosition().y, 2.0f, 1e-5f);
  EXPECT_NEAR(o->transform().lossyScale().x, 1.0f, 1e-5f);
}

TEST_F(WorldTest, FixedStepsAreRegularAndFollowTimeScale) {
  engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
  Recorder* r = AddRecorder(world.CreateObject("o"), "r");
  world.Step();  // start happens in stage 4, after this frame's fixed step
  // The counts below are relative to this value, so the setup frame does not matter.
  const int before = r->fixedUpdates;
  world.StepFrames(60);
  EXPECT_EQ(r->fixedUpdates - before, 60);
  engine::Time::SetTimeScale(0.5f);
  world.StepFrames(60);
  // At half speed 60 frames cover half a second of scaled time, 30 more fixed steps, giving 60 +
  // 30 = 90. At scale 0 none are added.
  EXPECT_EQ(r->fixedUpdates - before, 90);
  engine::Time::SetTimeScale(0.0f);
  world.StepFrames(10);
  EXPECT_EQ(r->fixedUpdates - before, 90);
}

TEST_F(WorldTest, AFrameRunsABoundedNumberOfFixedStepsWhateverTheStepSize) {
  Recorder* r = AddRecorder(world.CreateObject("o"), "r");
  world.Step();
  // A frame of 1/60 s holds about 16 steps of 1e-3 but some 167,000 of 1e-7. For the smallest
  // value the quotient is too large even for a float, so the limit must hold without relying on a
  // finite step count.
  for (const float step : {1e-3f, 1e-7f, 1e-30f, std::numeric_limits<float>::denorm_min()}) {
    SCOPED_TRACE(step);
    engine::Time::SetFixedDeltaTime(step);
    const int before = r->fixedUpdates;
    world.StepFrames(3);
    EXPECT_GT(r->fixedUpdates, before) << "physics still steps";
    EXPECT_LE(r->fixedUpdates - before, 3 * World::kMaxFixedStepsPerFrame);
  }
  engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
  // Six frames must give exactly six steps, which works only if the time that the capped frames
  // could not simulate was dropped.
  const int before = r->fixedUpdates;
  world.StepFrames(6);
  EXPECT_EQ(r->fixedUpdates - before, 6) << "no backlog is left over from the tiny steps";
}

TEST_F(WorldTest, TimeAdvancesScaledAndUnscaled) {
  engine::Time::SetTimeScale(0.25f);
  world.StepFrames(60);
  EXPECT_NEAR(engine::Time::unscaledTime(), 1.0f, 1e-4f);
  EXPECT_NEAR(engine::Time::time(), 0.25f, 1e-4f);
  // Expects the count to start at zero with the new world.
  EXPECT_EQ(engine::Time::frameCount(), 60);
  world.AdvanceSeconds(0.5f);
  // Half a second adds 30 frames, 60 + 30 = 90, so AdvanceSeconds counts unscaled time; at scale
  // 0.25 scaled time would have taken 120 frames.
  EXPECT_EQ(engine::Time::frameCount(), 90);
}

TEST_F(WorldTest, StageHooksRunInFrameOrder) {
  std::vector<std::string> order;
  // Registered out of frame order, so the expected sequence can come only from the stages.
  world.AddStageHook(engine::FrameStage::LateUpdate, [&] { order.push_back("late"); });
  world.AddStageHook(engine::FrameStage::Input, [&] { order.push_back("input"); });
  auto id = world.AddStageHook(engine::FrameStage::Tweens, [&] { order.push_back("tweens"); });
  world.AddStageHook(engine::FrameStage::Destroy, [&] { order.push_back("destroy"); });
  world.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"input", "tweens", "late", "destroy"}));
  // Removing one hook by its id must leave the others in place and in order.
  world.RemoveStageHook(id);
  order.clear();
  world.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"input", "late", "destroy"}));
}

}  // namespace
