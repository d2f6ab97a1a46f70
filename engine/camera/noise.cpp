#include "engine/camera/noise.h"

#include <cmath>

namespace engine {

namespace {

uint32_t Mix(uint32_t h) {
  // A 32-bit integer finaliser: every input bit moves every output bit.
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}

// Slope at a lattice point, in [-1, 1].
float Gradient(int64_t i, uint32_t seed) {
  const uint32_t h = Mix(static_cast<uint32_t>(i) ^ Mix(static_cast<uint32_t>(i >> 32) ^ seed));
  return static_cast<float>(h) / 2147483647.5f - 1.0f;
}

}  // namespace

float GradientNoise(float x, uint32_t seed) {
  const float cell = std::floor(x);
  const auto i = static_cast<int64_t>(cell);
  const float f = x - cell;
  const float n0 = Gradient(i, seed) * f;
  const float n1 = Gradient(i + 1, seed) * (f - 1.0f);
  const float u = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
  // The 1-D gradient sum peaks at 0.5; scaled to reach the whole of [-1, 1].
  return 2.0f * (n0 + (n1 - n0) * u);
}

NoiseProfile NoiseProfile::Handheld() {
  NoiseProfile p;
  p.position[0] = {{0.4f, 0.01f}};
  p.position[1] = {{0.5f, 0.01f}};
  p.rotation[0] = {{0.3f, 0.6f}, {1.1f, 0.15f}};
  p.rotation[1] = {{0.25f, 0.8f}, {0.9f, 0.2f}};
  p.rotation[2] = {{0.2f, 0.3f}};
  return p;
}

NoiseProfile NoiseProfile::Shake() {
  NoiseProfile p;
  p.position[0] = {{6.0f, 0.06f}, {13.0f, 0.02f}};
  p.position[1] = {{7.0f, 0.06f}, {15.0f, 0.02f}};
  p.position[2] = {{5.0f, 0.03f}};
  p.rotation[0] = {{8.0f, 1.5f}, {17.0f, 0.5f}};
  p.rotation[1] = {{7.5f, 1.5f}, {16.0f, 0.5f}};
  p.rotation[2] = {{6.0f, 1.0f}};
  return p;
}

}  // namespace engine
