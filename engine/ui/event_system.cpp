#include "engine/ui/event_system.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_walk.h"

namespace engine {

EventSystem::EventSystem(World& world) : world_(&world), input_(&world.Service<Input>()) {
  // Input is created first, so its latch runs before this hook in the same stage.
  hook_ = world.AddStageHook(FrameStage::Input, [this] { Process(); });
}

EventSystem::~EventSystem() {
  world_->RemoveStageHook(hook_);
}

EventSystem& EventSystem::Get() {
  return World::Current().Service<EventSystem>();
}

bool EventSystem::IsPointerOverUI() {
  World* world = World::TryCurrent();
  const EventSystem* events = world != nullptr ? world->TryService<EventSystem>() : nullptr;
  return events != nullptr && events->overUI_;
}

bool EventSystem::IsPointerCapturedByUI() {
  World* world = World::TryCurrent();
  const EventSystem* events = world != nullptr ? world->TryService<EventSystem>() : nullptr;
  return events != nullptr && events->captured_;
}

void EventSystem::Register(Canvas& canvas) {
  for (const Ref<Canvas>& c : canvases_)
    if (c.Get() == &canvas) return;
  canvases_.emplace_back(&canvas);
}

void EventSystem::Unregister(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return c.Get() == &canvas; });
}

// ---- Ordering ---------------------------------------------------------------------------------

namespace {

// Sibling indices from the scene down to the object, the active scene before the kept one.
std::vector<int> HierarchyPath(const GameObject& object, const Scene* kept) {
  std::vector<int> path;
  const GameObject* o = &object;
  for (; o->parentObject() != nullptr; o = o->parentObject())
    path.push_back(o->transform().GetSiblingIndex());
  path.push_back(o->transform().GetSiblingIndex());
  path.push_back(o->scene() == kept ? 1 : 0);
  std::reverse(path.begin(), path.end());
  return path;
}

int ModeRank(RenderMode mode) {
  switch (mode) {
    case RenderMode::WorldSpace:
      return 0;
    case RenderMode::ScreenSpaceCamera:
      return 1;
    case RenderMode::ScreenSpaceOverlay:
      return 2;
  }
  return 0;
}

}  // namespace

std::vector<Canvas*> EventSystem::SortedRootCanvases() {
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
  struct Entry {
    Canvas* canvas;
    int rank;
    std::vector<int> path;
  };
  std::vector<Entry> entries;
  for (const Ref<Canvas>& ref : canvases_) {
    Canvas* c = ref.Get();
    if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    entries.push_back(
        {c, ModeRank(c->renderMode), HierarchyPath(c->gameObject(), &world_->persistentScene())});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return std::tie(a.rank, a.canvas->sortingOrder, a.path) <
           std::tie(b.rank, b.canvas->sortingOrder, b.path);
  });
  std::vector<Canvas*> out;
  out.reserve(entries.size());
  for (const Entry& e : entries) out.push_back(e.canvas);
  return out;
}

// ---- Hit testing ------------------------------------------------------------------------------

namespace {

// ---- Cached screen rectangles ----
// Each element keeps its local -> screen matrix, its rectangle and the screen box of its whole
// subtree. A cast first brings the changed parts of the tree up to date (a Transform is marked
// when it or anything below it moves or is resized), then walks the tree skipping every subtree
// whose box misses the point. The matrices and rectangles are worked out exactly as a walk from
// the canvas would, so the answers are the same bits.

struct Box {
  glm::vec2 min{std::numeric_limits<float>::infinity()};
  glm::vec2 max{-std::numeric_limits<float>::infinity()};

