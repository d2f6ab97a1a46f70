#pragma once
// PlayableDirector: plays a Timeline asset on the objects bound to its stream names.
//
//   director->playableAsset = art::FinisherTimeline(kind);
//   director->SetGenericBinding("Player", winnerAnimator);
//   director->SetGenericBinding("Enemy", loserAnimator);
//   director->Play();
//
// A playing director advances at the animation stage (9), after clip players and animators
// (so its tracks override their poses), by the frame's scaled delta (or unscaled, or only
// when told, by timeUpdateMode). Each step, in this order:
//   1 the time moves on; at the end of the asset it holds, loops or (None) ends the playback;
//   2 activation and animation tracks are applied at the new time;
//   3 the signals the playhead crossed fire once each, in time order (markers at equal times
//     in track order): those in [previous time, new time), and those exactly at the end when
//     the step reaches it. A long frame crossing several fires them all.
// Play evaluates the tracks at once; the first step then runs from the current time. Stop
// ends a playback: the time returns to 0, activation tracks apply their post-playback rule,
// and `stopped` is raised. Streams with nothing bound are skipped.
//
// A disabled director (or one on an inactive object) keeps its time and state and does not
// advance until it is enabled again.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip_bindings.h"
#include "engine/anim/timeline.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

class SignalReceiver;

enum class PlayState : uint8_t { Paused, Playing };
enum class DirectorWrapMode : uint8_t { Hold, Loop, None };
enum class DirectorUpdateMode : uint8_t { GameTime, UnscaledGameTime, Manual };

struct StreamBinding {
  std::string streamName;
  Ref<Object> target;  // a game object or a component (its object is used)
};

struct PlayableDirectorFields {
  std::shared_ptr<const Timeline> playableAsset;
  bool playOnAwake = false;
  DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
  DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
  // Set through SetGenericBinding; kept with the scene and copied by Instantiate.
  std::vector<StreamBinding> bindings;
};

class PlayableDirector : public Behaviour<PlayableDirector>, public PlayableDirectorFields {
 public:
  using Fields = PlayableDirectorFields;
  PlayableDirector();
  ~PlayableDirector() override;

  // Binds every track of this stream name (null: unbinds it). Takes effect at once, also
  // during a playback.
  void SetGenericBinding(std::string_view streamName, Object* target);
  [[nodiscard]] Object* GetGenericBinding(std::string_view streamName) const;

  // Starts (or resumes) playing from the current time; nothing while already playing.
  void Play();
  // Plays another asset from its start.
  void Play(std::shared_ptr<const Timeline> asset);
  // Ends the playback (see the file comment); nothing when none is running.
  void Stop();
  // Holds at the current time; Play resumes.
  void Pause();

  [[nodiscard]] float time() const { return time_; }  // seconds
  // Jumps to a time (clamped to the asset); signals between are not fired.
  void SetTime(float seconds);
  [[nodiscard]] float duration() const;
  [[nodiscard]] PlayState state() const { return state_; }
  // Applies the tracks at the current time without moving it or firing signals.
  void Evaluate();
  // One step of `seconds` (see the file comment); the animation stage calls it, and code
  // drives a director in Manual mode with it.
  void Advance(float seconds);

  Event<PlayableDirector*> played;
  Event<PlayableDirector*> stopped;

  // ---- Used by the animation stage ----
  void FrameStep(float scaledDelta, float unscaledDelta);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct AnimationRuntime {
    Ref<GameObject> root;
    std::unique_ptr<ClipBindings> bindings;
    std::vector<int> clips;  // binding of each clip of the track
  };
  struct ActivationRuntime {
    Ref<GameObject> object;
    bool initialActive = false;  // when the playback first touched it
  };
  struct SignalRuntime {
    Ref<SignalReceiver> receiver;
    uint32_t version = 0;
    std::vector<int> slots;  // one per marker
  };

  void EnsureRuntime();
  void ResolveTargets();
  [[nodiscard]] GameObject* BoundObject(const std::string& streamName) const;
  SignalReceiver* ResolveSignals(size_t track);
  void ApplyActivation();
  void ApplyAnimation();
  void FireSignals(float from, float to, bool includeEnd);
  void ApplyPostPlayback();

  std::shared_ptr<const Timeline> built_;  // the asset the runtime below was made for
  std::vector<AnimationRuntime> animation_;
  std::vector<ActivationRuntime> activation_;
  std::vector<SignalRuntime> signals_;
  uint64_t bindingVersion_ = 1;   // changes with every binding
  uint64_t resolvedVersion_ = 0;  // the binding version the runtime targets match
  uint64_t serial_ = 0;           // changes on Play/Stop/Pause/SetTime, so a step notices them
  float time_ = 0.0f;
  PlayState state_ = PlayState::Paused;
  bool started_ = false;  // a playback is running (playing or paused)
};

}  // namespace engine
