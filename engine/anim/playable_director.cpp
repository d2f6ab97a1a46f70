/*
 * Plays a Timeline by keeping runtime arrays parallel to the asset's track lists. EnsureRuntime
 * sizes them for the current asset, ResolveTargets fills them from the bindings, and Evaluate
 * applies them at time_. Advance moves the time, evaluates and fires the crossed signals. Handlers
 * may call back into the director, so serial_ is compared around signal calls to drop the rest of
 * a step that a handler overrode.
 */
#include "engine/anim/playable_director.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_service.h"
#include "engine/anim/clip.h"
#include "engine/anim/signal_receiver.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// A looping timeline stepped by a huge delta fires the signals of this many passes at most.
constexpr int kMaxLoopsPerStep = 64;

GameObject* ObjectOf(Object* target) {
  if (target == nullptr) return nullptr;
  if (auto* object = dynamic_cast<GameObject*>(target)) return object;
  if (auto* component = dynamic_cast<Component*>(target)) return &component->gameObject();
  return nullptr;
}

// Maps timeline time to a time inside the clip. With start 2, clipIn 0.5 and speed 2, time 3 gives
// 0.5 + 1 * 2 = 2.5; a clip of length 2 then shows 0.5 if it loops and holds at 2 if not. The
// floor also wraps negative times into range: -0.5 becomes 1.5.
float ClipSeconds(const TimelineClip& c, float time) {
  const float local = c.clipIn + (time - c.start) * c.speed;
  const float length = c.clip->length();
  if (length <= 0.0f) return 0.0f;
  if (c.clip->loop()) return local - std::floor(local / length) * length;
  return std::clamp(local, 0.0f, length);
}

// The smaller of the two ramps wins. For a clip from 0 to 4 with easeIn 2 and easeOut 1, the
// weight is 0.5 at time 1 and again at 3.5. A zero ease is skipped, which also avoids dividing by
// it.
float EaseWeight(const TimelineClip& c, float time) {
  float w = 1.0f;
  if (c.easeIn > 0.0f) w = std::min(w, (time - c.start) / c.easeIn);
  if (c.easeOut > 0.0f) w = std::min(w, (c.end() - time) / c.easeOut);
  return std::clamp(w, 0.0f, 1.0f);
}

}  // namespace

PlayableDirector::PlayableDirector() = default;
PlayableDirector::~PlayableDirector() = default;

// ---- Bindings ----

void PlayableDirector::SetGenericBinding(std::string_view streamName, Object* target) {
  std::erase_if(bindings, [&](const StreamBinding& b) { return b.streamName == streamName; });
  if (target != nullptr) bindings.push_back({std::string(streamName), Ref<Object>(target)});
  ++bindingVersion_;
  // Outside a playback the version change is enough: the next Evaluate resolves the new target.
  if (started_) ResolveTargets();
}

Object* PlayableDirector::GetGenericBinding(std::string_view streamName) const {
  for (const StreamBinding& b : bindings)
    if (b.streamName == streamName) return b.target.Get();
  return nullptr;
}

GameObject* PlayableDirector::BoundObject(const std::string& streamName) const {
  for (const StreamBinding& b : bindings)
    if (b.streamName == streamName) return ObjectOf(b.target.Get());
  return nullptr;
}

void PlayableDirector::EnsureRuntime() {
  // Keyed on the asset pointer, so an asset's tracks must all be added before it is first played;
  // later additions to it would not rebuild these arrays.
  if (built_ == playableAsset) return;
  built_ = playableAsset;
  animation_.clear();
  activation_.clear();
  signals_.clear();
  // bindingVersion_ starts at 1 and counts up, so 0 forces the next ResolveTargets to do its work.
  resolvedVersion_ = 0;
  if (built_ == nullptr) return;
  animation_.resize(built_->animationTracks().size());
  for (AnimationRuntime& a : animation_) a.bindings = std::make_unique<ClipBindings>();
  activation_.resize(built_->activationTracks().size());
  signals_.resize(built_->signalTracks().size());
}

void PlayableDirector::ResolveTargets() {
  EnsureRuntime();
  if (built_ == nullptr || resolvedVersion_ == bindingVersion_) return;
  resolvedVersion_ = bindingVersion_;
  const auto& animationTracks = built_->animationTracks();
  for (size_t i = 0; i < animation_.size(); ++i) {
    AnimationRuntime& a = animation_[i];
    GameObject* root = BoundObject(animationTracks[i].streamName);
    // An unchanged root keeps its clip bindings. The null test is needed because a destroyed old
    // root and an unbound stream both read as null, and would otherwise pass for unchanged.
    if (root != nullptr && a.root.Get() == root) continue;
    a.root = root;
    a.bindings->SetRoot(root);
    a.clips.clear();
    for (const TimelineClip& c : animationTracks[i].clips)
      a.clips.push_back(a.bindings->Bind(c.clip));
  }
  const auto& activationTracks = built_->activationTracks();
  for (size_t i = 0; i < activation_.size(); ++i) {
    GameObject* object = BoundObject(activationTracks[i].streamName);
    // Skipping an unchanged object protects initialActive: rebinding some other stream in
    // mid-playback must not record the state this track itself has set.
    if (activation_[i].object.Get() == object) continue;
    activation_[i].object = object;
    activation_[i].initialActive = object != nullptr && object->activeSelf();
  }
  // Signal receivers resolve lazily (ResolveSignals): only streams that fire need them.
  for (SignalRuntime& s : signals_) s.receiver = nullptr;
}

