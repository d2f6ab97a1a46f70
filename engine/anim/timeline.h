#pragma once
// Timeline: a shared asset (std::shared_ptr<const Timeline>) of tracks laid out in seconds,
// authored by game/art and played by a PlayableDirector.
//
// Every track carries a stream name; a director binds an object to each stream name at run
// time (SetGenericBinding), and tracks whose stream has nothing bound are skipped.
//   - Animation tracks: clips placed on time ranges, written onto the bound object (an
//     animator, clip player or any object; the clip paths start at its object).
//   - Activation tracks: the bound object is active during the track's ranges and inactive
//     outside them while the timeline plays; when it stops, the post-playback rule applies.
//   - Signal tracks: markers at times that call, once each time the playhead crosses them,
//     the operation bound to the marker's signal name in the SignalReceiver of the bound
//     object (of the director's own object for a track with an empty stream name), with the
//     marker's argument.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/event_bindings.h"

namespace engine {

class Clip;

struct TimelineClip {
  float start = 0.0f;     // seconds on the timeline
  float duration = 0.0f;  // seconds on the timeline
  std::shared_ptr<const Clip> clip;
  float clipIn = 0.0f;  // clip seconds skipped at the start
  float speed = 1.0f;
  // Seconds over which the clip blends in from (and out to) what the object shows without it.
  float easeIn = 0.0f;
  float easeOut = 0.0f;

  [[nodiscard]] float end() const { return start + duration; }
};

struct AnimationTrack {
  std::string streamName;
  std::vector<TimelineClip> clips;

  // Places a clip; a negative duration lasts the clip's own length at `speed`.
  AnimationTrack& AddClip(float start, std::shared_ptr<const Clip> clip, float duration = -1.0f,
                          float speed = 1.0f);
  // Places a clip with every setting given (ease in and out, clip-in).
  AnimationTrack& AddClip(TimelineClip clip);
};

enum class PostPlaybackState : uint8_t {
  Revert,  // back to the active state it had when the timeline started
  Active,
  Inactive,
  LeaveAsIs,  // as the timeline left it
};

struct ActivationRange {
  float start = 0.0f;
  float duration = 0.0f;
};

struct ActivationTrack {
  std::string streamName;
  std::vector<ActivationRange> ranges;
  PostPlaybackState postPlayback = PostPlaybackState::Revert;

  ActivationTrack& AddRange(float start, float duration);
  // Active at this time: inside a range, its start included, its end excluded.
  [[nodiscard]] bool ActiveAt(float time) const;
};

struct SignalMarker {
  float time = 0.0f;
  std::string signal;  // the name bound in the receiving SignalReceiver
  EventArg argument;
};

struct SignalTrack {
  std::string streamName;
  std::vector<SignalMarker> markers;  // in time order

  SignalTrack& AddSignal(float time, std::string signal, EventArg argument = {});
};

enum class TrackKind : uint8_t { Animation, Activation, Signal };

// One bindable output of the asset: what a director's binding loop walks over.
struct TimelineOutput {
  std::string streamName;
  TrackKind kind = TrackKind::Animation;
  int track = 0;  // index among the tracks of its kind
};

class Timeline {
 public:
  // A negative duration: the end of the last clip, range or marker.
  explicit Timeline(std::string name, float duration = -1.0f);

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] float duration() const;

  // Tracks stay where they are as more are added (the returned references remain valid).
  AnimationTrack& AddAnimationTrack(std::string streamName);
  ActivationTrack& AddActivationTrack(std::string streamName);
  SignalTrack& AddSignalTrack(std::string streamName = {});

  [[nodiscard]] const std::deque<AnimationTrack>& animationTracks() const { return animation_; }
  [[nodiscard]] const std::deque<ActivationTrack>& activationTracks() const { return activation_; }
  [[nodiscard]] const std::deque<SignalTrack>& signalTracks() const { return signals_; }
  // Every track, in the order added.
  [[nodiscard]] const std::vector<TimelineOutput>& outputs() const { return outputs_; }

 private:
  std::string name_;
  float duration_;
  std::deque<AnimationTrack> animation_;
  std::deque<ActivationTrack> activation_;
  std::deque<SignalTrack> signals_;
  std::vector<TimelineOutput> outputs_;
};

}  // namespace engine
