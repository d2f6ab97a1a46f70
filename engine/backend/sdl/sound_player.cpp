#include "engine/backend/sdl/sound_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/backend/pcm.h"
#include "engine/core/game_object.h"

namespace engine::backend {

namespace {

constexpr int kVoices = 16;

// The clip a recorded play names, taken from the sources that hold it.
std::shared_ptr<const AudioClip> ClipNamed(World& world, const std::string& name) {
  for (const AudioSource* source : world.FindObjectsByType<AudioSource>(true))
    if (source->clip && source->clip->name == name) return source->clip;
  return nullptr;
}

}  // namespace

SoundPlayer::~SoundPlayer() {
  Close();
}

void SoundPlayer::Close() {
  TakeOpening(true);
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& c : chunks_) Mix_FreeChunk(c->chunk);
  chunks_.clear();
  loops_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

bool SoundPlayer::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate_, &format, &channels_) == 0 || format != AUDIO_S16SYS) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kVoices);
  open_ = true;
  return true;
}

void SoundPlayer::OpenInBackground() {
  if (open_ || opening_.valid()) return;
  opening_ = std::async(std::launch::async, [this] { return Open(); });
}

void SoundPlayer::TakeOpening(bool wait) {
  if (!opening_.valid()) return;
  if (!wait && opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  // Open set open_ on the worker; reading it is safe once its answer has been taken.
  (void)opening_.get();
}

int SoundPlayer::voicesPlaying() const {
  return !opening_.valid() && open_ ? Mix_Playing(-1) : 0;
}

Mix_Chunk* SoundPlayer::ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
  // Drop the chunks of clips that are gone, unless one is still sounding.
  std::erase_if(chunks_, [](const std::unique_ptr<Chunk>& c) {
    if (!c->clip.expired()) return false;
    for (int v = 0; v < kVoices; ++v)
      if (Mix_Playing(v) != 0 && Mix_GetChunk(v) == c->chunk) return false;
    Mix_FreeChunk(c->chunk);
    return true;
  });
  for (const auto& c : chunks_)
    if (c->clip.lock() == clip && std::abs(c->pitch - pitch) < 1e-3f) return c->chunk;
  auto c = std::make_unique<Chunk>();
  c->clip = clip;
  c->pitch = pitch;
  c->pcm = ToDevicePcm(clip->samples, clip->sampleRate, pitch, rate_, channels_);
  if (c->pcm.empty()) return nullptr;
  c->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c->pcm.data()),
                               static_cast<Uint32>(c->pcm.size() * sizeof(int16_t)));
  if (c->chunk == nullptr) return nullptr;
  chunks_.push_back(std::move(c));
  return chunks_.back()->chunk;
}

void SoundPlayer::Update(World& world) {
  const auto& played = world.Service<Audio>().played();
  // Plays recorded while the device opens wait for it; the first one waits for the device.
  TakeOpening(played.size() != seen_);
  if (!open_) return;
  if (played.size() < seen_) seen_ = 0;  // the record was cleared
  for (size_t i = seen_; i < played.size(); ++i) {
    const Audio::Played& p = played[i];
    if (p.clip.empty()) continue;
    const std::shared_ptr<const AudioClip> clip = ClipNamed(world, p.clip);
    if (!clip) continue;
    Mix_Chunk* chunk = ChunkFor(clip, p.pitch > 0.0f ? p.pitch : 1.0f);
    if (chunk == nullptr) continue;
    const int channel = Mix_PlayChannel(-1, chunk, p.loop ? -1 : 0);
    if (channel < 0) continue;  // every voice busy: this one is dropped
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(p.volume, 0.0f, 1.0f) * 128)));
    if (p.loop) loops_.push_back({channel, p.clip});
  }
  seen_ = played.size();
  // A loop ends when no source of its clip plays any more.
  std::erase_if(loops_, [&](const Loop& loop) {
    for (const AudioSource* source : world.FindObjectsByType<AudioSource>(true))
      if (source->clip && source->clip->name == loop.clip && source->isPlaying()) return false;
    Mix_HaltChannel(loop.channel);
    return true;
  });
}

}  // namespace engine::backend
