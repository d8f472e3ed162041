#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace sl {

struct Sound;
using SoundPtr = std::shared_ptr<const Sound>;

/// A piece of audio whose length is known at once. Its samples are made on another thread, while the level is built
/// or else when they are first needed, and never in a game without a sound device.
struct Sound {
    static constexpr int kSampleRate = 44100;

    std::string name;
    float seconds = 0;
    /// Writes the samples, from -1 to 1 and interleaved, over silence. It must not touch the scene.
    std::function<void(std::span<float> samples)> fill;
    /// Only a sound with one channel can have a place in the world.
    int channels = 1;
    int sampleRate = kSampleRate;

    /// Reads no more than the header here. Null, with the reason in the log, for what is not a playable file.
    static SoundPtr FromFile(const std::filesystem::path& path);
};

}  // namespace sl