SignalReceiver* PlayableDirector::ResolveSignals(size_t track) {
  SignalRuntime& s = signals_[track];
  const SignalTrack& def = built_->signalTracks()[track];
  SignalReceiver* receiver = s.receiver.Get();
  if (receiver == nullptr) {
    GameObject* object = def.streamName.empty() ? &gameObject() : BoundObject(def.streamName);
    receiver = object ? object->GetComponent<SignalReceiver>() : nullptr;
    if (receiver == nullptr) return nullptr;
    s.receiver = receiver;
    // Version numbers of two receivers can coincide, so emptying the slots makes the size test
    // below force a new lookup.
    s.slots.clear();
  }
  if (s.slots.size() != def.markers.size() || s.version != receiver->signals.version()) {
    s.slots.clear();
    for (const SignalMarker& m : def.markers)
      s.slots.push_back(receiver->signals.Resolve(m.signal));
    s.version = receiver->signals.version();
  }
  return receiver;
}

// ---- Playback ----

void PlayableDirector::Play() {
  if (state_ == PlayState::Playing) return;
  EnsureRuntime();
  if (built_ == nullptr) return;
  ++serial_;
  if (!started_) {
    // A new playback: activation tracks remember what they will revert to.
    started_ = true;
    // Clearing the version and the objects makes Evaluate look up the targets again and record
    // their active state afresh. Resuming from a pause skips this, so Revert still goes back to
    // the state from before the playback.
    resolvedVersion_ = 0;
    for (ActivationRuntime& a : activation_) a.object = nullptr;
  }
  state_ = PlayState::Playing;
  Evaluate();
  played.Raise(this);
}

void PlayableDirector::Play(std::shared_ptr<const Timeline> asset) {
  // Stops before the swap, so the old asset's post-playback rules are applied to its own targets.
  Stop();
  playableAsset = std::move(asset);
  // Stop returns early when no playback is running, and SetTime may have moved the time since.
  time_ = 0.0f;
  Play();
}

void PlayableDirector::Stop() {
  if (!started_) return;
  // State is settled before the callbacks run: a handler of `stopped` can call Play to begin a new
  // playback, and a nested Stop returns at once.
  started_ = false;
  state_ = PlayState::Paused;
  time_ = 0.0f;
  ++serial_;
  ApplyPostPlayback();
  stopped.Raise(this);
}

void PlayableDirector::Pause() {
  if (state_ != PlayState::Playing) return;
  state_ = PlayState::Paused;
  ++serial_;
}

void PlayableDirector::SetTime(float seconds) {
  time_ = std::clamp(seconds, 0.0f, std::max(duration(), 0.0f));
  // Makes an Advance that is firing signals give up its remaining work, so it does not overwrite
  // the new time.
  ++serial_;
  if (started_) Evaluate();
}

float PlayableDirector::duration() const {
  return playableAsset ? playableAsset->duration() : 0.0f;
}

void PlayableDirector::Evaluate() {
  ResolveTargets();
  if (built_ == nullptr) return;
  ApplyActivation();
  ApplyAnimation();
}

void PlayableDirector::FrameStep(float scaledDelta, float unscaledDelta) {
  if (!started_) return;
  if (state_ == PlayState::Paused) {
    Evaluate();  // a paused timeline keeps showing its pose over the animators'
    return;
  }
  switch (timeUpdateMode) {
    case DirectorUpdateMode::GameTime:
      Advance(scaledDelta);
      break;
    case DirectorUpdateMode::UnscaledGameTime:
      Advance(unscaledDelta);
      break;
    case DirectorUpdateMode::Manual:
      // Manual mode only re-applies the pose here; the time moves when other code calls Advance.
      Evaluate();
      break;
  }
}

