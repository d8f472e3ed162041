/*
 * Renders a whole sound at once; whole frames are counted before the channels multiply them.
 */
#pragma once

#include <vector>

#include "engine/audio/Sound.h"

namespace sl {

inline std::vector<float> SamplesOf(const Sound& sound) {
    std::vector<float> samples(size_t(sound.seconds * float(sound.sampleRate)) * sound.channels);
    sound.fill(samples);
    return samples;
}

}  // namespace sl
