#pragma once
// The world: the loaded scenes, the object lifecycle and the frame loop.
//
// Frame order (Step):
//   1 time  2 input  3 fixed steps (FixedUpdate, then physics hooks)  4 pending starts
//   5 update  6 async tasks  7 step sequences  8 tweens  9 animation  10 late update
//   11 render  12 end-of-frame waits  13 destruction  14 a requested scene load
// Engine modules attach to stages with AddStageHook; the world itself runs the component
// callbacks, the task waits, the step sequences, destruction and scene loads.
//
// One world exists at a time (tests make one per test); World::Current() reaches it.

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/frame_stage.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/task/routine.h"
#include "engine/task/task.h"
#include "engine/time/time.h"

namespace engine {

// Base of the per-world services engine modules keep (physics, tweens, input...).
class WorldService {
 public:
  virtual ~WorldService() = default;
};

class World {
 public:
  // The most fixed physics steps one frame runs, whatever the fixed delta: the default step and
  // the longest frame need 17, a step shrunk towards zero would need without end.
  static constexpr int kMaxFixedStepsPerFrame = 24;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  [[nodiscard]] static World& Current();
  [[nodiscard]] static World* TryCurrent();

  // ---- Build list and scene loading ----
  int AddScene(std::string name, SceneBuilder builder);  // returns its build index
  [[nodiscard]] int sceneCountInBuildSettings() const { return static_cast<int>(builds_.size()); }
  [[nodiscard]] int BuildIndexOf(const std::string& name) const;  // -1 when unknown
  // Single-mode load at the end of this frame: the old scene is destroyed completely first.
  // Returns false (and loads nothing) for an unknown index or name.
  bool LoadScene(int buildIndex);
  bool LoadScene(const std::string& name);
  // Loads over a few frames; null for an unknown scene.
  std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);
  std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
  // Replaces the active scene right now (program start and tests; not from inside a frame).
  void LoadSceneNow(int buildIndex);
  [[nodiscard]] Scene& activeScene() { return *active_; }
  [[nodiscard]] Scene& persistentScene() { return *persistent_; }
  // Moves a root object (or the root of the given object's tree) to the keep-across-loads set.
  void DontDestroyOnLoad(GameObject* object);

  // ---- Objects ----
  // A new root object in the active scene, or a child of `parent`.
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // Deep copy of a template or a live object (see DESIGN: designer fields copied, references
  // into the copied tree remapped, active states kept). Lands under `parent` or at the root
  // of the active scene, keeping the original's local pose.
  GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
  GameObject* Instantiate(const GameObject& original, const glm::vec3& position,
                          const glm::quat& rotation, Transform* parent = nullptr);
  // Deferred: takes effect at the destruction stage of this frame.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // Now, with every callback; only for tests and tools, never from inside a callback.
  void DestroyImmediate(GameObject* object);

