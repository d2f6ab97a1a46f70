#pragma once
// Sound samples made ready for the audio device: a clip's mono samples in [-1, 1] at its own
// rate, played at a pitch (speed) factor, become interleaved 16-bit frames at the device's rate.

#include <cstdint>
#include <vector>

namespace engine {

// Linear resampling; samples beyond [-1, 1] are clipped. Empty for a rate or pitch of 0 or less.
[[nodiscard]] std::vector<int16_t> ToDevicePcm(const std::vector<float>& mono, int sourceRate,
                                               float pitch, int deviceRate, int channels);

}  // namespace engine
