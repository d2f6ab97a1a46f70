#pragma once
// A small fighter skeleton and helpers shared by the animation tests.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/animatable.h"
#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace anim_test {

// fighter
//   Hips
//     Spine
//       ArmL
//       ArmR
//     LegL
struct Rig {
  engine::GameObject* root = nullptr;
  engine::GameObject* hips = nullptr;
  engine::GameObject* spine = nullptr;
  engine::GameObject* armL = nullptr;
  engine::GameObject* armR = nullptr;
  engine::GameObject* legL = nullptr;
};

inline Rig MakeRig(engine::World& world, std::string name = "fighter") {
  Rig r;
  r.root = world.CreateObject(std::move(name));
  r.hips = r.root->AddChild("Hips");
  r.spine = r.hips->AddChild("Spine");
  r.armL = r.spine->AddChild("ArmL");
  r.armR = r.spine->AddChild("ArmR");
  r.legL = r.hips->AddChild("LegL");
  return r;
}

// A clip sliding one object's local x from `from` to `to` over its length.
inline std::shared_ptr<engine::Clip> Slide(std::string name, std::string path, float length,
                                           bool loop, float from, float to) {
  auto clip = std::make_shared<engine::Clip>(std::move(name), length, loop);
  clip->AddPositionCurve(std::move(path), {{0.0f, {from, 0.0f, 0.0f}}, {length, {to, 0.0f, 0.0f}}});
  return clip;
}

// A clip holding one object's local x at `x`.
inline std::shared_ptr<engine::Clip> Hold(std::string name, std::string path, float x,
                                          float length = 1.0f, bool loop = true) {
  return Slide(std::move(name), std::move(path), length, loop, x, x);
}

// Records the operations that events and signals call, in order.
class Log : public engine::Behaviour<Log> {
 public:
  void Mark() { calls.push_back("Mark"); }
  void Hand(bool on) { calls.push_back(on ? "Hand:on" : "Hand:off"); }
  void Force(float f) { calls.push_back("Force:" + std::to_string(static_cast<int>(f))); }
  void Count(int n) { calls.push_back("Count:" + std::to_string(n)); }
  std::vector<std::string> calls;
};

// Binds the Log's operations under their own names in the object's event receiver.
inline Log* AddEventLog(engine::GameObject& object) {
  auto* log = object.AddComponent<Log>();
  auto* receiver = object.GetComponent<engine::AnimationEventReceiver>();
  if (receiver == nullptr) receiver = object.AddComponent<engine::AnimationEventReceiver>();
  receiver->events.Bind("Mark", log, &Log::Mark);
  receiver->events.Bind("Hand", log, &Log::Hand);
  receiver->events.Bind("Force", log, &Log::Force);
  receiver->events.Bind("Count", log, &Log::Count);
  return log;
}

// A component with one animatable float, as a camera's noise gain is.
class Gain : public engine::Behaviour<Gain>, public engine::AnimatableProperties {
 public:
  float* FindAnimatableFloat(std::string_view property) override {
    return property == "amplitudeGain" ? &amplitudeGain : nullptr;
  }
  float amplitudeGain = 0.0f;
};

}  // namespace anim_test
