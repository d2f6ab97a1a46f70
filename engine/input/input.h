#pragma once
// One pointer (mouse or the first touch) and named virtual axes.
//
// Positions are screen pixels with the origin at the bottom-left corner. The pointer's
// down/up flags hold for the one frame in which the change happened: the input stage (stage 2)
// latches what the backend or a script fed since the last frame.

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/world.h"

namespace engine {

class Input : public WorldService {
 public:
  explicit Input(World& world);
  ~Input() override;

  // ---- Reading (game code) ----
  [[nodiscard]] static bool GetMouseButtonDown(int button = 0);
  [[nodiscard]] static bool GetMouseButton(int button = 0);
  [[nodiscard]] static bool GetMouseButtonUp(int button = 0);
  [[nodiscard]] static glm::vec2 mousePosition();
  // A named axis, fed by on-screen controls (engine/ui/touch_axis.h); 0 when nobody feeds it.
  // Axes set with SetAxis lie in [-1, 1]; a touchpad's raw axis is its movement, unclamped.
  [[nodiscard]] static float GetAxis(const std::string& name);
  // Set by the debug panel or UI that takes the pointer; game code may ignore input then.
  [[nodiscard]] static Input& Get();

  // ---- Feeding (backend, on-screen controls) ----
  // Raw pointer events since the last frame; applied in order at the input stage.
  void FeedPointerDown(glm::vec2 position);
  void FeedPointerMove(glm::vec2 position);
  void FeedPointerUp(glm::vec2 position);
  void SetAxis(const std::string& name, float value);  // clamped to [-1, 1]
  void SetAxisRaw(const std::string& name, float value);

  // ---- Scripted input (tests, autoplay) ----
  // Each scripted frame is what the pointer does in one frame: press, hold at, release.
  // Scripts queue after each other and play one frame per step.
  void ScriptTap(glm::vec2 position, int holdFrames = 1);
  void ScriptHold(glm::vec2 position, int frames);
  // Presses at path[0], moves along the polyline over `frames` frames, releases at the end.
  void ScriptDrag(const std::vector<glm::vec2>& path, int frames, bool release = true);
  void ScriptRelease(glm::vec2 position);
  [[nodiscard]] bool scriptPending() const { return !script_.empty(); }
  void ClearScript() { script_.clear(); }

  [[nodiscard]] bool down() const { return down_; }
  [[nodiscard]] bool held() const { return held_; }
  [[nodiscard]] bool up() const { return up_; }
  [[nodiscard]] glm::vec2 position() const { return position_; }

 private:
  enum class Kind { Down, Move, Up };
  struct RawEvent {
    Kind kind;
    glm::vec2 position;
  };
  struct ScriptFrame {
    Kind kind;
    glm::vec2 position;
  };
  void Latch();

  std::vector<RawEvent> raw_;
  std::deque<ScriptFrame> script_;
  std::unordered_map<std::string, float> axes_;
  glm::vec2 position_{0.0f};
  bool down_ = false;
  bool held_ = false;
  bool up_ = false;
  bool pressed_ = false;  // the pointer is physically down
  World::HookId hook_;
  World* world_;
};

}  // namespace engine