void PlayableDirector::Advance(float seconds) {
  if (state_ != PlayState::Playing) return;
  EnsureRuntime();
  if (built_ == nullptr) return;
  const float length = duration();
  const float from = time_;
  // A negative delta counts as zero, so the playhead does not run backwards.
  float to = from + std::max(seconds, 0.0f);
  const uint64_t serial = serial_;
  if (extrapolationMode == DirectorWrapMode::Loop && length > 0.0f) {
    int loops = 0;
    float segmentStart = from;
    // Each turn finishes one pass, end markers included. With length 2, a step of 3 from 1.5 gives
    // to = 4.5: it fires 1.5 to 2, then 0 to 2, and leaves 0.5 for the code below.
    while (to >= length && loops < kMaxLoopsPerStep) {
      time_ = length;
      FireSignals(segmentStart, length, true);
      if (serial_ != serial) return;
      to -= length;
      segmentStart = 0.0f;
      ++loops;
    }
    // Passes beyond the cap are dropped without signals, but the phase within the loop is kept.
    to = std::fmod(to, length);
    time_ = to;
    Evaluate();
    FireSignals(segmentStart, to, false);
    return;
  }
  const bool reachesEnd = to >= length;
  if (reachesEnd) to = length;
  time_ = to;
  Evaluate();
  // The from < length test keeps a director holding at the end from firing the end markers on each
  // frame. With length 2, a step from 1.9 by 0.2 fires a marker at 2; the next step starts at 2
  // and fires nothing.
  FireSignals(from, to, reachesEnd && from < length);
  // Without this check, the Stop below could end a playback that a handler has just restarted.
  if (serial_ != serial) return;
  if (reachesEnd && extrapolationMode == DirectorWrapMode::None) Stop();
}

// ---- Tracks ----

void PlayableDirector::ApplyActivation() {
  const auto& tracks = built_->activationTracks();
  for (size_t i = 0; i < activation_.size(); ++i) {
    GameObject* object = activation_[i].object.Get();
    if (object == nullptr) continue;
    const bool active = tracks[i].ActiveAt(time_);
    if (object->activeSelf() != active) object->SetActive(active);
  }
}

void PlayableDirector::ApplyAnimation() {
  const auto& tracks = built_->animationTracks();
  for (size_t i = 0; i < animation_.size(); ++i) {
    AnimationRuntime& a = animation_[i];
    if (a.root.Get() == nullptr) continue;
    const auto& clips = tracks[i].clips;
    bool any = false;
    a.bindings->BeginPose();
    for (size_t c = 0; c < clips.size(); ++c) {
      const TimelineClip& clip = clips[c];
      // The end is inclusive, so a timeline holding at its last moment still shows the final pose.
      // Where one clip ends as the next starts, both are added with their own ease weights.
      if (clip.clip == nullptr || time_ < clip.start || time_ > clip.end()) continue;
      a.bindings->AddPose(a.clips[c], ClipSeconds(clip, time_), EaseWeight(clip, time_));
      any = true;
    }
    // In a gap between clips nothing is written, which leaves the object with the pose it already
    // had.
    if (any) a.bindings->ApplyPose(PoseRemainder::Current);
  }
}

void PlayableDirector::FireSignals(float from, float to, bool includeEnd) {
  struct Due {
    float time;
    size_t track;
    size_t marker;
  };
  std::vector<Due> due;
  const auto& tracks = built_->signalTracks();
  for (size_t t = 0; t < tracks.size(); ++t) {
    const auto& markers = tracks[t].markers;
    for (size_t m = 0; m < markers.size(); ++m) {
      const float at = markers[m].time;
      // The half-open range gives a marker on a step boundary to the later step: with steps 0 to
      // 0.5 and 0.5 to 1, a marker at 0.5 fires once, in the second.
      if ((at >= from && at < to) || (includeEnd && at == to)) due.push_back({at, t, m});
    }
  }
  if (due.empty()) return;
  std::stable_sort(due.begin(), due.end(),
                   [](const Due& a, const Due& b) { return a.time < b.time; });
  // Hold the asset: a handler may swap or stop it; then the remaining signals are dropped.
  const std::shared_ptr<const Timeline> asset = built_;
  const uint64_t serial = serial_;
  for (const Due& d : due) {
    if (serial_ != serial || built_ != asset) return;
    // Looked up per marker because an earlier handler may have changed the bindings or the
    // receiver's table. An unbound signal name yields slot -1, which Invoke ignores.
    SignalReceiver* receiver = ResolveSignals(d.track);
    if (receiver == nullptr) continue;
    const int slot = signals_[d.track].slots[d.marker];
    receiver->signals.Invoke(slot, asset->signalTracks()[d.track].markers[d.marker].argument);
  }
}

void PlayableDirector::ApplyPostPlayback() {
  if (built_ == nullptr) return;
  const auto& tracks = built_->activationTracks();
  for (size_t i = 0; i < activation_.size(); ++i) {
    GameObject* object = activation_[i].object.Get();
    if (object == nullptr) continue;
    switch (tracks[i].postPlayback) {
      case PostPlaybackState::Revert:
        object->SetActive(activation_[i].initialActive);
        break;
      case PostPlaybackState::Active:
        object->SetActive(true);
        break;
      case PostPlaybackState::Inactive:
        object->SetActive(false);
        break;
      case PostPlaybackState::LeaveAsIs:
        break;
    }
  }
}

// ---- Lifecycle ----

void PlayableDirector::Awake() {
  if (playOnAwake) Play();
}

void PlayableDirector::OnEnable() {
  World::Current().Service<AnimationService>().Register(*this);
}

void PlayableDirector::OnDisable() {
  // Tolerates a world whose animation service does not exist, unlike OnEnable.
  if (auto* service = World::Current().TryService<AnimationService>()) service->Unregister(*this);
}

}  // namespace engine
