#include "game/art/sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <numbers>
#include <utility>

namespace game::art {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// ---------------------------------------------------------------------------------------------
// Building blocks

// A small fixed-seed noise source, so every run makes the same samples.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed) {}
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }

 private:
  uint32_t state_;
};

// Attack, then an exponential fall to silence at the end; `t` and `length` in seconds.
float Envelope(float t, float length, float attack, float sharpness) {
  if (t < 0.0f || t >= length) return 0.0f;
  const float rise = attack > 0.0f ? std::min(1.0f, t / attack) : 1.0f;
  const float fall = std::exp(-sharpness * t / length);
  // The last few milliseconds fade out linearly so the sound never ends on a click.
  const float tail = std::min(1.0f, (length - t) / 0.01f);
  return rise * fall * tail;
}

float Triangle(float phase) {
  const float p = phase - std::floor(phase);
  return 4.0f * std::abs(p - 0.5f) - 1.0f;
}

float SoftSquare(float phase) {
  return std::tanh(3.0f * std::sin(kTau * phase));
}

// Renders `length` seconds of `voice(t, dt)`, a function of time that keeps its own phase.
std::vector<float> Render(int rate, float length, const std::function<float(float, float)>& voice) {
  const int count = static_cast<int>(length * static_cast<float>(rate));
  std::vector<float> out(static_cast<size_t>(std::max(count, 0)));
  const float dt = 1.0f / static_cast<float>(rate);
  for (int i = 0; i < count; ++i)
    out[static_cast<size_t>(i)] = voice(static_cast<float>(i) * dt, dt);
  return out;
}

// Scales the loudest sample to `peak`.
void Normalise(std::vector<float>& samples, float peak) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  if (loudest <= 0.0f) return;
  for (float& s : samples) s *= peak / loudest;
}

// A one-pole low-pass filter, for softening noise.
class LowPass {
 public:
  explicit LowPass(float amount) : amount_(amount) {}
  float operator()(float in) {
    value_ += amount_ * (in - value_);
    return value_;
  }
  void SetAmount(float amount) { amount_ = amount; }

 private:
  float amount_;
  float value_ = 0.0f;
};

// ---------------------------------------------------------------------------------------------
// The sounds

// A rising, bubbly squirt of potion into the body.
std::vector<float> Inject(int rate) {
  const float length = 0.32f;
  float phase = 0.0f;
  return Render(rate, length, [&, length](float t, float dt) {
    const float u = t / length;
    const float wobble = 1.0f + 0.08f * std::sin(kTau * 28.0f * t);
    phase += (320.0f + 700.0f * u * u) * wobble * dt;
    return Envelope(t, length, 0.01f, 2.5f) *
           (0.8f * std::sin(kTau * phase) + 0.2f * Triangle(2.0f * phase));
  });
}

// A quick whoosh of a swing.
std::vector<float> Attack(int rate) {
  const float length = 0.22f;
  Noise noise(7);
  LowPass band(0.05f);
  LowPass floor(0.01f);
  return Render(rate, length, [&, length](float t, float) {
    const float u = t / length;
    band.SetAmount(0.04f + 0.3f * std::sin(std::numbers::pi_v<float> * u));
    const float n = noise.Next();
    const float swish = band(n) - floor(n);
    return Envelope(t, length, 0.04f, 1.5f) * swish;
  });
}

// A punchy thump with a little slap on top.
std::vector<float> Hit(int rate) {
  const float length = 0.2f;
  Noise noise(11);
  float phase = 0.0f;
  return Render(rate, length, [&, length](float t, float dt) {
    phase += (60.0f + 140.0f * std::exp(-t * 30.0f)) * dt;
    const float body = std::sin(kTau * phase) * Envelope(t, length, 0.002f, 4.0f);
    const float slap = noise.Next() * Envelope(t, 0.03f, 0.0005f, 3.0f);
    return body + 0.5f * slap;
  });
}

// A bright two-note coin pick-up.
std::vector<float> Pick(int rate) {
  const float length = 0.2f;
  float phase = 0.0f;
  return Render(rate, length, [&, length](float t, float dt) {
    phase += (t < 0.06f ? 987.77f : 1318.51f) * dt;  // B5, then E6
    return Envelope(t, length, 0.003f, 3.0f) * SoftSquare(phase) * 0.7f;
  });
}

// A crash through a wall: low rumble and crumbling bits.
std::vector<float> Wall(int rate) {
  const float length = 0.45f;
  Noise noise(23);
  Noise crumbs(29);
  LowPass rumble(0.02f);
  float phase = 0.0f;
  return Render(rate, length, [&, length](float t, float dt) {
    phase += (90.0f - 40.0f * t / length) * dt;
    const float low = 0.6f * std::sin(kTau * phase) + 2.5f * rumble(noise.Next());
    const float crumb = crumbs.Next();
    const float crackle = std::abs(crumb) > 0.97f ? crumb : 0.0f;
    return Envelope(t, length, 0.003f, 3.5f) * (low + 0.8f * crackle);
  });
}

