/*
 * Play and Stop only set a flag and a start time; isPlaying works out the end of a clip from the
 * clock, as nothing here clears the flag then.
 */
#include "engine/audio/audio.h"

#include "engine/time/time.h"

namespace engine {

void AudioSource::Play() {
  playing_ = clip != nullptr;
  startedAt_ = Time::unscaledTime();
  Audio::Get().Record({clip ? clip->name : std::string(), volume, pitch, loop, Time::frameCount()});
}

void AudioSource::Stop() {
  playing_ = false;
}

bool AudioSource::isPlaying() const {
  if (!playing_ || clip == nullptr) return false;
  if (loop) return true;
  const float speed = pitch > 0.0f ? pitch : 1.0f;
  return Time::unscaledTime() - startedAt_ < clip->length() / speed;
}

Audio& Audio::Get() {
  return World::Current().Service<Audio>();
}

void Audio::Record(Played played) {
  // Trimming comes before the push, so the record never exceeds kMaxKept: at 4096 entries the
  // oldest 2048 go and the new play is the 2049th.
  if (played_.size() >= kMaxKept)
    played_.erase(played_.begin(), played_.begin() + static_cast<std::ptrdiff_t>(kMaxKept / 2));
  played_.push_back(std::move(played));
}

std::vector<std::string> Audio::playedNames() const {
  std::vector<std::string> names;
  names.reserve(played_.size());
  for (const Played& p : played_) names.push_back(p.clip);
  return names;
}

}  // namespace engine
