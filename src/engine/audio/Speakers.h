#pragma once

#include <span>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundBank.h"

namespace sl {

/// The sound device. It follows the voices it is shown, and nothing in the game follows it.
class Speakers {
public:
    struct Listener {
        Vec3 position;
        Quat rotation;
        float volume = 1;
    };

    /// Null when the machine has no sound device.
    static std::unique_ptr<Speakers> Open();
    ~Speakers();

    /// Makes the samples of every sound the level can play, on one worker, so that each first playing starts on time.
    void Prepare(const std::vector<SoundPtr>& sounds) { bank.Prepare(sounds); }
    /// Once a frame. A voice whose samples are still being made joins in when they are.
    void Play(std::span<const Voice> voices, const Listener& listener);

private:
    struct Channel {
        unsigned source = 0;
        uint32_t voice = 0;
        bool paused = false;
        /// About to end by itself, and better left to than cut off.
        bool ending = false;
    };

    Speakers();

    Channel* Begin(const Voice& voice);

    SoundBank bank;
    std::vector<Channel> channels;
};

}  // namespace sl
