#pragma once

#include <functional>
#include <future>
#include <map>
#include <vector>

#include "engine/audio/Sound.h"

namespace sl {

/// The device's copies of the sounds, made away from the game's thread: those that the level can play all on one
/// worker while it is built, any other (a player's own tune) on a thread of its own when it is first played.
class SoundBank {
public:
    /// Makes the device's copy of a sound. It runs on another thread, and 0 is no copy.
    using Make = std::function<unsigned(const Sound&)>;

    explicit SoundBank(Make make) : make(std::move(make)) {}

    /// Has these made, in turn, on one worker. Null sounds, and those already known, are skipped.
    void Prepare(const std::vector<SoundPtr>& sounds);
    /// 0 while the copy is being made. For a sound prepared, it neither starts a thread nor allocates.
    unsigned Buffer(const SoundPtr& sound);
    /// Every copy, waiting for those still being made.
    std::vector<unsigned> All() const;

private:
    Make make;
    std::map<SoundPtr, std::shared_future<unsigned>> buffers;
    /// Waited for when the bank goes, before `make` does.
    std::vector<std::future<void>> workers;
};

}  // namespace sl
