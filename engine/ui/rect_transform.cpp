/*
 * Computes rectangles on demand from the parent chain and keeps Transforms in step with them. The
 * local position is the stored truth, and an anchored position is that minus a reference point in
 * the parent's rectangle. Any change that moves the reference must therefore go through Relayout,
 * which saves the anchored positions, applies the change and writes them back. A fresh copy holds
 * its anchored position pending until Settle places it, so code that reads positions settles
 * first.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace engine {

RectTransform& RectTransform::Ensure(GameObject& object) {
  if (RectTransform* rt = object.GetComponent<RectTransform>()) return *rt;
  return *object.AddComponent<RectTransform>();
}

GameObject* CreateUiObject(std::string name, Transform* parent) {
  GameObject* object = World::Current().CreateObject(std::move(name), parent);
  object->AddComponent<RectTransform>();
  return object;
}

// ---- Layout values ------------------------------------------------------------------------

RectTransform* RectTransform::parentRectTransform() const {
  GameObject* parent = gameObject().parentObject();
  return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
  // Recurses up through rect(); nothing is cached, so the cost grows with the depth of the chain.
  if (RectTransform* parent = parentRectTransform()) return parent->rect();
  // The top of a rectangle chain: a canvas here sizes itself from the screen first.
  if (Canvas* c = gameObject().GetComponent<Canvas>()) c->EnsureLayout();
  return {};
}

glm::vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
  // For a parent 200 wide with min.x -100, anchors 0 and 1 and a pivot of 0.25 give -100 + 200 *
  // 0.25 = -50.
  return parentRect.min + parentRect.size * glm::mix(anchorMin_, anchorMax_, pivot_);
}

Rect RectTransform::RectWithin(const Rect& parentRect) const {
  // With a parent 400 wide, anchors 0 and 1 and a sizeDelta of -20, the width is 380; a pivot of
  // 0.5 then puts min.x at -190.
  const glm::vec2 size = parentRect.size * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_ * size, size};
}

Rect RectTransform::rect() const {
  return RectWithin(ParentRect());
}

void RectTransform::Settle() const {
  if (!copyPending_) return;
  // Cleared before the write, so a call that comes back here during it finds nothing pending.
  copyPending_ = false;
  // An exact match with the position seen at copy time means nobody has moved the copy since;
  // otherwise the newer position wins.
  if (transform().localPosition() == copiedLocal_)
    const_cast<RectTransform*>(this)->WriteAnchored(copiedAnchored_);
}

glm::vec2 RectTransform::anchoredPosition() const {
  Settle();
  return glm::vec2(transform().localPosition()) - AnchorReference(ParentRect());
}

void RectTransform::WriteAnchored(glm::vec2 anchored) {
  const glm::vec2 local = anchored + AnchorReference(ParentRect());
  // Anchoring works in the plane only, so depth is carried over.
  const float z = transform().localPosition().z;
  transform().SetLocalPosition({local, z});
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
  // An explicit position replaces the one a pending copy would have restored.
  copyPending_ = false;
  WriteAnchored(p);
}

template <class F>
void RectTransform::Relayout(F&& change) {
  Settle();
  // Anchored positions must be read before the change, as they are worked out from the current
  // rectangles. If a parent with a centred pivot grows from 200 to 300, a child anchored at its
  // right edge has its reference move from 100 to 150, and the write back shifts its local x by
  // 50.
  std::vector<std::pair<RectTransform*, glm::vec2>> kept;
  for (RectTransform* rt : gameObject().GetComponentsInChildren<RectTransform>(true))
    kept.emplace_back(rt, rt->anchoredPosition());
  change();
  transform().MarkChanged();  // the rectangle itself, which no transform value says
  // Rectangles do not depend on positions, so the order of the writes does not matter.
  for (auto& [rt, anchored] : kept) rt->WriteAnchored(anchored);
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
  Relayout([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
  Relayout([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  // One pass for both values: two separate setters would walk the subtree twice and pass through a
  // half-changed rectangle.
  Relayout([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
void RectTransform::SetPivot(glm::vec2 v) {
  Relayout([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
  Relayout([&] { sizeDelta_ = v; });
}

glm::vec2 RectTransform::offsetMin() const {
  return anchoredPosition() - sizeDelta_ * pivot_;
}

glm::vec2 RectTransform::offsetMax() const {
  return anchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_);
}

void RectTransform::SetOffsetMin(glm::vec2 v) {
  const glm::vec2 anchored = anchoredPosition();
  // Moves the lower-left edges and leaves the upper-right ones in place. With sizeDelta 100, pivot
  // 0.5 and anchored 0, offsetMin is -50; asking for -70 gives a shift of -20, a sizeDelta of 120
  // and an anchored position of -10, so offsetMax is still 50.
  const glm::vec2 shift = v - (anchored - sizeDelta_ * pivot_);
  SetSizeDelta(sizeDelta_ - shift);
  SetAnchoredPosition(anchored + shift * (glm::vec2(1.0f) - pivot_));
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
  const glm::vec2 anchored = anchoredPosition();
  const glm::vec2 shift = v - (anchored + sizeDelta_ * (glm::vec2(1.0f) - pivot_));
  SetSizeDelta(sizeDelta_ + shift);
  // The pivot's share of the growth moves the position, which holds the lower-left edges still:
  // growing by 30 at pivot 0.5 moves it by 15.
  SetAnchoredPosition(anchored + shift * pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  const float parentSize = ParentRect().size[i];
  glm::vec2 delta = sizeDelta_;
  // The anchors already supply part of the length. For size 300 in a parent 400 wide with anchors
  // 0.25 and 0.75, they give 200 and the delta is 100.
  delta[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(delta);
}

// ---- Geometry -----------------------------------------------------------------------------

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  const glm::vec2 lo = r.min;
  const glm::vec2 hi = r.max();
  return {glm::vec3(lo.x, lo.y, 0.0f), glm::vec3(lo.x, hi.y, 0.0f), glm::vec3(hi.x, hi.y, 0.0f),
          glm::vec3(hi.x, lo.y, 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  std::array<glm::vec3, 4> corners = GetLocalCorners();
  const glm::mat4 m = transform().localToWorldMatrix();
  for (glm::vec3& c : corners) c = glm::vec3(m * glm::vec4(c, 1.0f));
  return corners;
}

glm::vec3 RectTransform::position() const {
  (void)rect();  // settles the canvas and any pending copy above this element
  // The world position is built from the local positions of all ancestors, so each rectangle in
  // the chain must be settled, not just this one.
  for (const RectTransform* rt = this; rt != nullptr; rt = rt->parentRectTransform()) rt->Settle();
  return transform().position();
}

std::optional<glm::mat4> RectTransform::LocalToScreenMatrix() const {
  Canvas* root = Canvas::RootOf(gameObject());
  if (root == nullptr || root->renderMode == RenderMode::WorldSpace) return std::nullopt;
  root->EnsureLayout();
  std::vector<const Transform*> chain;
  // The root's own Transform is left out, because CanvasToScreenMatrix stands in for it below.
  for (const GameObject* o = &gameObject(); o != &root->gameObject(); o = o->parentObject()) {
    if (const auto* rt = o->GetComponent<RectTransform>()) rt->Settle();
    chain.push_back(&o->transform());
  }
  glm::mat4 m = root->CanvasToScreenMatrix();
  // The chain was gathered from the element upwards, so it is walked backwards to multiply the
  // outermost matrix first.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) m *= (*it)->localMatrix();
  return m;
}

std::optional<glm::vec2> RectTransform::ScreenToLocalPoint(glm::vec2 screen) const {
  const auto m = LocalToScreenMatrix();
  if (!m) return std::nullopt;
  return ScreenToPlanePoint(*m, screen);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
  const auto local = ScreenToLocalPoint(screen);
  // Testing in local space keeps the answer right for rotated and scaled elements.
  return local && rect().Contains(*local);
}

std::optional<glm::vec2> RectTransform::ScreenCenter() const {
  const auto m = LocalToScreenMatrix();
  if (!m) return std::nullopt;
  return glm::vec2(*m * glm::vec4(rect().center(), 0.0f, 1.0f));
}

// ---- Lifecycle and copying ------------------------------------------------------------------

void RectTransform::Awake() {
  // A new element counts as a change of its parent's subtree, wherever it came from.
  transform().MarkChanged();
  // Parents wake before children, so a copy settles top-down.
  Settle();
}

void RectTransform::OnDestroy() {
  // The object may stay, without its rectangle.
  transform().MarkChanged();
}

void RectTransform::CopyDesignFrom(const Component& source) {
  Behaviour::CopyDesignFrom(source);
  const auto& from = static_cast<const RectTransform&>(source);
  anchorMin_ = from.anchorMin_;
  anchorMax_ = from.anchorMax_;
  pivot_ = from.pivot_;
  sizeDelta_ = from.sizeDelta_;
  // Reading through anchoredPosition() settles the source first, so copying a copy that is itself
  // still pending works.
  copiedAnchored_ = from.anchoredPosition();
  copiedLocal_ = transform().localPosition();
  copyPending_ = true;
  hitCache_ = {};
}

}  // namespace engine
