/*
 * Builds the track data of a timeline and answers time queries on it. The Add calls on tracks
 * return the track itself so they can be chained, while those on Timeline return the new track to
 * fill. Each new track is also listed in outputs_ with its kind and its index among tracks of that
 * kind.
 */
#include "engine/anim/timeline.h"

#include <algorithm>

#include "engine/anim/clip.h"

namespace engine {

AnimationTrack& AnimationTrack::AddClip(float start, std::shared_ptr<const Clip> clip,
                                        float duration, float speed) {
  TimelineClip c;
  c.start = start;
  c.speed = speed;
  // A negative duration means the clip's full length at this speed: 3 seconds at speed 1.5 take 2.
  // A null clip or a speed of zero or less gives 0.
  if (duration < 0.0f) duration = clip && speed > 0.0f ? clip->length() / speed : 0.0f;
  c.duration = duration;
  c.clip = std::move(clip);
  clips.push_back(std::move(c));
  return *this;
}

AnimationTrack& AnimationTrack::AddClip(TimelineClip clip) {
  clips.push_back(std::move(clip));
  return *this;
}

ActivationTrack& ActivationTrack::AddRange(float start, float duration) {
  ranges.push_back({start, std::max(duration, 0.0f)});
  return *this;
}

bool ActivationTrack::ActiveAt(float time) const {
  return std::any_of(ranges.begin(), ranges.end(), [&](const ActivationRange& r) {
    // The end is exclusive, so a range at 1 lasting 2 is active at 1 but not at 3, and a
    // zero-length range is never active.
    return time >= r.start && time < r.start + r.duration;
  });
}

SignalTrack& SignalTrack::AddSignal(float time, std::string signal, EventArg argument) {
  // Keeps the markers sorted by time; upper_bound puts a new one after those at the same time, so
  // equal markers fire in the order they were added.
  const auto at = std::upper_bound(markers.begin(), markers.end(), time,
                                   [](float t, const SignalMarker& m) { return t < m.time; });
  markers.insert(at, {time, std::move(signal), std::move(argument)});
  return *this;
}

Timeline::Timeline(std::string name, float duration)
    : name_(std::move(name)), duration_(duration) {}

float Timeline::duration() const {
  // Zero counts as an explicit length; only a negative one is worked out from the latest end among
  // clips, ranges and markers.
  if (duration_ >= 0.0f) return duration_;
  float end = 0.0f;
  for (const AnimationTrack& t : animation_)
    for (const TimelineClip& c : t.clips) end = std::max(end, c.end());
  for (const ActivationTrack& t : activation_)
    for (const ActivationRange& r : t.ranges) end = std::max(end, r.start + r.duration);
  for (const SignalTrack& t : signals_)
    for (const SignalMarker& m : t.markers) end = std::max(end, m.time);
  return end;
}

AnimationTrack& Timeline::AddAnimationTrack(std::string streamName) {
  // Copies the name before the move below, and takes the size before the push as the new track's
  // index.
  outputs_.push_back({streamName, TrackKind::Animation, static_cast<int>(animation_.size())});
  animation_.push_back({std::move(streamName), {}});
  return animation_.back();
}

ActivationTrack& Timeline::AddActivationTrack(std::string streamName) {
  outputs_.push_back({streamName, TrackKind::Activation, static_cast<int>(activation_.size())});
  ActivationTrack track;
  track.streamName = std::move(streamName);
  activation_.push_back(std::move(track));
  return activation_.back();
}

SignalTrack& Timeline::AddSignalTrack(std::string streamName) {
  outputs_.push_back({streamName, TrackKind::Signal, static_cast<int>(signals_.size())});
  signals_.push_back({std::move(streamName), {}});
  return signals_.back();
}

}  // namespace engine
