/*
 * Runs the scene graph frame by frame: it builds and unloads scenes, drives component callbacks
 * and frees destroyed objects. Changes of activity, enabling or parent lead to Refresh or
 * RefreshComponent, which compare what should run with what is running and keep the per-frame
 * lists in step. While building_ is above zero those callbacks are held back, and the finished
 * tree is refreshed afterwards. Step walks the stages in enum order; Destroy and LoadScene only
 * queue work for their own stages, while DestroyImmediate and LoadSceneNow act at once.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cstdio>

namespace engine {
namespace {

// How many components ahead the update passes prefetch: far enough to hide a memory access
// behind the calls in between, near enough that the lines are still cached when reached.
constexpr size_t kListLookAhead = 32;
// Lists shorter than this stay in the cache from one frame to the next.
constexpr size_t kPrefetchFrom = 4096;

World* g_current = nullptr;
}  // namespace

// Worlds nest like a stack: the newest becomes current and its destructor puts the previous one
// back, so they must be destroyed in reverse order of creation.
World::World() : previous_(g_current) {
  g_current = this;
  Time::Reset();
  active_ = std::make_unique<Scene>("Untitled", -1);
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  tasks_ = std::make_unique<TaskScheduler>();
  routines_ = std::make_unique<Routines>(*this);
}

World::~World() {
  // Scenes first, with their destroy steps, while every service still exists.
  UnloadActiveScene();
  for (auto& root : persistent_->roots_) root->destroyPending_ = true;
  while (!persistent_->roots_.empty()) DestroyNow(*persistent_->roots_.front());
  ProcessDestroyQueue();
  // Tasks are cancelled before the services go. serviceOrder_ is then emptied from the back, so
  // its last entry is dropped first.
  tasks_->CancelAll();
  while (!serviceOrder_.empty()) serviceOrder_.pop_back();
  services_.clear();
  routines_.reset();
  tasks_.reset();
  g_current = previous_;
}

World& World::Current() {
  assert(g_current != nullptr && "no world exists");
  return *g_current;
}

World* World::TryCurrent() {
  return g_current;
}

// ---- Build list and loading --------------------------------------------------------------

int World::AddScene(std::string name, SceneBuilder builder) {
  builds_.push_back({std::move(name), std::move(builder)});
  return static_cast<int>(builds_.size()) - 1;
}

int World::BuildIndexOf(const std::string& name) const {
  for (size_t i = 0; i < builds_.size(); ++i)
    if (builds_[i].name == name) return static_cast<int>(i);
  // LoadScene and LoadSceneAsync by name pass this on, and their range checks turn it into false
  // or null for an unknown name.
  return -1;
}

bool World::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return false;
  // Only the request is stored; the SceneLoad stage carries it out. A second request before then
  // overwrites the first.
  pendingLoad_ = buildIndex;
  return true;
}

bool World::LoadScene(const std::string& name) {
  return LoadScene(BuildIndexOf(name));
}

std::shared_ptr<AsyncLoad> World::LoadSceneAsync(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return nullptr;
  // A new call replaces a pending asynchronous load and restarts its frame count.
  pendingAsync_ = std::make_shared<AsyncLoad>();
  pendingAsyncIndex_ = buildIndex;
  asyncSteps_ = 0;
  return pendingAsync_;
}

std::shared_ptr<AsyncLoad> World::LoadSceneAsync(const std::string& name) {
  return LoadSceneAsync(BuildIndexOf(name));
}

void World::LoadSceneNow(int buildIndex) {
  // The old scene is freed at once, which inside a frame could delete the very component whose
  // callback is running.
  assert(!inFrame_);
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return;
  UnloadActiveScene();
  BuildScene(buildIndex);
}

void World::ProcessSceneLoad() {
  if (pendingAsync_) {
    // Three frames of "loading", then the load waits for activation at exactly 0.9.
    ++asyncSteps_;
    // Progress reads 0.3, 0.6, then 0.9. The last is a literal because 0.3f * 3 lands one float
    // step above 0.9f.
    pendingAsync_->progress = asyncSteps_ >= 3 ? 0.9f : 0.3f * static_cast<float>(asyncSteps_);
    if (asyncSteps_ >= 3 && pendingAsync_->allowSceneActivation) {
      // The handle leaves pendingAsync_ before any user code runs, so an asynchronous load started
      // by the builder or a completion callback is kept as a new request.
      auto load = std::move(pendingAsync_);
      pendingAsync_.reset();
      UnloadActiveScene();
      BuildScene(pendingAsyncIndex_);
      // Both fields are set before the callbacks, which therefore see a finished load.
      load->progress = 1.0f;
      load->isDone = true;
      for (auto& done : load->completed) done();
      pendingLoad_ = -1;  // a newer async load replaces an older plain request
      return;
    }
  }
  if (pendingLoad_ >= 0) {
    // Clearing the request first means a LoadScene made while this scene is being built survives
    // and is handled in the next frame.
    const int index = std::exchange(pendingLoad_, -1);
    UnloadActiveScene();
    BuildScene(index);
  }
}

void World::UnloadActiveScene() {
  if (!active_) return;
  // All roots are marked before the first one goes, so tag searches made from destroy callbacks
  // skip them. DestroyNow takes each root off the list, which is why the loop keeps taking the
  // front.
  for (auto& root : active_->roots_) root->destroyPending_ = true;
  while (!active_->roots_.empty()) DestroyNow(*active_->roots_.front());
  ProcessDestroyQueue();
}

void World::BuildScene(int buildIndex) {
  // The new scene becomes active before its builder runs, so CreateObject calls without a parent
  // land in it.
  active_ = std::make_unique<Scene>(builds_[static_cast<size_t>(buildIndex)].name, buildIndex);
  // A counter rather than a flag, because an Instantiate inside the builder raises and lowers it
  // too and must not end the hold early.
  ++building_;
  builds_[static_cast<size_t>(buildIndex)].builder(*active_);
  --building_;
  // Every object exists now; creation and enable steps run in build order.
  std::vector<Ref<GameObject>> roots;
  // Weak handles, because a callback on one root may free a later one. The copy also keeps the
  // loop valid when callbacks add roots.
  roots.reserve(active_->roots_.size());
  for (auto& root : active_->roots_) roots.emplace_back(root.get());
  for (auto& root : roots)
    if (GameObject* o = root.Get()) Refresh(*o);
}

// Scenes own roots only, so the request applies to the whole tree containing the object. Null and
// detached trees are ignored.
void World::DontDestroyOnLoad(GameObject* object) {
  if (object == nullptr) return;
  GameObject* root = object;
  while (root->parentObject() != nullptr) root = root->parentObject();
  if (root->scene_ == nullptr || root->scene_ == persistent_.get()) return;
  auto& list = root->scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == root; });
  if (it == list.end()) return;
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  // Both scenes count as loaded, so the move needs no Refresh and no callback fires.
  root->scene_ = persistent_.get();
  persistent_->roots_.push_back(std::move(owned));
}

// ---- Objects -----------------------------------------------------------------------------

GameObject* World::CreateObject(std::string name, Transform* parent) {
  if (parent != nullptr) return parent->gameObject().AddChild(std::move(name));
  auto object = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = object.get();
  raw->scene_ = active_.get();
  active_->roots_.push_back(std::move(object));
  return raw;
}

// Two passes are needed because a field may refer to an object or component further on in the
// tree, whose copy does not exist until the first pass is over. References to targets outside the
// tree are not in the map and keep their target.
GameObject* World::CopyTree(const GameObject& original, Transform* parent) {
  // Pass 1: blank objects and components, remembering which copy stands for which original.
  std::unordered_map<const Object*, Object*> map;
  std::vector<std::pair<const Component*, Component*>> pairs;
  std::function<std::unique_ptr<GameObject>(const GameObject&)> copy = [&](const GameObject& src) {
    auto dst = std::make_unique<GameObject>(src.name_);
    dst->tag_ = src.tag_;
    dst->layer_ = src.layer_;
    dst->activeSelf_ = src.activeSelf_;
    dst->transform_.localPosition_ = src.transform_.localPosition_;
    dst->transform_.localRotation_ = src.transform_.localRotation_;
    dst->transform_.localScale_ = src.transform_.localScale_;
    map[&src] = dst.get();
    for (const auto& c : src.components_) {
      if (c->destroyed_) continue;
      std::unique_ptr<Component> blank = c->NewBlank();
      map[c.get()] = blank.get();
      pairs.emplace_back(c.get(), blank.get());
      dst->Attach(std::move(blank));  // detached: no callbacks yet
    }
    for (const auto& child : src.transform_.children_) {
      auto childCopy = copy(*child);
      // Links are set directly instead of through SetParent, which would recompute local values
      // and notify the world about a half-built tree.
      childCopy->transform_.parent_ = dst.get();
      dst->transform_.children_.push_back(std::move(childCopy));
    }
    return dst;
  };
  std::unique_ptr<GameObject> root = copy(original);

  // Pass 2: designer fields, with references into the original tree pointing at the copy.
  {
    RemapScope scope(map);
    for (auto& [src, dst] : pairs) dst->CopyDesignFrom(*src);
  }

  GameObject* raw = root.get();
  if (parent != nullptr) {
    // The copied local pose is kept as it is, so it now applies relative to the new parent.
    root->transform_.parent_ = &parent->gameObject();
    parent->children_.push_back(std::move(root));
  } else {
    raw->scene_ = active_.get();
    active_->roots_.push_back(std::move(root));
  }
  return raw;
}

GameObject* World::Instantiate(const GameObject& original, Transform* parent) {
  ++building_;
  GameObject* copy = CopyTree(original, parent);
  --building_;
  // Within a scene builder the counter is still above zero here, and BuildScene refreshes the copy
  // later with its root. A copy placed under a detached parent gets no callbacks.
  if (!building() && IsLoaded(*copy)) Refresh(*copy);
  return copy;
}

GameObject* World::Instantiate(const GameObject& original, const glm::vec3& position,
                               const glm::quat& rotation, Transform* parent) {
  ++building_;
  GameObject* copy = CopyTree(original, parent);
  // The world pose is set before Refresh, so Awake and OnEnable already see it. Scale stays that
  // of the original.
  copy->transform_.SetPositionAndRotation(position, rotation);
  --building_;
  if (!building() && IsLoaded(*copy)) Refresh(*copy);
  return copy;
}

// The object stays usable until the Destroy stage. The pending flag makes repeated calls harmless,
// and the queue holds a weak handle in case the object is freed earlier by another route.
void World::Destroy(GameObject* object) {
  if (object == nullptr || object->destroyPending_) return;
  object->destroyPending_ = true;
  destroyObjects_.emplace_back(object);
}

void World::Destroy(Component* component) {
  if (component == nullptr || component->destroyPending_) return;
  component->destroyPending_ = true;
  destroyComponents_.emplace_back(component);
}

void World::DestroyImmediate(GameObject* object) {
  if (object == nullptr) return;
  // An entry already in the destroy queue needs no removal: its handle reads as null once the
  // object is freed.
  object->destroyPending_ = true;
  DestroyNow(*object);
}

GameObject* World::FindWithTag(const std::string& tag) const {
  GameObject* found = nullptr;
  // The walk does not stop at a match; the null test keeps the first one. The active scene comes
  // before the persistent one, and parents before children.
  ForEachLoadedObject([&](GameObject& o) {
    if (found == nullptr && o.activeInHierarchy() && !o.destroyPending() && o.CompareTag(tag))
      found = &o;
  });
  return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  ForEachLoadedObject([&](GameObject& o) {
    if (o.activeInHierarchy() && !o.destroyPending() && o.CompareTag(tag)) out.push_back(&o);
  });
  return out;
}

// The visitor must not add, move or free objects, since range loops over the live child and root
// lists are in progress.
void World::ForEachLoadedObject(const std::function<void(GameObject&)>& visit) const {
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    visit(o);
    for (const auto& child : o.transform_.children_) walk(*child);
  };
  for (const Scene* scene : {active_.get(), persistent_.get()})
    for (const auto& root : scene->roots_) walk(*root);
}

// ---- Lifecycle ---------------------------------------------------------------------------

bool World::IsLoaded(const GameObject& object) {
  return object.scene() != nullptr;
}

void World::OnActiveChanged(GameObject& object) {
  // Changes made while building need no record: the later Refresh reads the final state.
  if (!building()) Refresh(object);
}

void World::OnEnabledChanged(Component& component) {
  if (building()) return;
  GameObject& o = *component.gameObject_;
  RefreshComponent(component, IsLoaded(o) && o.activeInHierarchy());
}

void World::OnComponentAdded(Component& component) {
  OnEnabledChanged(component);
}

void World::OnParentChanged(GameObject& object) {
  if (!building()) Refresh(object);
}

void World::Refresh(GameObject& object) {
  // Parents before children, components in their order. Index loops: callbacks may add
  // components or children, which are refreshed as they are added.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    // Worked out again for each component, because the callbacks of an earlier one may have
    // deactivated or moved the object.
    const bool active = IsLoaded(object) && object.activeInHierarchy();
    RefreshComponent(*object.components_[i], active);
  }
  for (size_t i = 0; i < object.transform_.children_.size(); ++i)
    Refresh(*object.transform_.children_[i]);
}

// Brings one component to the state it should be in. Awake runs once, the first time its object is
// active, even if the component itself is disabled. OnEnable and OnDisable run only when running_
// has to change, so calling this again without a change does nothing.
void World::RefreshComponent(Component& c, bool objectActive) {
  if (c.destroyed_) return;
  if (objectActive && !c.awoken_) {
    c.awoken_ = true;
    c.Awake();
    // Awake may have deactivated the object, so the value passed in can be stale. enabled_ and
    // destroyed_ are read afterwards for the same reason.
    objectActive = IsLoaded(*c.gameObject_) && c.gameObject_->activeInHierarchy();
  }
  const bool shouldRun = objectActive && c.enabled_ && !c.destroyed_;
  if (shouldRun && !c.running_) {
    // Set before any callback, so a nested refresh from OnEnable does not enable the component
    // twice.
    c.running_ = true;
    AddToLists(c);
    // Start happens once in a component's life. startQueued_ stays set through a disable, so
    // switching off and on before the queue runs adds no second entry.
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      pendingStarts_.emplace_back(&c);
    }
    c.OnEnable();
  } else if (!shouldRun && c.running_) {
    Disable(c);
  }
}

void World::Disable(Component& c) {
  // Cleared first, so a nested refresh from a hook or OnDisable does not disable the component
  // again.
  c.running_ = false;
  RemoveFromLists(c);
  // Index loop: a hook may add hooks (a service created on the way).
  for (size_t i = 0; i < disableHooks_.size(); ++i) {
    // The hook is copied because one that adds another may reallocate the vector and destroy the
    // function being executed.
    auto hook = disableHooks_[i].second;
    hook(c);
  }
  routines_->StopOwnedBy(&c);
  c.OnDisable();
}

void World::AddToLists(Component& c) {
  for (int k = 0; k < 3; ++k) {
    // Bit k of callbacks_ selects list k: a value of 5 (binary 101) joins lists 0 and 2. The
    // stored slot lets removal go straight to the entry without a search.
    if ((c.callbacks_ & (1u << k)) == 0) continue;
    c.slot_[k] = static_cast<int32_t>(lists_[k].size());
    lists_[k].push_back(&c);
  }
}

void World::RemoveFromLists(Component& c) {
  for (int k = 0; k < 3; ++k) {
    if (c.slot_[k] < 0) continue;
    // The entry is nulled, not erased, because RunList may be walking this list and the slots of
    // later components must stay correct.
    lists_[k][static_cast<size_t>(c.slot_[k])] = nullptr;
    c.slot_[k] = -1;
    ++tombstones_[k];
  }
}

// Closes the gaps while keeping order, and updates each moved component's slot: A, null, B becomes
// A, B, with B going from slot 2 to 1. It must not run during a pass over the same list.
void World::CompactList(ListKind kind) {
  if (tombstones_[kind] == 0) return;
  auto& list = lists_[kind];
  size_t out = 0;
  for (Component* c : list) {
    if (c == nullptr) continue;
    c->slot_[kind] = static_cast<int32_t>(out);
    list[out++] = c;
  }
  list.resize(out);
  tombstones_[kind] = 0;
}

void World::DestroyNow(GameObject& object) {
  // Disable the whole tree first (parents before children), then the destroy steps
  // (children before parents), then free it.
  object.activeSelf_ = false;
  Refresh(object);
  CallDestroySteps(object);
  // The owner is looked up only after the callbacks, which may have moved the object. A detached
  // root yields null here and is not freed.
  std::unique_ptr<GameObject> owned = TakeFromOwner(object);
  owned.reset();
}

void World::CallDestroySteps(GameObject& object) {
  for (size_t i = 0; i < object.transform_.children_.size(); ++i)
    CallDestroySteps(*object.transform_.children_[i]);
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.destroyed_) continue;
    // Set before OnDestroy, so component look-ups made from it skip this one and the step cannot
    // run twice. A component that was never awoken gets no OnDestroy.
    c.destroyed_ = true;
    if (c.awoken_) c.OnDestroy();
  }
}

void World::DestroyComponentNow(Component& c) {
  if (c.destroyed_) return;
  // Follows the same order as for whole objects: disable, mark, OnDestroy, free. Erasing the list
  // entry deletes the component, so c must not be used after it.
  if (c.running_) Disable(c);
  c.destroyed_ = true;
  if (c.awoken_) c.OnDestroy();
  auto& list = c.gameObject_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != list.end()) list.erase(it);
}

std::unique_ptr<GameObject> World::TakeFromOwner(GameObject& object) {
  std::vector<std::unique_ptr<GameObject>>* list = nullptr;
  if (GameObject* parent = object.transform_.parent_) {
    list = &parent->transform_.children_;
  } else if (object.scene_ != nullptr) {
    list = &object.scene_->roots_;
  }
  if (list == nullptr) return nullptr;  // a detached root stays with its owner
  auto it =
      std::find_if(list->begin(), list->end(), [&](const auto& p) { return p.get() == &object; });
  if (it == list->end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  list->erase(it);
  return owned;
}

void World::ProcessDestroyQueue() {
  // Destroy steps may ask for more destruction; keep going until nothing is queued.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    // Callbacks append to the member queues, so each round works on a moved-out batch. If X's
    // OnDestroy asks to destroy Y, Y goes in the next round. Entries already freed with an earlier
    // one, such as a child queued along with its parent, read as null and are skipped.
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& ref : components)
      if (Component* c = ref.Get()) DestroyComponentNow(*c);
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& ref : objects)
      if (GameObject* o = ref.Get()) DestroyNow(*o);
  }
}

// ---- Frame -------------------------------------------------------------------------------

World::HookId World::AddStageHook(FrameStage stage, std::function<void()> hook) {
  // Stage and disable hooks draw from one counter, so their ids never coincide.
  const HookId id = ++lastHook_;
  hooks_[static_cast<size_t>(stage)].push_back({id, std::move(hook)});
  return id;
}

void World::RemoveStageHook(HookId id) {
  // Marking instead of erasing keeps indices steady if the stage is running now. A hook removed
  // earlier in the same pass is no longer called.
  for (auto& list : hooks_)
    for (auto& h : list)
      if (h.id == id) h.removed = true;  // erased after its stage runs
}

World::HookId World::AddDisableHook(std::function<void(Component&)> hook) {
  const HookId id = ++lastHook_;
  disableHooks_.emplace_back(id, std::move(hook));
  return id;
}

void World::RunHooks(FrameStage stage) {
  auto& list = hooks_[static_cast<size_t>(stage)];
  const size_t count = list.size();  // hooks added during the pass wait for the next one
  for (size_t i = 0; i < count; ++i)
    if (!list[i].removed) list[i].call();
  std::erase_if(list, [](const Hook& h) { return h.removed; });
}

void World::RunList(ListKind kind) {
  auto& list = lists_[kind];
  const size_t count = list.size();  // components enabled during the pass wait for next frame
  // Components live wherever their objects were allocated, so in a long list each call would
  // wait on a cache miss; asking for one a few places ahead overlaps those waits. Two lines:
  // the flags and vtable pointer, and the first fields of the derived class. Short lists stay
  // cached between frames and skip it.
  const bool prefetch = count >= kPrefetchFrom;
  auto pass = [&](auto call) {
    for (size_t i = 0; i < count; ++i) {
      // The last 32 entries have nothing that far ahead within the counted range, so they prefetch
      // nothing.
      if (prefetch && i + kListLookAhead < count) {
        if (const Component* ahead = list[i + kListLookAhead]) {
          __builtin_prefetch(ahead);
          __builtin_prefetch(reinterpret_cast<const char*>(ahead) + 64);
        }
      }
      Component* c = list[i];
      // Null entries are components disabled since the last compaction. One that is enabled but
      // still waiting for Start is passed over, so no update comes before its Start.
      if (c != nullptr && c->started_) call(*c);
    }
  };
  switch (kind) {
    case kFixedList:
      pass([](Component& c) { c.FixedUpdate(); });
      break;
    case kUpdateList:
      pass([](Component& c) { c.Update(); });
      break;
    case kLateList:
      pass([](Component& c) { c.LateUpdate(); });
      break;
  }
  // The pass is over, so slots may change now.
  CompactList(kind);
}

void World::RunStarts() {
  if (pendingStarts_.empty()) return;
  // Components enabled by a Start go into the emptied queue and wait for the Start stage of the
  // next frame.
  std::vector<Ref<Component>> due = std::move(pendingStarts_);
  pendingStarts_.clear();
  std::vector<Component*> live;
  live.reserve(due.size());
  for (auto& ref : due)
    if (Component* c = ref.Get()) live.push_back(c);
  // Lower ExecutionOrder runs first and ties go by serial_: orders 10, -5, 10 with serials 1, 2, 3
  // start as 2, 1, 3.
  std::stable_sort(live.begin(), live.end(), [](const Component* a, const Component* b) {
    const int pa = a->ExecutionOrder();
    const int pb = b->ExecutionOrder();
    return pa != pb ? pa < pb : a->serial_ < b->serial_;
  });
  // Back to weak handles, because one Start may destroy a component that is due later.
  std::vector<Ref<Component>> order(live.begin(), live.end());
  for (auto& ref : order) {
    Component* c = ref.Get();
    if (c == nullptr) continue;
    // Cleared even when the component is not running, so enabling it later can queue it again.
    c->startQueued_ = false;
    if (c->running_ && !c->started_) {
      c->started_ = true;
      c->Start();
    }
  }
}

void World::RunFixedSteps() {
  auto& t = Time::s_;
  t.fixedAccumulator += std::min(t.delta, t.maximumDelta);
  // However small the step (a slow-motion scale shrinks it), one frame runs a bounded number of
  // steps; time beyond them is dropped, as a frame longer than the maximum delta is.
  int steps = 0;
  // A small tolerance keeps steps regular when frame and fixed deltas are multiples.
  while (t.fixedDelta > 0.0f && t.fixedAccumulator + 1e-6f >= t.fixedDelta) {
    // Exactly kMaxFixedStepsPerFrame steps run; the check after them empties the accumulator, so
    // the backlog does not carry into later frames.
    if (steps++ == kMaxFixedStepsPerFrame) {
      t.fixedAccumulator = 0.0f;
      break;
    }
    t.fixedAccumulator -= t.fixedDelta;
    t.fixedTime += t.fixedDelta;
    t.inFixedStep = true;
    RunList(kFixedList);
    RunHooks(FrameStage::FixedUpdate);
    tasks_->Tick(FrameStage::FixedUpdate);
    t.inFixedStep = false;
  }
}

// Does a stage's own work first, then ticks the tasks waiting on that stage, then runs its hooks.
void World::RunStage(FrameStage stage) {
  stage_ = stage;
  const auto begin =
      profiling_ ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
  switch (stage) {
    case FrameStage::FixedUpdate:
      RunFixedSteps();
      break;  // runs its hooks per step
    case FrameStage::Start:
      RunStarts();
      break;
    case FrameStage::Update:
      RunList(kUpdateList);
      break;
    case FrameStage::Tasks:
      // Tasks waiting on Update are resumed here, after the Update stage and its hooks, which is
      // why the general tick below leaves out both stages.
      tasks_->Tick(FrameStage::Update);
      break;
    case FrameStage::Routines:
      routines_->Tick();
      break;
    case FrameStage::LateUpdate:
      RunList(kLateList);
      break;
    case FrameStage::EndOfFrame:
      routines_->TickEndOfFrame();
      break;
    case FrameStage::Destroy:
      ProcessDestroyQueue();
      break;
    case FrameStage::SceneLoad:
      ProcessSceneLoad();
      break;
    default:
      break;
  }
  // Fixed steps have already ticked tasks and run hooks once per step; doing so again here would
  // add an extra round.
  if (stage != FrameStage::FixedUpdate) {
    if (stage != FrameStage::Update && stage != FrameStage::Tasks) tasks_->Tick(stage);
    RunHooks(stage);
  }
  if (profiling_) {
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - begin;
    stageSeconds_[static_cast<size_t>(stage)] += spent.count();
  }
}

// Runs one whole frame. Calls must not nest, because a second frame would compact lists and free
// objects that the outer one is still walking.
void World::Step(float unscaledDelta) {
  assert(!inFrame_ && "Step called from inside a frame");
  inFrame_ = true;
  stage_ = FrameStage::Time;
  Time::BeginFrame(unscaledDelta);
  for (int s = 0; s < static_cast<int>(FrameStage::kCount); ++s) {
    const auto stage = static_cast<FrameStage>(s);
    if (stage == FrameStage::Time) {
      // Time has been advanced by BeginFrame, so this stage only runs its hooks, with no task tick
      // or profiling.
      RunHooks(stage);
      continue;
    }
    RunStage(stage);
  }
  inFrame_ = false;
}

void World::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void World::AdvanceSeconds(float seconds) {
  // Measured in unscaled time, so slow motion does not lengthen the run. Whole frames are stepped,
  // so the end may be overshot by part of one; the small tolerance keeps rounding from adding
  // another. Zero or negative seconds step nothing.
  const float end = Time::unscaledTime() + seconds;
  while (Time::unscaledTime() + 1e-6f < end) Step();
}

}  // namespace engine
