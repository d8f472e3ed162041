#include "engine/audio/Sound.h"

#include <sndfile.h>

#include "engine/core/Log.h"

namespace sl {
namespace {

/// A file is decoded whole, so its length is what bounds the memory it takes: about 20 minutes of a stereo track.
constexpr sf_count_t kMostSamples = 110'000'000;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile Open(const std::filesystem::path& path, SF_INFO& info) {
    // Opening a pipe or a device could block.
    std::error_code ignored;
    return {std::filesystem::is_regular_file(path, ignored) ? sf_open(path.c_str(), SFM_READ, &info) : nullptr,
            sf_close};
}

}  // namespace

SoundPtr Sound::FromFile(const std::filesystem::path& path) {
    SF_INFO info{};
    if (!Open(path, info) || info.frames <= 0 || info.channels > 2 || info.frames > kMostSamples / info.channels) {
        Log::Loss("{} cannot be played: it is not a mono or stereo sound file of under 20 minutes.", path.string());
        return nullptr;
    }
    const auto decode = [path](std::span<float> samples) {
        SF_INFO reread{};
        if (const SoundFile file = Open(path, reread)) sf_read_float(file.get(), samples.data(), samples.size());
    };
    return std::make_shared<Sound>(
        Sound{path.filename(), float(double(info.frames) / info.samplerate), decode, info.channels, info.samplerate});
}

}  // namespace sl