// A cheerful rising arpeggio: C5, E5, G5, C6.
std::vector<float> Start(int rate) {
  const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
  const float step = 0.09f;
  const float length = step * 3.0f + 0.3f;
  float phase = 0.0f;
  return Render(rate, length, [&, step, length](float t, float dt) {
    const int i = std::min(3, static_cast<int>(t / step));
    phase += notes[i] * dt;
    const float local = t - static_cast<float>(i) * step;
    const float noteLength = i == 3 ? length - 3.0f * step : step;
    return Envelope(local, noteLength, 0.004f, i == 3 ? 3.0f : 1.2f) *
           (0.7f * Triangle(phase) + 0.3f * std::sin(kTau * 2.0f * phase));
  });
}

// The finishing move: a falling brass-like stab that opens into a big chord.
std::vector<float> Fatality(int rate) {
  const float length = 0.95f;
  const float chord[] = {130.81f, 164.81f, 196.0f, 261.63f};  // C major, low
  float phases[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  float fall = 0.0f;
  return Render(rate, length, [&, length](float t, float dt) {
    float out = 0.0f;
    if (t < 0.25f) {
      fall += (520.0f - 1100.0f * t) * dt;
      out += 0.8f * SoftSquare(fall) * Envelope(t, 0.25f, 0.005f, 1.0f);
    }
    if (t >= 0.2f) {
      const float c = t - 0.2f;
      const float tremolo = 0.85f + 0.15f * std::sin(kTau * 6.0f * c);
      const float envelope = Envelope(c, length - 0.2f, 0.02f, 2.0f);
      for (int i = 0; i < 4; ++i) {
        phases[i] += chord[i] * dt;
        const float p = phases[i];
        out += 0.3f * tremolo * envelope *
               (std::sin(kTau * p) + 0.3f * std::sin(kTau * 2.0f * p) + 0.15f * Triangle(3.0f * p));
      }
    }
    return out;
  });
}

// A fighter's grunt: a buzzing voice through two vowel-like resonances.
std::vector<float> Grunt(int rate, float pitch, float length, uint32_t seed) {
  Noise breath(seed);
  float phase = 0.0f;
  LowPass formant(0.12f);
  LowPass body(0.03f);
  return Render(rate, length, [&, pitch, length](float t, float dt) {
    phase += pitch * (1.0f - 0.25f * t / length) * dt;
    const float buzz = 2.0f * (phase - std::floor(phase)) - 1.0f + 0.15f * breath.Next();
    const float voice = formant(buzz) + 0.6f * body(buzz);
    return Envelope(t, length, 0.015f, 2.0f) * voice;
  });
}

}  // namespace

const std::vector<std::string>& SoundNames() {
  static const std::vector<std::string> names = {"Inject", "Attack",   "Hit",    "Pick", "Wall",
                                                 "Start",  "Fatality", "Medium", "Big"};
  return names;
}

std::vector<float> SynthesizeSound(std::string_view name, int sampleRate) {
  if (sampleRate <= 0) return {};
  std::vector<float> s;
  if (name == "Inject")
    s = Inject(sampleRate);
  else if (name == "Attack")
    s = Attack(sampleRate);
  else if (name == "Hit")
    s = Hit(sampleRate);
  else if (name == "Pick")
    s = Pick(sampleRate);
  else if (name == "Wall")
    s = Wall(sampleRate);
  else if (name == "Start")
    s = Start(sampleRate);
  else if (name == "Fatality")
    s = Fatality(sampleRate);
  else if (name == "Medium")
    s = Grunt(sampleRate, 180.0f, 0.18f, 31);
  else if (name == "Big")
    s = Grunt(sampleRate, 95.0f, 0.3f, 37);
  else
    return {};
  Normalise(s, 0.8f);
  return s;
}

namespace {

using ClipCache = std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>>;

ClipCache& Clips() {
  static ClipCache clips;
  return clips;
}

std::shared_ptr<const engine::AudioClip> Keep(std::string_view name, std::vector<float> samples) {
  if (samples.empty()) return nullptr;
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = std::string(name);
  clip->sampleRate = kSoundSampleRate;
  clip->samples = std::move(samples);
  return Clips().emplace(std::string(name), std::move(clip)).first->second;
}

}  // namespace

std::shared_ptr<const engine::AudioClip> SoundClip(std::string_view name) {
  if (auto it = Clips().find(name); it != Clips().end()) return it->second;
  return Keep(name, SynthesizeSound(name));
}

void PrepareSoundClips() {
  // One thread a sound: each is a pure function of its name, and the longest takes most of the
  // time, so the start waits for about that one alone.
  std::vector<std::pair<std::string_view, std::future<std::vector<float>>>> made;
  for (const std::string& name : SoundNames())
    if (!Clips().contains(name))
      made.emplace_back(name,
                        std::async(std::launch::async, [&name] { return SynthesizeSound(name); }));
  for (auto& [name, samples] : made) Keep(name, samples.get());
}

}  // namespace game::art
