#pragma once
// Audio: named clips played by audio sources. Headless, playing is recorded (tests read what
// the player would have heard); the window backend mixes the clips' samples through SDL2_mixer.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace engine {

// A sound: mono samples in [-1, 1] at `sampleRate`. Clips are shared, immutable assets
// (synthesised by the game's art code).
struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<float> samples;

  // Length in seconds.
  [[nodiscard]] float length() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate)
                          : 0.0f;
  }
};

struct AudioSourceFields {
  std::shared_ptr<const AudioClip> clip;
  float volume = 1.0f;  // 0 to 1
  float pitch = 1.0f;   // playback speed factor
  bool loop = false;
};

// Plays its clip from the start on Play. A clip plays for its length divided by the pitch, in
// unscaled time, or until stopped when it loops.
class AudioSource : public Behaviour<AudioSource>, public AudioSourceFields {
 public:
  using Fields = AudioSourceFields;

  void Play();
  void Stop();
  [[nodiscard]] bool isPlaying() const;
  void OnDisable() override { Stop(); }

 private:
  float startedAt_ = 0.0f;
  bool playing_ = false;
};

// One per world: the record of the plays, in order. A long run stays flat: the record keeps the
// latest kMaxKept plays (the older half is dropped when it fills).
class Audio : public WorldService {
 public:
  static constexpr size_t kMaxKept = 4096;

  struct Played {
    std::string clip;  // the clip's name ("" for a source without a clip)
    float volume;
    float pitch;
    bool loop;
    int64_t frame;
  };

  explicit Audio(World&) {}
  [[nodiscard]] static Audio& Get();

  [[nodiscard]] const std::vector<Played>& played() const { return played_; }
  // The names of the clips played, in order.
  [[nodiscard]] std::vector<std::string> playedNames() const;
  void Clear() { played_.clear(); }

  void Record(Played played);

 private:
  std::vector<Played> played_;
};

}  // namespace engine
