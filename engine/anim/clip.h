#pragma once
// Clip: a shared animation asset (std::shared_ptr<const Clip>) authored in code by game/art.
//
// A clip keys the local position, rotation and scale of named objects below the animated root
// (paths such as "Hips/Spine/ArmL"; the empty path is the root itself), optionally float
// properties of components (see animatable.h), and raises named events at normalised times
// (0 = start, 1 = end of one pass). Key times are in seconds of clip time; between keys values
// are interpolated linearly (rotations spherically), before the first and after the last key
// they hold.
//
// Playback settings travel with the clip: its default fade (used by ClipPlayer::Play(clip)),
// that fade's mode, and its speed (every Play starts the state at it).

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/event_bindings.h"

namespace engine {

enum class FadeMode : uint8_t {
  // The played state's weight rises at 1 / fade per second: one that already has some weight
  // needs less time. It keeps its time if it is already playing. The other states fade out
  // over the same time, so the weights keep their sum.
  FixedSpeed,
  // Every weight reaches its target in exactly `fade` seconds; the time is kept.
  FixedDuration,
  // The state restarts at time 0 and fades in at the fixed speed; when it still had weight,
  // a copy of it at its old time fades out alongside.
  FromStart,
};

enum class CurveTarget : uint8_t { Position, Rotation, Scale, Float };

struct CurveKey {
  float time = 0.0f;      // seconds
  glm::vec4 value{0.0f};  // xyz for position and scale, quaternion xyzw for rotation, x for float
};

struct ClipCurve {
  std::string path;  // below the animated root, '/'-separated; empty: the root
  CurveTarget target = CurveTarget::Position;
  std::string property;        // Float curves: the property name
  std::vector<CurveKey> keys;  // sorted by time

  // Value at a clip time (holds outside the keys; an empty curve gives zeros).
  [[nodiscard]] glm::vec4 Sample(float seconds) const;
};

struct ClipEvent {
  float normalizedTime = 0.0f;  // 0..1
  std::string function;         // the name bound in the object's AnimationEventReceiver
  EventArg argument;
};

class Clip {
 public:
  Clip(std::string name, float length, bool loop = false);

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] float length() const { return length_; }  // seconds of one pass
  [[nodiscard]] bool loop() const { return loop_; }

  // Playback settings (see the file comment).
  float defaultFade = 0.25f;  // seconds
  FadeMode defaultFadeMode = FadeMode::FixedSpeed;
  float speed = 1.0f;

  // ---- Authoring (returns *this to chain) ----
  Clip& AddPositionCurve(std::string path, const std::vector<std::pair<float, glm::vec3>>& keys);
  Clip& AddRotationCurve(std::string path, const std::vector<std::pair<float, glm::quat>>& keys);
  // Rotation keys given as Euler angles in degrees, as Transform::SetLocalEulerAngles takes.
  Clip& AddEulerCurve(std::string path, const std::vector<std::pair<float, glm::vec3>>& keys);
  Clip& AddScaleCurve(std::string path, const std::vector<std::pair<float, glm::vec3>>& keys);
  Clip& AddFloatCurve(std::string path, std::string property,
                      const std::vector<std::pair<float, float>>& keys);
  // An event at a normalised time (clamped to 0..1); events keep time order, equal times
  // keep the order they were added in.
  Clip& AddEvent(float normalizedTime, std::string function, EventArg argument = {});

  [[nodiscard]] const std::vector<ClipCurve>& curves() const { return curves_; }
  [[nodiscard]] const std::vector<ClipEvent>& events() const { return events_; }

  // Clip seconds to sample at a normalised time: wrapped for a looping clip, clamped to the
  // clip for a one-shot (which holds its last frame after the end).
  [[nodiscard]] float SampleTime(float normalizedTime) const;

 private:
  ClipCurve& AddCurve(std::string path, CurveTarget target, std::string property);

  std::string name_;
  float length_;
  bool loop_;
  std::vector<ClipCurve> curves_;
  std::vector<ClipEvent> events_;
};

}  // namespace engine
