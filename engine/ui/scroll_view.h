#pragma once
// ScrollView: a horizontal carousel that snaps to one element at a time.
//
// The elements are the direct children of `content`, in sibling order, laid out along the
// content's local x axis (increasing x = increasing index), by the view itself when `spacing`
// is set. The view moves the content along
// its parent's local x so that the selected element's pivot rests at `restX` of that parent
// space; the content is expected unrotated. It works the same for an interface carousel (content
// under a screen-space canvas) and for a row of world objects (content in the 3D scene).
//
// The finger: a press inside `viewport` (the whole screen without one) that the interface does
// not capture starts a drag while touch handling is on; a press on a graphic of the view's own
// (under the view, its viewport or its content) that is not a control counts as uncaptured; the
// content follows the finger one to one; the release snaps to the nearest element, or one element
// on in the swipe's direction when a quick flick did not leave the element it started on. Each
// element step a release makes moves the selection by one, raises onSelectionChanged and then the
// swipe event of its direction, so a listener reading selectedIndex() sees the element the step
// arrived at. Selecting from code raises onSelectionChanged only.
//
// The snap glides over `snapDuration` unscaled seconds, so the carousel keeps working in slow
// motion and while paused.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace engine {

struct ScrollViewFields {
  Ref<GameObject> content;      // its direct children are the elements
  Ref<RectTransform> viewport;  // where a press starts a drag; null: anywhere on screen
  float restX = 0.0f;           // content-parent local x where the selected element rests
  // When above 0 the view lays its elements out itself, element i at content-local x
  // i * spacing (y and z kept); otherwise the elements keep the x they were given.
  float spacing = 0.0f;
  float snapDuration = 0.3f;  // unscaled seconds of one glide
  Ease snapEase = Ease::OutCubic;
  // Screen pixels the finger moves before a press counts as a swipe.
  float dragThreshold = 12.0f;
  // Finger speed at release (pixels per unscaled second) that carries a short swipe on to the
  // neighbouring element.
  float flickSpeed = 900.0f;
  // Content units per screen pixel of finger movement; 0 measures it at each press from the
  // content's parent (its screen canvas, else the main camera), so the content stays under the
  // finger.
  float unitsPerPixel = 0.0f;
  EventList<int> onSelectionChanged;  // with the new selected index
};

class ScrollView : public Behaviour<ScrollView>, public ScrollViewFields {
 public:
  using Fields = ScrollViewFields;

  // Selects an element and glides there (jumps with animate false). The index is clamped to
  // the elements; nothing happens without elements.
  void SelectElement(int index, bool animate = true);
  // Selects the element that is `element` or holds it below itself; false (and nothing done)
  // when it is not inside the content.
  bool SelectElement(const Transform& element, bool animate = true);
  // Switches the finger on or off. Switching off during a drag ends the drag where it stands
  // and glides back to the selected element; selecting from code works either way.
  void SetTouchHandling(bool on);
  [[nodiscard]] bool touchHandling() const { return touchHandling_; }

  [[nodiscard]] int selectedIndex() const { return selected_; }
  // The selected element's object, or null without elements.
  [[nodiscard]] GameObject* selectedObject() const;
  [[nodiscard]] int elementCount() const;
  // The index of the element that is or holds `element`, or -1.
  [[nodiscard]] int IndexOf(const Transform& element) const;
  // Content x (in its parent's space) at which element `index` rests.
  [[nodiscard]] float RestPositionOf(int index) const;
  [[nodiscard]] bool isDragging() const { return dragging_; }
  // A glide is under way.
  [[nodiscard]] bool isGliding() const;

  // Swipes that moved the selection by one element, raised after onSelectionChanged.
  Event<> onSwipeForward;  // to a higher index
  Event<> onSwipeBack;     // to a lower index

  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void LayOut();
  [[nodiscard]] bool PressStartsDrag(glm::vec2 screen) const;
  [[nodiscard]] bool PressIsOnOwnPicture() const;
  [[nodiscard]] float MeasureUnitsPerPixel() const;
  [[nodiscard]] int NearestIndex(float contentX) const;
  [[nodiscard]] float ContentX() const;
  void SetContentX(float x);
  void BeginDrag(glm::vec2 screen);
  void Drag(glm::vec2 screen);
  void EndDrag(glm::vec2 screen);
  void StepSelection(int target);
  void GlideTo(float x, bool animate);
  void StopGlide();

  Tween glide_;
  int selected_ = 0;
  bool touchHandling_ = true;
  bool dragging_ = false;
  float pressX_ = 0.0f;          // screen x of the press
  float contentAtPress_ = 0.0f;  // content x at the press
  float dragScale_ = 1.0f;       // units per pixel for this drag
  float lastX_ = 0.0f;           // screen x of the previous drag frame
  float velocity_ = 0.0f;        // pixels per unscaled second, smoothed
  int startIndex_ = 0;
};

}  // namespace engine
