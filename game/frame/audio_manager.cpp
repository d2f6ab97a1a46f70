/*
 * Turns the sound list into audio sources once at wake-up and stores each in its entry, where the
 * lookup by name finds it.
 */
#include "game/frame/audio_manager.h"

#include "engine/core/game_object.h"

namespace game {

void AudioManager::Awake() {
  Singleton::Awake();
  for (Sound& s : sounds) {
    engine::AudioSource* source = gameObject().AddComponent<engine::AudioSource>();
    source->clip = s.clip;
    source->volume = s.volume;
    source->pitch = s.pitch;
    source->loop = s.loop;
    s.source = source;
  }
}

void AudioManager::Play(const std::string& name) {
  for (Sound& s : sounds) {
    if (s.name != name) continue;
    // Before Awake has filled the entry this is empty and the match stays silent.
    if (engine::AudioSource* source = s.source.Get()) source->Play();
    return;
  }
}

}  // namespace game