  void Add(glm::vec2 lo, glm::vec2 hi) {
    if (!(lo.x <= hi.x && lo.y <= hi.y)) return;  // empty, or not a number
    min = glm::min(min, lo);
    max = glm::max(max, hi);
  }
};

// Screen box of a rectangle's four corners.
Box CornersBox(const glm::mat4& m, const Rect& r) {
  const glm::vec2 x(m[0][0], m[0][1]);
  const glm::vec2 y(m[1][0], m[1][1]);
  const glm::vec2 o(m[3][0], m[3][1]);
  const glm::vec2 lo = r.min, hi = r.max();
  const glm::vec2 corners[4] = {o + x * lo.x + y * lo.y, o + x * lo.x + y * hi.y,
                                o + x * hi.x + y * hi.y, o + x * hi.x + y * lo.y};
  Box box;
  glm::vec2 cmin = corners[0], cmax = corners[0];
  for (const glm::vec2& c : corners) {
    cmin = glm::min(cmin, c);
    cmax = glm::max(cmax, c);
  }
  box.Add(cmin, cmax);
  return box;
}

// The box with room for the rounding of a point's way back into an element's plane, so that a
// point an element's own test takes for inside is never outside its box.
Box Widened(const Box& box) {
  if (!(box.min.x <= box.max.x && box.min.y <= box.max.y)) return box;  // empty
  const glm::vec2 slack = 1e-3f + 1e-5f * glm::max(glm::abs(box.min), glm::abs(box.max));
  return {box.min - slack, box.max + slack};
}

bool MayContain(const ScreenHitCache& c, glm::vec2 p) {
  return p.x >= c.boxMin.x && p.y >= c.boxMin.y && p.x <= c.boxMax.x && p.y <= c.boxMax.y;
}

Box RefreshChild(const GameObject& child, const glm::mat4& parentMatrix, const Rect& parentRect,
                 bool parentMoved);

// Brings `o`'s subtree up to date for `toScreen` (its matrix) and returns its box. `moved`: what
// the subtree's values are made from (the matrix, the parent's rectangle) may have changed.
Box RefreshNode(const GameObject& o, const glm::mat4& toScreen, const Rect& parentRect,
                bool moved) {
  const RectTransform* rt = ui_walk::FindRect(o);
  const Rect r = rt != nullptr ? rt->RectWithin(parentRect) : Rect{};
  Box box;
  bool childrenMoved = true;  // an element without a cache cannot tell
  if (rt != nullptr) {
    ScreenHitCache& c = rt->hitCache();
    childrenMoved = moved || !c.valid || c.toScreen != toScreen || c.rect != r;
    c.toScreen = toScreen;
    c.rect = r;
    box = CornersBox(toScreen, r);
  }
  for (const auto& child : o.transform().children()) {
    const Box b = RefreshChild(*child, toScreen, r, childrenMoved);
    box.Add(b.min, b.max);
  }
  box = Widened(box);
  if (rt != nullptr) {
    ScreenHitCache& c = rt->hitCache();
    c.boxMin = box.min;
    c.boxMax = box.max;
    c.valid = true;
  }
  const_cast<Transform&>(o.transform()).ClearChanged();
  return box;
}

Box RefreshChild(const GameObject& child, const glm::mat4& parentMatrix, const Rect& parentRect,
                 bool parentMoved) {
  if (!parentMoved && !child.transform().changed()) {
    if (const RectTransform* rt = ui_walk::FindRect(child); rt != nullptr && rt->hitCache().valid)
      return {rt->hitCache().boxMin, rt->hitCache().boxMax};
  }
  return RefreshNode(child, ui_walk::ChildMatrix(parentMatrix, child.transform()), parentRect,
                     parentMoved);
}

// Up to date for the canvas's current matrix.
void RefreshCanvas(const GameObject& root, const glm::mat4& toScreen) {
  const RectTransform* rt = ui_walk::FindRect(root);
  const bool same = rt != nullptr && rt->hitCache().valid && rt->hitCache().toScreen == toScreen;
  if (same && !root.transform().changed()) return;
  RefreshNode(root, toScreen, Rect{}, !same);
}

// Visits the graphics a point hits in one canvas tree, in draw order. The tree is up to date.
template <class OnHit>
void HitWalk(const GameObject& o, bool blocks, glm::vec2 screen, OnHit& onHit) {
  if (!o.activeSelf()) return;
  if (const RectTransform* rt = ui_walk::FindRect(o)) {
    const ScreenHitCache& cache = rt->hitCache();
    if (!MayContain(cache, screen)) return;  // nothing below is under the point
    bool inside = false;
    bool tested = false;
    auto isInside = [&] {
      if (!tested) {
        tested = true;
        const auto local = ScreenToPlanePoint(cache.toScreen, screen);
        inside = local && cache.rect.Contains(*local);
      }
      return inside;
    };
    if (const Canvas* nested = rt->canvas(); nested != nullptr && !nested->isActiveAndEnabled())
      return;
    if (const CanvasGroup* g = rt->canvasGroup(); g != nullptr && g->isActiveAndEnabled())
      blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
    if (const Mask* m = rt->mask(); m != nullptr && m->isActiveAndEnabled() && !isInside()) return;
    if (Graphic* g = rt->graphic();
        blocks && g != nullptr && g->isActiveAndEnabled() && g->raycastTarget && isInside())
      onHit(g);
  }
  for (const auto& child : o.transform().children()) HitWalk(*child, blocks, screen, onHit);
}

}  // namespace

