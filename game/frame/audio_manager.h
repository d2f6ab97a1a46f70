#pragma once
// Plays the game's short sounds by name ("Inject", "Attack", "Hit", "Pick", "Wall", "Start",
// "Fatality"). Each named sound gets its own audio source on the manager's object when the
// manager is created.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "game/frame/singleton.h"

namespace game {

struct Sound {
  std::string name;  // what callers ask for
  std::shared_ptr<const engine::AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  engine::Ref<engine::AudioSource> source;  // made when the manager is created
};

struct AudioManagerFields {
  std::vector<Sound> sounds;
};

class AudioManager : public Singleton<AudioManager>, public AudioManagerFields {
 public:
  using Fields = AudioManagerFields;

  // Registers (so keepAlive acts), then makes one source per sound, in list order.
  void Awake() override;
  // Plays the first sound whose name equals `name` exactly; an unknown name does nothing.
  void Play(const std::string& name);
};

}  // namespace game
