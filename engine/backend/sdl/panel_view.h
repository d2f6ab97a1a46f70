#pragma once
// Draws the debug panel's registry with Dear ImGui over the game's picture, and hands what the
// tester did back to the registry.
//
// What the tester does is queued while the panel is drawn and applied by ApplyPending, outside
// the drawing: a setter or a button may reload the scene, which removes the very options the
// drawing was walking.

#include <variant>
#include <vector>

#include "engine/debugpanel/debug_panel.h"

struct SDL_Window;
union SDL_Event;

namespace engine::backend {

class PanelView {
 public:
  PanelView() = default;
  ~PanelView();
  PanelView(const PanelView&) = delete;
  PanelView& operator=(const PanelView&) = delete;

  // Needs the window's current GL context. False when Dear ImGui could not start.
  bool Open(SDL_Window* window, void* glContext);
  // Every window event; true when the panel takes it (the game should not see it).
  bool HandleEvent(const SDL_Event& event, const DebugPanel& panel);
  // Draws the panel when it is visible, into the bound framebuffer.
  void Draw(DebugPanel& panel);
  // Applies what the tester did since the last call.
  void ApplyPending(DebugPanel& panel);
  // The pointer is over the panel (game input should go nowhere).
  [[nodiscard]] bool wantsPointer() const;
  [[nodiscard]] bool typing() const;

 private:
  struct Action {
    DebugOptionId id;
    enum class Kind { Set, Press, Hide } kind;
    DebugValue value;
  };
  void DrawOption(const DebugOptionInfo& option);

  std::vector<Action> pending_;
  bool open_ = false;
};

}  // namespace engine::backend
