// Inputs that vary from one iteration to the next, so that the optimiser cannot hoist a call
// out of a benchmark loop and the cost is that of ordinary arguments.
#pragma once

#include <array>
#include <cstddef>

namespace humix::bench {

// The number of samples in a table; a power of two, indexed by the iteration count masked.
inline constexpr std::size_t kSampleCount = 1024;
inline constexpr std::size_t kSampleMask = kSampleCount - 1;

using TSamples = std::array<long double, kSampleCount>;

// kSampleCount values spread evenly over [low, high].
inline TSamples SpreadSamples(long double low, long double high) {
  TSamples samples{};
  for (std::size_t i = 0; i < kSampleCount; ++i) {
    samples[i] = low + (high - low) * static_cast<long double>(i) / (kSampleCount - 1);
  }
  return samples;
}

}  // namespace humix::bench
