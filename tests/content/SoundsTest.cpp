/*
 * Renders every effect and tune to samples and checks their range, peak and ends, then checks that
 * the music tracks last at least a minute.
 */
#include <future>

#include <gtest/gtest.h>

#include "content/sounds/Sounds.h"
#include "game/core/AudioManager.h"
#include "game/core/BackgroundMusicSelector.h"
#include "playtest/SoundList.h"
#include "support/TestScene.h"

namespace sl {
namespace {

TEST(Sounds, AreAllAudibleAndNeitherClipNorClickAtTheirEnds) {
    TestScene scene;
    AudioManager& audio = *scene.Make<AudioManager>();
    audio.bgMusicSelector = scene.Make<BackgroundMusicSelector>();
    AddEffects(audio);
    AddMusic(audio);
    // Each on a thread of its own, all at once, which a sound that shares state would not bear.
    const std::vector<SoundPtr> sounds = audio.EverySound();
    std::vector<std::future<std::vector<float>>> made;
    for (const SoundPtr& sound : sounds) {
        // Without launch::async the work could be put off until get() and run on this thread. The
        // reference stays valid because `sounds` holds the pointers, and it is declared before
        // `made`, so it outlives the futures, which wait for their threads when destroyed.
        made.push_back(std::async(std::launch::async, [&sound = *sound] { return SamplesOf(sound); }));
    }
    for (size_t i = 0; i < sounds.size(); ++i) {
        const Sound& sound = *sounds[i];
        const std::vector<float> samples = made[i].get();
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_GT(highest - lowest, 0.15f) << sound.name;
        // -lowest is the height of the negative peak, so both directions are held under 0.9.
        EXPECT_LT(std::max(highest, -lowest), 0.9f) << sound.name;
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.001f) << sound.name;
    }
    for (const auto& tunes : {audio.bgMusicSelector->dayTracks, audio.bgMusicSelector->nightTracks}) {
        for (const SoundPtr& tune : tunes) EXPECT_GE(tune->seconds, 60) << tune->name;
    }
}

}  // namespace
}  // namespace sl