template <class OnHit>
void EventSystem::Walk(glm::vec2 screen, OnHit&& onHit) {
  for (Canvas* canvas : SortedRootCanvases()) {
    if (canvas->renderMode == RenderMode::WorldSpace) continue;
    const glm::mat4 toScreen = canvas->CanvasToScreenMatrix();
    RefreshCanvas(canvas->gameObject(), toScreen);
    // Groups above the canvas count too; the canvas's own group is applied by the walk.
    const GameObject* above = canvas->gameObject().parentObject();
    const bool blocks = above == nullptr || CanvasGroup::BlocksRaycastsAt(*above);
    HitWalk(canvas->gameObject(), blocks, screen, onHit);
  }
}

Graphic* EventSystem::Raycast(glm::vec2 screen) {
  Graphic* top = nullptr;
  Walk(screen, [&](Graphic* g) { top = g; });
  return top;
}

std::vector<Graphic*> EventSystem::RaycastAll(glm::vec2 screen) {
  std::vector<Graphic*> hits;
  Walk(screen, [&](Graphic* g) { hits.push_back(g); });
  std::reverse(hits.begin(), hits.end());
  return hits;
}

// ---- Pointer events ---------------------------------------------------------------------------

Component* EventSystem::FindHandler(Graphic* hit) {
  if (hit == nullptr) return nullptr;
  for (const GameObject* o = &hit->gameObject(); o != nullptr; o = o->parentObject())
    for (Component* c : o->GetComponents<Component>())
      if (c->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(c) != nullptr) return c;
  return nullptr;
}

PointerHandler* EventSystem::Deliverable(Component* handler) {
  if (handler == nullptr || !handler->isActiveAndEnabled()) return nullptr;
  return dynamic_cast<PointerHandler*>(handler);
}

void EventSystem::Process() {
  const glm::vec2 p = input_->position();
  Graphic* hit = Raycast(p);
  overUI_ = hit != nullptr;
  hovered_ = hit != nullptr ? &hit->gameObject() : nullptr;
  if (!pressActive_) captured_ = false;  // the frame of the last release has passed

  if (input_->down()) {
    pressActive_ = true;
    captured_ = overUI_;
    pressPosition_ = lastPosition_ = p;
    press_ = FindHandler(hit);
    if (PointerHandler* h = Deliverable(press_.Get())) h->OnPointerDown({p, p, {0.0f, 0.0f}, hit});
  } else if (pressActive_ && p != lastPosition_) {
    const PointerEventData drag{p, pressPosition_, p - lastPosition_, hit};
    lastPosition_ = p;
    if (PointerHandler* h = Deliverable(press_.Get())) h->OnDrag(drag);
  }

  if (input_->up() && pressActive_) {
    pressActive_ = false;
    Component* pressed = press_.Get();
    press_ = nullptr;
    const bool sameHandler = pressed != nullptr && FindHandler(hit) == pressed;
    const PointerEventData release{p, pressPosition_, p - lastPosition_, hit};
    if (PointerHandler* h = Deliverable(pressed)) {
      h->OnPointerUp(release);
      if (sameHandler) h->OnPointerClick(release);
    }
  }
}

}  // namespace engine
