/*
 * Maps each sound to a shared future of its device buffer, made on worker threads, which Buffer
 * polls without waiting and All waits on.
 */
#include "engine/audio/SoundBank.h"

namespace sl {

void SoundBank::Prepare(const std::vector<SoundPtr>& sounds) {
    std::vector<std::pair<SoundPtr, std::promise<unsigned>>> work;
    for (const SoundPtr& sound : sounds) {
        if (!sound || buffers.contains(sound)) continue;
        std::promise<unsigned> made;
        // Entered before the worker starts, so a repeat in the list is skipped and Buffer finds
        // the pending copy instead of starting a second thread.
        buffers.emplace(sound, made.get_future().share());
        work.emplace_back(sound, std::move(made));
    }
    if (work.empty()) return;
    workers.push_back(std::async(std::launch::async, [&make = make, work = std::move(work)]() mutable {
        for (auto& [sound, made] : work) made.set_value(make(*sound));
    }));
}

unsigned SoundBank::Buffer(const SoundPtr& sound) {
    auto found = buffers.find(sound);
    if (found == buffers.end()) {
        auto made = std::async(std::launch::async, [&make = make, sound] { return make(*sound); });
        found = buffers.emplace(sound, made.share()).first;
    }
    const std::shared_future<unsigned>& buffer = found->second;
    // A zero wait only asks whether the copy is ready, so the caller is not held up.
    return buffer.wait_for(std::chrono::seconds(0)) == std::future_status::ready ? buffer.get() : 0;
}

std::vector<unsigned> SoundBank::All() const {
    std::vector<unsigned> all;
    for (const auto& [sound, buffer] : buffers) all.push_back(buffer.get());
    return all;
}

}  // namespace sl
