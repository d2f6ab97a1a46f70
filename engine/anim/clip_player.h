#pragma once
// ClipPlayer: plays clips on its object with cross-fades, for code that picks its animations
// itself (a fighter's blows, hits and idles).
//
// Each clip played gets one state on the player (ClipState), kept and reused for the player's
// life. Play makes a state the current one: its weight fades up to 1 while every other state
// fades to 0 (see FadeMode in clip.h). Every frame, at the animation stage:
//   1 every playing state (weight or target above 0) advances its normalised time by
//     delta x player speed x state speed / length, raising the clip events it crosses, and,
//     on a one-shot clip, the state's end callback once when the time passes 1;
//   2 weights move towards their targets; a state that reaches weight 0 with target 0 stops
//     and its normalised time returns to 0;
//   3 the blended pose is written to the keyed objects (the rest of the weight, while fading
//     in from nothing, goes to the rest pose).
// So a one-shot keeps counting past 1 (holding its last frame) for as long as it has weight,
// and reads 0 once it has faded out: code that gates on a state's normalised time (a blow may
// cut in after 0.7 of the previous one) sees exactly that.
//
// A state that is fading out still raises its clip events (a blow's hitbox switched on is
// switched off by its own clip even when another clip cuts in), but never its end callback:
// Play clears the end callback of the state it plays and of every state it fades out.
//
// Clip events go to the AnimationEventReceiver on the player's object. A disabled player
// holds its states and pose until it is enabled again. Instantiate copies the designer fields
// only; a copy starts with no states.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/anim/clip_bindings.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

class ClipPlayer;

struct ClipStateEvents {
  // Called once, the first time the normalised time passes 1 on a one-shot clip, then
  // cleared. May play other clips.
  std::function<void()> OnEnd;
};

// One clip's playback on a player. Owned by the player: keep a Ref<ClipState> across frames
// (it reads as null once the player is destroyed).
class ClipState final : public Object {
 public:
  [[nodiscard]] const std::shared_ptr<const Clip>& clip() const { return clip_; }
  [[nodiscard]] float normalizedTime() const { return normalizedTime_; }
  // Jumps to a normalised time; events between are not raised.
  void SetNormalizedTime(float normalizedTime) { normalizedTime_ = normalizedTime; }
  [[nodiscard]] float time() const { return normalizedTime_ * clip_->length(); }  // seconds
  [[nodiscard]] float length() const { return clip_->length(); }
  [[nodiscard]] bool isLooping() const { return clip_->loop(); }
  [[nodiscard]] float weight() const { return weight_; }
  [[nodiscard]] float targetWeight() const { return targetWeight_; }
  // Has weight or is fading in.
  [[nodiscard]] bool isPlaying() const { return weight_ > 0.0f || targetWeight_ > 0.0f; }

  float speed = 1.0f;  // multiplies the player's speed; Play resets it to the clip's speed
  ClipStateEvents Events;

 private:
  friend class ClipPlayer;
  ClipState(std::shared_ptr<const Clip> clip, int binding)
      : clip_(std::move(clip)), binding_(binding) {}

  std::shared_ptr<const Clip> clip_;
  int binding_ = -1;
  float normalizedTime_ = 0.0f;
  float weight_ = 0.0f;
  float targetWeight_ = 0.0f;
  float fadeRate_ = 0.0f;  // weight per second towards the target
  bool outgoing_ = false;  // a copy left fading out by FromStart; dropped when silent
};

enum class ClipUpdateMode : uint8_t { Normal, UnscaledTime };

struct ClipPlayerFields {
  float speed = 1.0f;
  ClipUpdateMode updateMode = ClipUpdateMode::Normal;  // scaled or unscaled delta
};

class ClipPlayer : public Behaviour<ClipPlayer>, public ClipPlayerFields {
 public:
  using Fields = ClipPlayerFields;
  ClipPlayer();
  ~ClipPlayer() override;

  // Plays with the clip's stored fade and fade mode. Null clip: nothing, returns null.
  ClipState* Play(const std::shared_ptr<const Clip>& clip);
  // Plays with a fade of `fadeSeconds` (0 or less: at once) in the given mode.
  ClipState* Play(const std::shared_ptr<const Clip>& clip, float fadeSeconds,
                  FadeMode mode = FadeMode::FixedSpeed);

  // The clip's state, null when it has never been played here.
  [[nodiscard]] ClipState* GetState(const Clip& clip) const;
  // The state last played, null before the first Play or after Stop().
  [[nodiscard]] ClipState* currentState() const { return current_.Get(); }
  [[nodiscard]] bool IsPlaying(const Clip& clip) const;
  // Stops a clip at once: weight 0, time 0, end callback cleared.
  void Stop(const Clip& clip);
  void Stop();
  // Playing states, fading copies included (tests and tools).
  [[nodiscard]] size_t playingCount() const;

  // Steps 1-3 above with `seconds` of player time. The animation stage calls this with the
  // frame's delta; tests and tools may call it too.
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  ClipState* StateFor(const std::shared_ptr<const Clip>& clip);
  void FadeTo(ClipState& target, float fadeSeconds, FadeMode mode);
  void StopState(ClipState& state);

  std::vector<std::unique_ptr<ClipState>> states_;
  Ref<ClipState> current_;
  ClipBindings bindings_;
};

}  // namespace engine
