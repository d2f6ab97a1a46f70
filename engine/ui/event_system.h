#pragma once
// EventSystem: the pointer on the interface. It runs right after the input stage latched the
// pointer, so the interface reacts before any Update and world code can ask whether the
// pointer belongs to the interface this frame (pointer hits on the UI come before the world).
//
// Hit testing, on the screen-space canvases: root canvases by draw order (overlay canvases over
// camera ones, then sortingOrder, then hierarchy order), inside a canvas in hierarchy order
// (a parent under its children, later siblings on top); the topmost hit wins. A graphic takes
// part when it is active, enabled and a ray-cast target, no canvas group above stops ray casts,
// and the point lies inside every enabled mask above it. Inactive objects and disabled nested
// canvases hide their whole subtree.
//
// Casts remember each element's screen matrix and rectangle and the screen box of its subtree,
// and skip every subtree whose box misses the point. Moving, resizing or reparenting anything
// marks its Transform (Transform::changed), and the next cast catches up with the marked parts
// only, so a cast costs what the elements near the point cost.
//
// Pointer events go to a PointerHandler (see pointer_handler.h): down on the press, drags while
// held, up on the release, and a click when the release is over the handler that took the press.
// Every canvas creates the event system when it is enabled.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

class Canvas;
class Component;
class Graphic;
class Input;
class PointerHandler;

class EventSystem : public WorldService {
 public:
  explicit EventSystem(World& world);
  ~EventSystem() override;

  // The current world's event system (created on first use).
  [[nodiscard]] static EventSystem& Get();
  // The pointer is over an interface ray-cast target this frame; false without an event system.
  [[nodiscard]] static bool IsPointerOverUI();
  // The pointer's current press began over the interface (true from its down frame through its
  // up frame), so world input should leave the whole gesture to the interface.
  [[nodiscard]] static bool IsPointerCapturedByUI();

  // Topmost ray-cast target under a screen point, or null.
  [[nodiscard]] Graphic* Raycast(glm::vec2 screen);
  // Every ray-cast target under the point, topmost first.
  [[nodiscard]] std::vector<Graphic*> RaycastAll(glm::vec2 screen);
  // Enabled root canvases in draw order (first drawn first), world-space ones included.
  [[nodiscard]] std::vector<Canvas*> SortedRootCanvases();

  [[nodiscard]] bool pointerOverUI() const { return overUI_; }
  [[nodiscard]] bool pointerCaptured() const { return captured_; }
  // Object of the topmost target under the pointer this frame, or null.
  [[nodiscard]] GameObject* hoveredObject() const { return hovered_.Get(); }
  // The handler that holds the current press, or null.
  [[nodiscard]] Component* pressedHandler() const { return press_.Get(); }

  // Canvases call these when enabled and disabled.
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);

 private:
  template <class OnHit>
  void Walk(glm::vec2 screen, OnHit&& onHit);
  void Process();
  [[nodiscard]] static Component* FindHandler(Graphic* hit);
  [[nodiscard]] static PointerHandler* Deliverable(Component* handler);

  World* world_;
  Input* input_;
  World::HookId hook_ = 0;
  std::vector<Ref<Canvas>> canvases_;

  Ref<GameObject> hovered_;
  Ref<Component> press_;
  glm::vec2 pressPosition_{0.0f};
  glm::vec2 lastPosition_{0.0f};
  bool pressActive_ = false;
  bool overUI_ = false;
  bool captured_ = false;
};

}  // namespace engine
