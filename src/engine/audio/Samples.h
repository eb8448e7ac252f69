#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

/// A decoded sample as OpenAL takes it. Sounds are decoded as floats, because libsndfile's own conversion wraps the
/// peaks that Vorbis lets overshoot; here they are clipped instead.
inline std::int16_t ToSample(float sample) {
    return static_cast<std::int16_t>(std::fmin(std::fmax(sample, -1.0f), 1.0f) * INT16_MAX);
}

} // namespace engine
