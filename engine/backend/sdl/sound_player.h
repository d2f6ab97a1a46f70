#pragma once
// Plays the world's sounds through SDL2_mixer, loaded with the audio device. The engine's audio
// sources record each play (see engine/audio/audio.h); after every frame the player starts
// what was recorded since the last frame, with the source's volume, pitch and looping, and
// stops a looping sound once no source of its clip is playing any more. Without an audio
// device (or without SDL2_mixer) the game plays silently.
//
// Opening the device can take a tenth of a second or more (the sound server, the drivers
// tried in turn), so the window opens it on a worker thread once its first frame is shown; the
// first frame with something to play waits for it, so no play is lost.

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/world.h"

struct Mix_Chunk;

namespace engine::backend {

class SoundPlayer {
 public:
  SoundPlayer() = default;
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // False when there is no audio device; Update then does nothing.
  bool Open();
  // Starts opening the device on a worker thread; Update and the destructor take its answer.
  void OpenInBackground();
  void Update(World& world);
  // Waits for a device still opening and closes it; the destructor does the same. Call before
  // SDL quits, so that no worker still opens the device meanwhile.
  void Close();
  [[nodiscard]] bool isOpen() const { return !opening_.valid() && open_; }
  // Voices sounding right now (none while the device is still opening).
  [[nodiscard]] int voicesPlaying() const;

 private:
  struct Chunk {
    std::weak_ptr<const AudioClip> clip;
    float pitch = 1.0f;
    std::vector<int16_t> pcm;  // the chunk plays straight from here
    Mix_Chunk* chunk = nullptr;
  };
  struct Loop {
    int channel = -1;
    std::string clip;
  };
  [[nodiscard]] Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
  // Takes the worker's answer: at once when `wait`, else only when it is already there.
  void TakeOpening(bool wait);

  struct Mixer;  // SDL2_mixer's entry points, loaded with the device

  std::future<bool> opening_;  // the worker opening the device, until its answer is taken

  const Mixer* mix_ = nullptr;  // set once the device is open
  std::vector<std::unique_ptr<Chunk>> chunks_;
  std::vector<Loop> loops_;
  size_t seen_ = 0;  // plays of the world's record already started
  int rate_ = 44100;
  int channels_ = 2;
  bool open_ = false;
};

}  // namespace engine::backend
