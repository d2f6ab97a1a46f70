#include "engine/anim/clip_player.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_service.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// Clips shorter than this count as this long, so a zero-length clip ends in one step
// instead of dividing by zero.
constexpr float kMinLength = 1e-4f;

constexpr float kWeightSnap = 1e-5f;

// A state fading out below this weight is silent: it stops at once. Fades replanned by quick
// successive Plays shrink old states geometrically and would otherwise linger for many frames.
constexpr float kSilentWeight = 1e-3f;

}  // namespace

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

ClipState* ClipPlayer::StateFor(const std::shared_ptr<const Clip>& clip) {
  for (const auto& s : states_)
    if (!s->outgoing_ && s->clip_ == clip) return s.get();
  bindings_.SetRoot(&gameObject());
  // The constructor is private to the player; make_unique cannot reach it.
  states_.push_back(std::unique_ptr<ClipState>(new ClipState(clip, bindings_.Bind(clip))));
  return states_.back().get();
}

ClipState* ClipPlayer::Play(const std::shared_ptr<const Clip>& clip) {
  if (clip == nullptr) return nullptr;
  return Play(clip, clip->defaultFade, clip->defaultFadeMode);
}

ClipState* ClipPlayer::Play(const std::shared_ptr<const Clip>& clip, float fadeSeconds,
                            FadeMode mode) {
  if (clip == nullptr) return nullptr;
  ClipState* s = StateFor(clip);
  s->speed = clip->speed;
  s->Events.OnEnd = nullptr;
  FadeTo(*s, fadeSeconds, mode);
  current_ = s;
  return s;
}

void ClipPlayer::FadeTo(ClipState& target, float fadeSeconds, FadeMode mode) {
  const bool fade = fadeSeconds > 0.0f;
  if (mode == FadeMode::FromStart) {
    if (fade && target.weight_ > 0.0f) {
      auto copy = std::unique_ptr<ClipState>(new ClipState(target.clip_, target.binding_));
      copy->normalizedTime_ = target.normalizedTime_;
      copy->weight_ = target.weight_;
      copy->speed = target.speed;
      copy->outgoing_ = true;
      states_.push_back(std::move(copy));
      target.weight_ = 0.0f;  // the copy carries the weight it had
    }
    target.normalizedTime_ = 0.0f;
  }
  if (!fade) {
    for (const auto& s : states_)
      if (s.get() != &target) StopState(*s);
    target.weight_ = target.targetWeight_ = 1.0f;
    target.fadeRate_ = 0.0f;
    return;
  }
  // The played state moves at 1 / fade per second (fixed speed) or reaches full weight in
  // `fade` seconds (fixed duration); the others fade out in that same time, each at its own
  // rate, so the weights keep their sum while they cross.
  const bool fixedDuration = mode == FadeMode::FixedDuration;
  const float seconds = (fixedDuration ? 1.0f : 1.0f - target.weight_) * fadeSeconds;
  for (const auto& s : states_) {
    if (s.get() == &target || !s->isPlaying()) continue;
    s->targetWeight_ = 0.0f;
    s->Events.OnEnd = nullptr;
    s->fadeRate_ = seconds > 0.0f ? s->weight_ / seconds : 1.0f / fadeSeconds;
  }
  target.targetWeight_ = 1.0f;
  target.fadeRate_ = fixedDuration ? (1.0f - target.weight_) / fadeSeconds : 1.0f / fadeSeconds;
}

void ClipPlayer::StopState(ClipState& state) {
  state.weight_ = state.targetWeight_ = state.fadeRate_ = 0.0f;
  state.normalizedTime_ = 0.0f;
  state.Events.OnEnd = nullptr;
}

ClipState* ClipPlayer::GetState(const Clip& clip) const {
  for (const auto& s : states_)
    if (!s->outgoing_ && s->clip_.get() == &clip) return s.get();
  return nullptr;
}

bool ClipPlayer::IsPlaying(const Clip& clip) const {
  const ClipState* s = GetState(clip);
  return s != nullptr && s->isPlaying();
}

void ClipPlayer::Stop(const Clip& clip) {
  for (const auto& s : states_)
    if (s->clip_.get() == &clip) StopState(*s);
}

void ClipPlayer::Stop() {
  for (const auto& s : states_) StopState(*s);
  current_ = nullptr;
}

size_t ClipPlayer::playingCount() const {
  return static_cast<size_t>(
      std::count_if(states_.begin(), states_.end(), [](const auto& s) { return s->isPlaying(); }));
}

void ClipPlayer::Advance(float seconds) {
  const float dt = seconds * speed;
  // 1 Time, events and end callbacks. By index: a callback may play clips, adding states,
  // which start moving next frame.
  const size_t count = states_.size();
  for (size_t i = 0; i < count; ++i) {
    ClipState* s = states_[i].get();
    if (!s->isPlaying()) continue;
    const float before = s->normalizedTime_;
    s->normalizedTime_ += dt * s->speed / std::max(s->length(), kMinLength);
    bindings_.FireEvents(s->binding_, before, s->normalizedTime_);
    if (!s->isLooping() && before <= 1.0f && s->normalizedTime_ > 1.0f && s->Events.OnEnd) {
      const std::function<void()> end = std::move(s->Events.OnEnd);
      s->Events.OnEnd = nullptr;
      end();
    }
  }
  // 2 Fades, for every state (those just played too, so weights keep summing to 1).
  const float fadeSeconds = std::max(dt, 0.0f);
  for (const auto& s : states_) {
    if (s->weight_ != s->targetWeight_) {
      const float step = s->fadeRate_ > 0.0f ? s->fadeRate_ * fadeSeconds : 1.0f;
      s->weight_ = s->weight_ < s->targetWeight_ ? std::min(s->weight_ + step, s->targetWeight_)
                                                 : std::max(s->weight_ - step, s->targetWeight_);
      // Rates are rounded: land on the target instead of a hair short of it.
      if (std::abs(s->weight_ - s->targetWeight_) < kWeightSnap) s->weight_ = s->targetWeight_;
      if (s->targetWeight_ <= 0.0f && s->weight_ < kSilentWeight) s->weight_ = 0.0f;
    }
    if (s->weight_ <= 0.0f && s->targetWeight_ <= 0.0f) {
      s->weight_ = 0.0f;
      s->normalizedTime_ = 0.0f;
    }
  }
  std::erase_if(states_, [](const auto& s) { return s->outgoing_ && !s->isPlaying(); });
  // 3 The pose.
  bindings_.BeginPose();
  for (const auto& s : states_)
    if (s->weight_ > 0.0f)
      bindings_.AddPose(s->binding_, s->clip_->SampleTime(s->normalizedTime_), s->weight_);
  bindings_.ApplyPose(PoseRemainder::Rest);
}

void ClipPlayer::OnEnable() {
  World::Current().Service<AnimationService>().Register(*this);
}

void ClipPlayer::OnDisable() {
  if (auto* service = World::Current().TryService<AnimationService>()) service->Unregister(*this);
}

}  // namespace engine
