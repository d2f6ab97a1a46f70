/*
 * Gathers pointer events and turns them once per frame into stable down, held and up flags. Feed
 * calls append to a raw queue and Script calls to a separate one; Latch, hooked to the input
 * stage, drains the first fully and takes a single entry from the second. Readers see only the
 * latched results, while axes bypass the queues and change at once.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

Input::Input(World& world) : world_(&world) {
  // The hook captures this, so the destructor must remove it before the object goes.
  hook_ = world.AddStageHook(FrameStage::Input, [this] { Latch(); });
}

Input::~Input() {
  world_->RemoveStageHook(hook_);
}

Input& Input::Get() {
  return World::Current().Service<Input>();
}

bool Input::GetMouseButtonDown(int button) {
  return button == 0 && Get().down_;
}
bool Input::GetMouseButton(int button) {
  return button == 0 && Get().held_;
}
bool Input::GetMouseButtonUp(int button) {
  return button == 0 && Get().up_;
}
glm::vec2 Input::mousePosition() {
  return Get().position_;
}

float Input::GetAxis(const std::string& name) {
  // Looked up with find so that reading an unknown axis does not insert an entry.
  const auto& axes = Get().axes_;
  auto it = axes.find(name);
  return it == axes.end() ? 0.0f : it->second;
}

void Input::FeedPointerDown(glm::vec2 p) {
  raw_.push_back({Kind::Down, p});
}
void Input::FeedPointerMove(glm::vec2 p) {
  raw_.push_back({Kind::Move, p});
}
void Input::FeedPointerUp(glm::vec2 p) {
  raw_.push_back({Kind::Up, p});
}
void Input::SetAxis(const std::string& name, float value) {
  axes_[name] = std::clamp(value, -1.0f, 1.0f);
}
void Input::SetAxisRaw(const std::string& name, float value) {
  axes_[name] = value;
}

// With holdFrames 3 this queues Down, Move, Move, Up, so held is true for three frames; values
// below 1 act like 1.
void Input::ScriptTap(glm::vec2 p, int holdFrames) {
  script_.push_back({Kind::Down, p});
  for (int i = 1; i < holdFrames; ++i) script_.push_back({Kind::Move, p});
  script_.push_back({Kind::Up, p});
}

void Input::ScriptHold(glm::vec2 p, int frames) {
  for (int i = 0; i < frames; ++i) script_.push_back({Kind::Move, p});
}

void Input::ScriptDrag(const std::vector<glm::vec2>& path, int frames, bool release) {
  if (path.empty()) return;
  script_.push_back({Kind::Down, path.front()});
  // Sample the polyline by length so the pointer moves at an even speed.
  std::vector<float> lengths{0.0f};
  for (size_t i = 1; i < path.size(); ++i)
    lengths.push_back(lengths.back() + glm::length(path[i] - path[i - 1]));
  const float total = lengths.back();
  const int steps = std::max(frames, 1);
  for (int f = 1; f <= steps; ++f) {
    // For the path (0,0), (10,0), (10,30) over 4 frames, lengths are 0, 10, 40. Frame 2 has d =
    // 20, which picks segment 2 with t = 10/30 and gives (10,10).
    const float d = total * static_cast<float>(f) / static_cast<float>(steps);
    size_t seg = 1;
    while (seg < path.size() - 1 && lengths[seg] < d) ++seg;
    glm::vec2 p = path.back();
    if (path.size() > 1) {
      const float segLen = lengths[seg] - lengths[seg - 1];
      // Repeated points make a zero-length segment; t = 1 avoids dividing by zero.
      const float t = segLen > 0.0f ? (d - lengths[seg - 1]) / segLen : 1.0f;
      p = glm::mix(path[seg - 1], path[seg], std::clamp(t, 0.0f, 1.0f));
    }
    script_.push_back({Kind::Move, p});
  }
  if (release) script_.push_back({Kind::Up, path.back()});
}

void Input::ScriptRelease(glm::vec2 p) {
  script_.push_back({Kind::Up, p});
}

void Input::Latch() {
  down_ = false;
  up_ = false;
  auto apply = [this](Kind kind, glm::vec2 p) {
    position_ = p;
    // pressed_ filters repeats: a second Down or an Up without a press moves the pointer but
    // raises no flag. A press and release fed within one frame set both down_ and up_, and held_
    // stays false.
    if (kind == Kind::Down && !pressed_) {
      pressed_ = true;
      down_ = true;
    } else if (kind == Kind::Up && pressed_) {
      pressed_ = false;
      up_ = true;
    }
  };
  for (const RawEvent& e : raw_) apply(e.kind, e.position);
  raw_.clear();
  // Applied after the raw events, so a scripted position wins for this frame.
  if (!script_.empty()) {
    const ScriptFrame f = script_.front();
    script_.pop_front();
    apply(f.kind, f.position);
  }
  // Held from the press frame up to, not including, the release frame.
  held_ = pressed_;
}

}  // namespace engine
