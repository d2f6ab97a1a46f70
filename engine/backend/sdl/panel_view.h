#pragma once
// Draws the debug panel's registry with Dear ImGui over the game's picture, and hands what the
// tester did back to the registry.
//
// What the tester does is queued while the panel is drawn and applied by ApplyPending, outside
// the drawing: a setter or a button may reload the scene, which removes the very options the
// drawing was walking.

#include <optional>
#include <variant>
#include <vector>

#include "engine/debugpanel/debug_panel.h"
#include "engine/sdk/ads.h"

struct SDL_Window;
union SDL_Event;

namespace engine::backend {

class PanelView {
 public:
  PanelView() = default;
  ~PanelView();
  PanelView(const PanelView&) = delete;
  PanelView& operator=(const PanelView&) = delete;

  // Takes the window and its GL context. Dear ImGui itself starts the first time the panel or
  // an ad placeholder shows (its font atlas, cursors and shaders are no part of a start); if it
  // cannot, a message goes to stderr and the panel stays hidden.
  bool Open(SDL_Window* window, void* glContext);
  // Every window event; true when the panel or the ad placeholder takes it (the game should
  // not see it).
  bool HandleEvent(const SDL_Event& event, const DebugPanel& panel, bool adShown = false);
  // Draws the panel when it is visible, and the ad stand-in's placeholder while a show waits
  // for the player, into the bound framebuffer.
  void Draw(DebugPanel& panel, const Ads* ads = nullptr);
  // Applies what the tester (or the player, on the ad placeholder) did since the last call.
  void ApplyPending(DebugPanel& panel, Ads* ads = nullptr);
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
  void DrawAdPlaceholder(const AdRequest& show);

  // Starts Dear ImGui on first need; false when it could not start.
  bool Start();

  SDL_Window* window_ = nullptr;
  void* glContext_ = nullptr;
  bool failed_ = false;
  std::vector<Action> pending_;
  std::optional<AdOutcome> adAnswer_;
  bool open_ = false;
};

}  // namespace engine::backend
