/*
 * Advances the shared frame clock and runs the seeded random generator, both kept in static state.
 * BeginFrame turns one unscaled delta into scaled and unscaled running totals. Random draws come
 * from NextUInt, so one extra draw anywhere shifts the sequence for later callers.
 */
#include "engine/time/time.h"

#include <limits>

namespace engine {

void Time::BeginFrame(float measuredUnscaledDelta) {
  float unscaled = s_.captureDelta > 0.0f ? s_.captureDelta : measuredUnscaledDelta;
  if (unscaled < 0.0f) unscaled = 0.0f;
  s_.unscaledDelta = unscaled;
  // With timeScale 0.5, an unscaled 0.02 s gives a delta of 0.01; at scale 0 only the unscaled
  // clock moves.
  s_.delta = unscaled * s_.timeScale;
  s_.unscaledTime += unscaled;
  s_.time += s_.delta;
  ++s_.frameCount;
}

namespace {

uint32_t Rotl(uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}

uint64_t SplitMix(uint64_t& state) {
  uint64_t z = (state += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

}  // namespace

void Random::InitState(uint64_t seed) {
  uint64_t state = seed;
  uint64_t a = SplitMix(state);
  uint64_t b = SplitMix(state);
  s_[0] = static_cast<uint32_t>(a);
  s_[1] = static_cast<uint32_t>(a >> 32);
  s_[2] = static_cast<uint32_t>(b);
  s_[3] = static_cast<uint32_t>(b >> 32);
  // NextUInt only xors, shifts and rotates the state, so four zero words would return 0 forever.
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t Random::NextUInt() {
  const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range returns without using up a draw.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened before subtracting, because a span such as INT_MIN to INT_MAX overflows int. For
  // Range(0, 10), a draw of 0x80000000 picks 5.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Multiply-shift keeps the bias below 2^-32 for every span the game uses.
  const uint64_t pick = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
  return static_cast<int>(minInclusive + static_cast<int64_t>(pick));
}

float Random::value() {
  // 24 random bits over 2^24 - 1, so both 0 and 1 are reachable.
  return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