  template <class T>
  [[nodiscard]] T* FindFirstObjectByType(bool includeInactive = false) const {
    T* found = nullptr;
    ForEachLoadedObject([&](GameObject& o) {
      if (found != nullptr || o.destroyPending()) return;
      if (!includeInactive && !o.activeInHierarchy()) return;
      if (T* t = o.GetComponent<T>()) found = t;
    });
    return found;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> FindObjectsByType(bool includeInactive = false) const {
    std::vector<T*> out;
    ForEachLoadedObject([&](GameObject& o) {
      if (o.destroyPending() || (!includeInactive && !o.activeInHierarchy())) return;
      for (T* t : o.GetComponents<T>()) out.push_back(t);
    });
    return out;
  }
  [[nodiscard]] GameObject* FindWithTag(const std::string& tag) const;
  [[nodiscard]] std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  // Loaded objects (active scene, then the keep-across-loads set), depth first.
  void ForEachLoadedObject(const std::function<void(GameObject&)>& visit) const;

  // ---- Frame ----
  // One frame. The delta is the measured unscaled frame time; in deterministic mode
  // (Time::SetCaptureDeltaTime) it is ignored.
  void Step(float unscaledDelta = Time::kDefaultCaptureDeltaTime);
  void StepFrames(int frames);
  // Steps whole frames until `seconds` of unscaled time have passed.
  void AdvanceSeconds(float seconds);
  [[nodiscard]] FrameStage stage() const { return stage_; }
  [[nodiscard]] bool inFrame() const { return inFrame_; }

  using HookId = uint64_t;
  // Runs `hook` at `stage` of every frame, after the world's own work of that stage; hooks of
  // one stage run in the order they were added. The fixed-step stage calls its hooks once per
  // fixed step.
  HookId AddStageHook(FrameStage stage, std::function<void()> hook);
  void RemoveStageHook(HookId id);

  // Called just before a component's OnDisable (engine modules drop what it owned).
  HookId AddDisableHook(std::function<void(Component&)> hook);

  // Per-world service of type S (constructed as S(World&) on first use; destroyed after the
  // scenes, in reverse order of creation).
  template <class S>
  S& Service() {
    auto it = services_.find(std::type_index(typeid(S)));
    if (it != services_.end()) return static_cast<S&>(*it->second);
    auto owned = std::make_unique<S>(*this);
    S& ref = *owned;
    services_.emplace(std::type_index(typeid(S)), owned.get());
    serviceOrder_.push_back(std::move(owned));
    return ref;
  }
  template <class S>
  [[nodiscard]] S* TryService() const {
    auto it = services_.find(std::type_index(typeid(S)));
    return it == services_.end() ? nullptr : static_cast<S*>(it->second);
  }

  [[nodiscard]] Routines& routines() { return *routines_; }
  [[nodiscard]] TaskScheduler& tasks() { return *tasks_; }

  // Seconds spent in each stage over all frames so far (profiling).
  [[nodiscard]] const std::array<double, static_cast<size_t>(FrameStage::kCount)>& stageSeconds()
      const {
    return stageSeconds_;
  }
  void SetProfiling(bool on) { profiling_ = on; }

  // ---- Used by GameObject / Component ----
  void OnActiveChanged(GameObject& object);
  void OnEnabledChanged(Component& component);
  void OnComponentAdded(Component& component);
  void OnParentChanged(GameObject& object);
  [[nodiscard]] bool building() const { return building_ > 0; }

 private:
  struct Build {
    std::string name;
    SceneBuilder builder;
  };
  struct Hook {
    HookId id;
    std::function<void()> call;
    bool removed = false;  // dropped after its stage's pass, never while it may be running
  };
  enum ListKind { kFixedList = 0, kUpdateList = 1, kLateList = 2 };

  void RunStage(FrameStage stage);
  void RunHooks(FrameStage stage);
  void RunFixedSteps();
  void RunStarts();
  void RunList(ListKind kind);
  void CompactList(ListKind kind);
  void ProcessDestroyQueue();
  void ProcessSceneLoad();
  void BuildScene(int buildIndex);
  void UnloadActiveScene();

  void Refresh(GameObject& object);
  void RefreshComponent(Component& component, bool objectActive);
  void Disable(Component& component);
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void CallDestroySteps(GameObject& object);
  [[nodiscard]] static bool IsLoaded(const GameObject& object);
  std::unique_ptr<GameObject> TakeFromOwner(GameObject& object);
  void AddToLists(Component& c);
  void RemoveFromLists(Component& c);
  GameObject* CopyTree(const GameObject& original, Transform* parent);

  std::vector<Build> builds_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  int pendingLoad_ = -1;
  std::shared_ptr<AsyncLoad> pendingAsync_;
  int pendingAsyncIndex_ = -1;
  int asyncSteps_ = 0;

  std::vector<Component*> lists_[3];
  size_t tombstones_[3] = {0, 0, 0};
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;

  // A deque: hooks added during a pass (a service created from inside a hook) must not move
  // the hook that is running.
  std::deque<Hook> hooks_[static_cast<size_t>(FrameStage::kCount)];
  std::vector<std::pair<HookId, std::function<void(Component&)>>> disableHooks_;
  HookId lastHook_ = 0;

  std::unordered_map<std::type_index, WorldService*> services_;
  std::vector<std::unique_ptr<WorldService>> serviceOrder_;
  std::unique_ptr<TaskScheduler> tasks_;
  std::unique_ptr<Routines> routines_;

  std::array<double, static_cast<size_t>(FrameStage::kCount)> stageSeconds_{};
  FrameStage stage_ = FrameStage::Time;
  uint64_t nextSerial_ = 1;
  int building_ = 0;
  bool inFrame_ = false;
  bool profiling_ = false;
  World* previous_ = nullptr;
};

// Shorthands for game code, acting on the current world.
inline void Destroy(GameObject* object) {
  World::Current().Destroy(object);
}
inline void Destroy(Component* component) {
  World::Current().Destroy(component);
}
inline GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr) {
  return World::Current().Instantiate(original, parent);
}
template <class T>
[[nodiscard]] T* FindFirstObjectByType(bool includeInactive = false) {
  return World::Current().FindFirstObjectByType<T>(includeInactive);
}

}  // namespace engine
