#pragma once
// RectTransform: the rectangle of an interface element inside its parent's rectangle.
//
// The math is the familiar phone-engine one, so a designer's layout means the same thing here:
//   size             = parentSize * (anchorMax - anchorMin) + sizeDelta
//   rect (local)     = min -pivot * size, that size (the pivot is the local origin)
//   anchor reference = parentRect.min + parentRect.size * lerp(anchorMin, anchorMax, pivot)
//   anchoredPosition = localPosition.xy - anchor reference
// The object's Transform stays the source of local position, rotation and scale: moving the
// Transform moves the anchored position. Changing a rectangle (size, anchors, pivot, or the
// screen under a canvas) keeps the anchored positions of the element and of everything below it,
// moving their Transforms to match. An element whose parent has no RectTransform is laid out in
// an empty parent rectangle at its parent's origin (so its size is its sizeDelta).
//
// A copy made by Instantiate keeps the original's anchored position inside its new parent,
// unless something moved the copy's Transform before the copy's creation step.

#include <array>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;

// An axis-aligned rectangle: min corner and size.
struct Rect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  [[nodiscard]] glm::vec2 max() const { return min + size; }
  [[nodiscard]] glm::vec2 center() const { return min + size * 0.5f; }
  [[nodiscard]] float width() const { return size.x; }
  [[nodiscard]] float height() const { return size.y; }
  // Half-open on the max edges; an empty or inverted rectangle contains nothing.
  [[nodiscard]] bool Contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
  }
  [[nodiscard]] bool operator==(const Rect&) const = default;
};

// What the pointer's hit test last worked out for one element (kept by the event system):
// valid until the element's Transform is marked changed or what is above it moves.
struct ScreenHitCache {
  glm::mat4 toScreen{1.0f};  // local -> screen pixels
  Rect rect;                 // the local rectangle
  // Screen box of the element's rectangle and of everything below it, active or not, a little
  // widened for rounding.
  glm::vec2 boxMin{0.0f};
  glm::vec2 boxMax{-1.0f};
  bool valid = false;
};

class RectTransform final : public Behaviour<RectTransform> {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  // The object's RectTransform, added when it has none.
  static RectTransform& Ensure(GameObject& object);

  // ---- Layout values (normalised anchors and pivot; sizes and positions in canvas units) ----
  [[nodiscard]] glm::vec2 anchorMin() const { return anchorMin_; }
  [[nodiscard]] glm::vec2 anchorMax() const { return anchorMax_; }
  [[nodiscard]] glm::vec2 pivot() const { return pivot_; }
  [[nodiscard]] glm::vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(glm::vec2 v);
  void SetAnchorMax(glm::vec2 v);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 v);
  void SetSizeDelta(glm::vec2 v);

  [[nodiscard]] glm::vec2 anchoredPosition() const;
  void SetAnchoredPosition(glm::vec2 p);
  // Edges relative to the anchors: lower-left and upper-right (the "left, bottom" and
  // "-right, -top" insets of a stretched element).
  [[nodiscard]] glm::vec2 offsetMin() const;
  [[nodiscard]] glm::vec2 offsetMax() const;
  void SetOffsetMin(glm::vec2 v);
  void SetOffsetMax(glm::vec2 v);
  // Makes the rectangle `size` long on one axis, keeping anchors and pivot.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // ---- Geometry ----
  // The rectangle in local space (relative to the pivot).
  [[nodiscard]] Rect rect() const;
  // The rectangle for a given parent rectangle (what rect() uses; walkers pass their own).
  [[nodiscard]] Rect RectWithin(const Rect& parentRect) const;
  // Corners bottom-left, top-left, top-right, bottom-right.
  [[nodiscard]] std::array<glm::vec3, 4> GetLocalCorners() const;
  [[nodiscard]] std::array<glm::vec3, 4> GetWorldCorners() const;
  // World position of the pivot; screen pixels on an overlay canvas.
  [[nodiscard]] glm::vec3 position() const;

  // ---- Screen space (elements of a screen-space canvas; nullopt on a world-space one) ----
  // Local space -> screen pixels (origin bottom-left).
  [[nodiscard]] std::optional<glm::mat4> LocalToScreenMatrix() const;
  [[nodiscard]] std::optional<glm::vec2> ScreenToLocalPoint(glm::vec2 screen) const;
  [[nodiscard]] bool ContainsScreenPoint(glm::vec2 screen) const;
  // Centre of the rectangle in screen pixels.
  [[nodiscard]] std::optional<glm::vec2> ScreenCenter() const;

  // The parent object's RectTransform, or null.
  [[nodiscard]] RectTransform* parentRectTransform() const;

  // Interface components on the same object (known from their creation step).
  [[nodiscard]] Graphic* graphic() const { return graphic_.Get(); }
  [[nodiscard]] Mask* mask() const { return mask_.Get(); }
  [[nodiscard]] CanvasGroup* canvasGroup() const { return group_.Get(); }
  [[nodiscard]] Canvas* canvas() const { return canvas_.Get(); }

  // The event system's cache for this element.
  [[nodiscard]] ScreenHitCache& hitCache() const { return hitCache_; }

  void Awake() override;
  void OnDestroy() override;
  void CopyDesignFrom(const Component& source) override;

 private:
  friend class Graphic;
  friend class Mask;
  friend class CanvasGroup;
  friend class Canvas;

  [[nodiscard]] Rect ParentRect() const;
  [[nodiscard]] glm::vec2 AnchorReference(const Rect& parentRect) const;
  void WriteAnchored(glm::vec2 anchored);
  // Applies `change` to this rectangle, keeping the anchored positions of the element and
  // of every element below it.
  template <class F>
  void Relayout(F&& change);
  // Places a fresh copy at the anchored position its original had.
  void Settle() const;

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 sizeDelta_{100.0f};

  // Set by CopyDesignFrom, applied once by Settle.
  mutable bool copyPending_ = false;
  glm::vec2 copiedAnchored_{0.0f};
  glm::vec3 copiedLocal_{0.0f};

  Ref<Graphic> graphic_;
  Ref<Mask> mask_;
  Ref<CanvasGroup> group_;
  Ref<Canvas> canvas_;
  mutable ScreenHitCache hitCache_;
};

// Local xy of the point of an element's plane that lies under `screen`, for the element's
// local -> screen matrix (the view looks straight along z). Nullopt when seen edge-on.
[[nodiscard]] inline std::optional<glm::vec2> ScreenToPlanePoint(const glm::mat4& localToScreen,
                                                                 glm::vec2 screen) {
  const glm::mat4& m = localToScreen;
  const float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
  if (det > -1e-12f && det < 1e-12f) return std::nullopt;
  const float x = screen.x - m[3][0];
  const float y = screen.y - m[3][1];
  const float inv = 1.0f / det;
  return glm::vec2((m[1][1] * x - m[1][0] * y) * inv, (m[0][0] * y - m[0][1] * x) * inv);
}

// A new object with a RectTransform: a root of the active scene, or a child of `parent`.
GameObject* CreateUiObject(std::string name, Transform* parent = nullptr);

}  // namespace engine
