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

std::vector<std::string> Audio::playedNames() const {
  std::vector<std::string> names;
  names.reserve(played_.size());
  for (const Played& p : played_) names.push_back(p.clip);
  return names;
}

}  // namespace engine
