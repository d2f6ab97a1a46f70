/*
 * Walks the output frames, reads the clip at a fractional position between two neighbouring
 * samples and writes that value to every channel.
 */
#include "engine/backend/pcm.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<int16_t> ToDevicePcm(const std::vector<float>& mono, int sourceRate, float pitch,
                                 int deviceRate, int channels) {
  // Written as a negation so that a NaN pitch is refused too.
  if (mono.empty() || sourceRate <= 0 || deviceRate <= 0 || channels <= 0 || !(pitch > 0.0f))
    return {};
  // One device frame advances this many source samples.
  const double step = static_cast<double>(sourceRate) * pitch / deviceRate;
  const auto frames = static_cast<size_t>(std::floor(static_cast<double>(mono.size()) / step));
  std::vector<int16_t> out(frames * static_cast<size_t>(channels));
  for (size_t f = 0; f < frames; ++f) {
    const double at = static_cast<double>(f) * step;
    const auto i = static_cast<size_t>(at);
    const double t = at - static_cast<double>(i);
    const float a = mono[std::min(i, mono.size() - 1)];
    // The last frames may lie past the final sample: 100 samples at step 0.5 give 200 frames, and
    // frame 199 at 99.5 uses sample 99 twice.
    const float b = mono[std::min(i + 1, mono.size() - 1)];
    const double v = std::clamp(a + (b - a) * t, -1.0, 1.0);
    const auto sample = static_cast<int16_t>(std::lround(v * 32767.0));
    for (int c = 0; c < channels; ++c) out[f * static_cast<size_t>(channels) + c] = sample;
  }
  return out;
}

}  // namespace engine
