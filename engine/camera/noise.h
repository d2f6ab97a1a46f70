#pragma once
// Camera noise: smooth pseudo-random shake in the Perlin style, layered from octaves per axis.
// Everything is a pure function of time and seed, so a seeded run shakes the same way on
// every machine.

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

struct NoiseOctave {
  float frequency = 1.0f;  // cycles per second at frequency gain 1
  float amplitude = 0.0f;  // world units (position) or degrees (rotation) at amplitude gain 1
};

struct NoiseProfile {
  std::array<std::vector<NoiseOctave>, 3> position;  // along the camera's right, up, forward
  std::array<std::vector<NoiseOctave>, 3> rotation;  // pitch, yaw, roll

  // A light hand-held sway: slow rotation, almost no movement.
  [[nodiscard]] static NoiseProfile Handheld();
  // A hard shake for impacts: fast rotation and movement.
  [[nodiscard]] static NoiseProfile Shake();
};

// Smooth gradient noise of one variable: 0 at whole numbers, within [-1, 1], continuous with a
// continuous slope; each seed gives another curve.
[[nodiscard]] float GradientNoise(float x, uint32_t seed);

}  // namespace engine
