#pragma once
// The game's short sounds, synthesised: we ship no recordings. Each sound is a few simple
// waveforms under an envelope, cheerful and short, the same samples on every run.
//
// Names are the ones the game asks for: "Inject", "Attack", "Hit", "Pick", "Wall", "Start",
// "Fatality", and the fighters' "Medium" and "Big".

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"

namespace game::art {

inline constexpr int kSoundSampleRate = 44100;

// Every sound this file makes, in a fixed order.
[[nodiscard]] const std::vector<std::string>& SoundNames();

// Mono samples in [-1, 1] at `sampleRate`; empty for a name this file does not know.
[[nodiscard]] std::vector<float> SynthesizeSound(std::string_view name,
                                                 int sampleRate = kSoundSampleRate);

// The named sound as a clip (made on first use and shared from then on); null for a name this
// file does not know.
[[nodiscard]] std::shared_ptr<const engine::AudioClip> SoundClip(std::string_view name);

// Makes every sound of SoundNames() not made yet at once, on threads of their own, so that
// SoundClip hands them out from then on; the start calls it before asking for any.
void PrepareSoundClips();

}  // namespace game::art
