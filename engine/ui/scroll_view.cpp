/*
 * Slides a content object along x so that one of its children, the selected element, rests at
 * restX. Update drives the finger: it spaces the children, then starts, follows or ends a drag.
 * The release picks a target index, steps the selection to it and glides there, while
 * SelectElement jumps to an index from code and ends in the same glide. The drag and the glide
 * both write the content's local x, so each start stops the glide that was running.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/event_system.h"

namespace engine {
namespace {

// Weight of the newest frame in the smoothed release speed: enough memory to ride over one
// uneven frame, short enough that a finger that stops before lifting reads as slow.
constexpr float kVelocitySmoothing = 0.6f;

}  // namespace

// ---- Selection ---------------------------------------------------------------------------

void ScrollView::SelectElement(int index, bool animate) {
  const int count = elementCount();
  if (count == 0) return;
  LayOut();
  // Drops a drag in progress, or the next Update would pull the content back under the finger.
  dragging_ = false;
  const int target = std::clamp(index, 0, count - 1);
  // Selecting the current element again still glides it to rest but raises no event.
  const bool changed = target != selected_;
  selected_ = target;
  GlideTo(RestPositionOf(target), animate);
  if (changed) onSelectionChanged.Invoke(selected_);
}

bool ScrollView::SelectElement(const Transform& element, bool animate) {
  const int index = IndexOf(element);
  if (index < 0) return false;
  SelectElement(index, animate);
  return true;
}

void ScrollView::SetTouchHandling(bool on) {
  touchHandling_ = on;
  // Without this the content would stay wherever the finger had left it, between two elements.
  if (!on && dragging_) {
    dragging_ = false;
    GlideTo(RestPositionOf(selected_), true);
  }
}

GameObject* ScrollView::selectedObject() const {
  const GameObject* c = content.Get();
  if (c == nullptr || selected_ >= elementCount()) return nullptr;
  return &c->transform().GetChild(static_cast<size_t>(selected_)).gameObject();
}

int ScrollView::elementCount() const {
  const GameObject* c = content.Get();
  return c != nullptr ? static_cast<int>(c->transform().childCount()) : 0;
}

int ScrollView::IndexOf(const Transform& element) const {
  const GameObject* c = content.Get();
  if (c == nullptr) return -1;
  // Climbs to the direct child of content, so a label deep inside a card counts as that card. The
  // content itself, or an object outside it, runs out of parents and gives -1.
  const Transform* t = &element;
  while (t != nullptr && t->parent() != &c->transform()) t = t->parent();
  return t != nullptr ? t->GetSiblingIndex() : -1;
}

float ScrollView::RestPositionOf(int index) const {
  const GameObject* c = content.Get();
  if (c == nullptr || index < 0 || index >= elementCount()) return restX;
  const Transform& ct = c->transform();
  const float x = spacing > 0.0f ? static_cast<float>(index) * spacing
                                 : ct.GetChild(static_cast<size_t>(index)).localPosition().x;
  // The content moves opposite to the element, and the element's offset is scaled by the content.
  // With restX 0 and spacing 300, index 2 rests at -600, or at -300 when the content's scale is
  // 0.5.
  return restX - x * ct.localScale().x;
}

void ScrollView::LayOut() {
  GameObject* c = content.Get();
  // Without a positive spacing the elements keep their own positions, and RestPositionOf reads
  // those instead.
  if (c == nullptr || spacing <= 0.0f) return;
  const Transform& ct = c->transform();
  for (size_t i = 0; i < ct.childCount(); ++i) {
    Transform& element = ct.GetChild(i);
    glm::vec3 p = element.localPosition();
    p.x = static_cast<float>(i) * spacing;
    element.SetLocalPosition(p);
  }
}

bool ScrollView::isGliding() const {
  return glide_.IsActive();
}

// ---- The finger --------------------------------------------------------------------------

void ScrollView::Update() {
  if (content.Get() == nullptr) return;
  LayOut();
  const Input& input = Input::Get();
  if (!dragging_) {
    if (touchHandling_ && input.down() && PressStartsDrag(input.position()))
      BeginDrag(input.position());
    return;
  }
  // Testing held() as well ends the drag even if the frame that reported the release was not seen
  // here.
  if (input.up() || !input.held()) {
    EndDrag(input.position());
    return;
  }
  Drag(input.position());
}

bool ScrollView::PressStartsDrag(glm::vec2 screen) const {
  if (elementCount() == 0) return false;
  if (EventSystem::IsPointerCapturedByUI() && !PressIsOnOwnPicture()) return false;
  const RectTransform* area = viewport.Get();
  // With no viewport, a press anywhere on the screen may start the drag.
  return area == nullptr || area->ContainsScreenPoint(screen);
}

// An interface carousel's cards and backdrop are graphics that capture the press; a press on
// them still swipes, unless it landed on a control (a button inside a card keeps its tap).
bool ScrollView::PressIsOnOwnPicture() const {
  World* world = World::TryCurrent();
  const EventSystem* events = world != nullptr ? world->TryService<EventSystem>() : nullptr;
  if (events == nullptr || events->pressedHandler() != nullptr) return false;
  const GameObject* hit = events->hoveredObject();
  if (hit == nullptr) return false;
  const auto within = [hit](const GameObject* root) {
    for (const Transform* t = &hit->transform(); t != nullptr; t = t->parent())
      if (&t->gameObject() == root) return true;
    return false;
  };
  const RectTransform* area = viewport.Get();
  // An unset content matches nothing, since the walk compares addresses of real objects only.
  return within(&gameObject()) || within(content.Get()) ||
         (area != nullptr && within(&area->gameObject()));
}

float ScrollView::MeasureUnitsPerPixel() const {
  if (unitsPerPixel > 0.0f) return unitsPerPixel;
  // The content's local x is measured in its parent's space, so the scale is taken there. A fixed
  // unitsPerPixel comes first, then the canvas matrix, then the main camera, and 1 when none of
  // them gives a usable scale.
  const Transform* parent = content->transform().parent();
  float pixelsPerUnit = 0.0f;
  if (parent != nullptr) {
    const RectTransform* rect = parent->gameObject().GetComponent<RectTransform>();
    if (const auto m = rect != nullptr ? rect->LocalToScreenMatrix() : std::nullopt) {
      // The first column is the parent's x axis in pixels, and its length holds under rotation
      // too. Two pixels per unit make a drag scale of 0.5.
      pixelsPerUnit = glm::length(glm::vec2((*m)[0]));
    }
  }
  if (pixelsPerUnit <= 0.0f) {
    if (const Camera* camera = Camera::main()) {
      const glm::vec3 origin = parent != nullptr ? parent->position() : glm::vec3(0.0f);
      const glm::vec3 axis =
          parent != nullptr ? parent->TransformDirection({1, 0, 0}) : glm::vec3(1, 0, 0);
      const glm::vec3 a = camera->WorldToScreenPoint(origin);
      const glm::vec3 b = camera->WorldToScreenPoint(origin + axis);
      // The projected points can be compared only if both lie in front of the camera.
      if (a.z > 0.0f && b.z > 0.0f) pixelsPerUnit = std::abs(b.x - a.x);
    }
  }
  return pixelsPerUnit > 1e-6f ? 1.0f / pixelsPerUnit : 1.0f;
}

void ScrollView::BeginDrag(glm::vec2 screen) {
  // A running glide would go on writing the same x that the drag sets.
  StopGlide();
  dragging_ = true;
  pressX_ = screen.x;
  lastX_ = screen.x;
  velocity_ = 0.0f;
  contentAtPress_ = ContentX();
  dragScale_ = MeasureUnitsPerPixel();
  startIndex_ = selected_;
}

void ScrollView::Drag(glm::vec2 screen) {
  const float dt = Time::unscaledDeltaTime();
  // A frame without elapsed time would divide by zero, so it leaves the speed as it was.
  if (dt > 0.0f) {
    const float speed = (screen.x - lastX_) / dt;
    // Starting from 0, two frames at 1000 pixels per second give 600 and then 840.
    velocity_ = velocity_ + (speed - velocity_) * kVelocitySmoothing;
  }
  lastX_ = screen.x;
  const float lo = RestPositionOf(elementCount() - 1);
  const float hi = RestPositionOf(0);
  // Measured from the press rather than added up frame by frame, so rounding does not build up and
  // a finger that overshot the end must come back the same distance before the content moves.
  const float x = contentAtPress_ + (screen.x - pressX_) * dragScale_;
  // Rest positions usually fall as the index rises, but element positions or a negative scale can
  // reverse that, and clamp needs its bounds in order.
  SetContentX(std::clamp(x, std::min(lo, hi), std::max(lo, hi)));
}

void ScrollView::EndDrag(glm::vec2 screen) {
  // A lift usually reports the last move's position again; that is no slowing down.
  if (screen.x != lastX_) Drag(screen);
  dragging_ = false;
  const float moved = screen.x - pressX_;
  int target = NearestIndex(ContentX());
  // A flick adds a step only when the drag alone did not reach another element, so a long, fast
  // swipe is not counted twice. From element 2, a quick short move to the left selects 3.
  if (std::abs(moved) >= dragThreshold && target == startIndex_ &&
      std::abs(velocity_) >= flickSpeed) {
    // The finger moving left pulls the higher elements in.
    target += moved < 0.0f ? 1 : -1;
  }
  target = std::clamp(target, 0, elementCount() - 1);
  StepSelection(target);
  // Runs even when the selection is unchanged, to bring the content back from where the finger let
  // go.
  GlideTo(RestPositionOf(selected_), true);
}

void ScrollView::StepSelection(int target) {
  // One element at a time, so a listener that prepares the neighbour of the selection sees
  // every element the swipe passed.
  while (selected_ != target) {
    const bool forward = target > selected_;
    selected_ += forward ? 1 : -1;
    // The selection is updated before listeners run, so they read the new index. A swipe from 1 to
    // 3 reports 2 and then 3, each followed by its own forward event.
    onSelectionChanged.Invoke(selected_);
    if (forward) {
      onSwipeForward.Raise();
    } else {
      onSwipeBack.Raise();
    }
  }
}

int ScrollView::NearestIndex(float contentX) const {
  int best = 0;
  float bestDistance = -1.0f;
  for (int i = 0, n = elementCount(); i < n; ++i) {
    const float d = std::abs(RestPositionOf(i) - contentX);
    // The negative start marks that nothing has been measured yet. A tie keeps the lower index,
    // and an empty list gives 0.
    if (bestDistance < 0.0f || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

// ---- Motion ------------------------------------------------------------------------------

float ScrollView::ContentX() const {
  return content->transform().localPosition().x;
}

void ScrollView::SetContentX(float x) {
  Transform& t = content->transform();
  glm::vec3 p = t.localPosition();
  p.x = x;
  t.SetLocalPosition(p);
}

void ScrollView::GlideTo(float x, bool animate) {
  StopGlide();
  if (content.Get() == nullptr) return;
  // A duration of zero or less places the content at once, as when no animation is asked for.
  if (!animate || snapDuration <= 0.0f) {
    SetContentX(x);
    return;
  }
  glide_ = DOLocalMoveX(content->transform(), x, snapDuration).SetEase(snapEase).SetUpdate(true);
}

void ScrollView::StopGlide() {
  glide_.Kill();
  glide_ = Tween();
}

void ScrollView::OnDisable() {
  // The release could pass unnoticed while disabled, and a drag kept alive would resume from an
  // outdated press.
  dragging_ = false;
}

void ScrollView::OnDestroy() {
  // The tween moves the content object, which can outlive this component.
  StopGlide();
}

}  // namespace engine
