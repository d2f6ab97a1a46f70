#include "engine/backend/sdl/sound_player.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <type_traits>

#include "engine/backend/pcm.h"
#include "engine/core/game_object.h"

namespace engine::backend {

namespace {

constexpr int kVoices = 16;

// SDL2_mixer and the codecs, synthesisers and sound servers behind it (some twenty libraries
// a window's first frame has no use for) are loaded with the audio device, on its worker
// thread, and stay loaded to the end of the process.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

}  // namespace

struct SoundPlayer::Mixer {
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_QuickLoad_RAW) QuickLoadRaw = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
  decltype(&Mix_GetChunk) GetChunk = nullptr;

  // The library's entry points, or null (with the reason on stderr, once) without it.
  static const Mixer* Load();
};

const SoundPlayer::Mixer* SoundPlayer::Mixer::Load() {
  static const Mixer* const loaded = []() -> const Mixer* {
    void* library = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
    static Mixer m;
    bool found = library != nullptr;
    const auto bind = [&](auto& entry, const char* name) {
      entry = found
                  ? reinterpret_cast<std::remove_reference_t<decltype(entry)>>(dlsym(library, name))
                  : nullptr;
      found = found && entry != nullptr;
    };
    bind(m.OpenAudio, "Mix_OpenAudio");
    bind(m.QuerySpec, "Mix_QuerySpec");
    bind(m.AllocateChannels, "Mix_AllocateChannels");
    bind(m.CloseAudio, "Mix_CloseAudio");
    bind(m.QuickLoadRaw, "Mix_QuickLoad_RAW");
    bind(m.FreeChunk, "Mix_FreeChunk");
    bind(m.PlayChannelTimed, "Mix_PlayChannelTimed");
    bind(m.Volume, "Mix_Volume");
    bind(m.HaltChannel, "Mix_HaltChannel");
    bind(m.Playing, "Mix_Playing");
    bind(m.GetChunk, "Mix_GetChunk");
    if (found) return &m;
    const char* why = dlerror();
    std::fprintf(stderr, "sound: %s did not load (%s); the game plays silently\n", kMixerLibrary,
                 why != nullptr ? why : "an entry point is missing");
    return nullptr;
  }();
  return loaded;
}

namespace {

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
  mix_->HaltChannel(-1);
  for (auto& c : chunks_) mix_->FreeChunk(c->chunk);
  chunks_.clear();
  loops_.clear();
  mix_->CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

bool SoundPlayer::Open() {
  mix_ = Mixer::Load();
  if (mix_ == nullptr) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (mix_->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Uint16 format = 0;
  if (mix_->QuerySpec(&rate_, &format, &channels_) == 0 || format != AUDIO_S16SYS) {
    mix_->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mix_->AllocateChannels(kVoices);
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
  return !opening_.valid() && open_ ? mix_->Playing(-1) : 0;
}

Mix_Chunk* SoundPlayer::ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
  // Drop the chunks of clips that are gone, unless one is still sounding.
  std::erase_if(chunks_, [this](const std::unique_ptr<Chunk>& c) {
    if (!c->clip.expired()) return false;
    for (int v = 0; v < kVoices; ++v)
      if (mix_->Playing(v) != 0 && mix_->GetChunk(v) == c->chunk) return false;
    mix_->FreeChunk(c->chunk);
    return true;
  });
  for (const auto& c : chunks_)
    if (c->clip.lock() == clip && std::abs(c->pitch - pitch) < 1e-3f) return c->chunk;
  auto c = std::make_unique<Chunk>();
  c->clip = clip;
  c->pitch = pitch;
  c->pcm = ToDevicePcm(clip->samples, clip->sampleRate, pitch, rate_, channels_);
  if (c->pcm.empty()) return nullptr;
  c->chunk = mix_->QuickLoadRaw(reinterpret_cast<Uint8*>(c->pcm.data()),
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
    const int channel = mix_->PlayChannelTimed(-1, chunk, p.loop ? -1 : 0, -1);
    if (channel < 0) continue;  // every voice busy: this one is dropped
    mix_->Volume(channel, static_cast<int>(std::lround(std::clamp(p.volume, 0.0f, 1.0f) * 128)));
    if (p.loop) loops_.push_back({channel, p.clip});
  }
  seen_ = played.size();
  // A loop ends when no source of its clip plays any more.
  std::erase_if(loops_, [&](const Loop& loop) {
    for (const AudioSource* source : world.FindObjectsByType<AudioSource>(true))
      if (source->clip && source->clip->name == loop.clip && source->isPlaying()) return false;
    mix_->HaltChannel(loop.channel);
    return true;
  });
}

}  // namespace engine::backend
