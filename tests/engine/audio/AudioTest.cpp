/*
 * Plays sounds in a scene where time passes by frames alone and counts the voices in use, then
 * reads a sound file written by the test itself.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "playtest/TemporaryFolder.h"
#include "support/TestScene.h"

namespace sl {
namespace {

SoundPtr OneSecond() {
    // Filling samples fails the test, so playback has to keep time without rendering any.
    return std::make_shared<Sound>(Sound{"beep", 1, [](std::span<float>) { FAIL() << "nobody is listening"; }});
}

size_t VoiceCount() {
    return Scene::Get<Audio>().Voices().size();
}

TEST(Audio, ASourcePlaysByTheFrameClockEvenWhileTheGameIsPaused) {
    TestScene scene;
    const auto source = scene.Make<AudioSource>();
    source->clip = OneSecond();
    Time::SetScale(0);
    source->Play();
    scene.Wait(0.6f);
    source->Pause();
    scene.Wait(5);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    scene.Wait(0.3f);
    EXPECT_TRUE(source->IsPlaying());
    // 0.6 seconds before the pause and 0.5 after it exceed the clip's one second. Had it started
    // over, it would still be playing here.
    scene.Wait(0.2f);
    EXPECT_FALSE(source->IsPlaying()) << "it went on from where it was paused";
    EXPECT_EQ(VoiceCount(), 0u);
}

TEST(Audio, ALoopEndsWithItsObjectAndAOneShotByItself) {
    TestScene scene;
    const auto source = scene.Make<AudioSource>();
    source->clip = OneSecond();
    source->loop = true;
    source->Play();
    // Playing again must not add a voice: the loop and the one-shot below make two.
    source->Play();
    Scene::Get<Audio>().PlayOneShot(OneSecond(), Vec3(1, 0, 0));
    EXPECT_EQ(VoiceCount(), 2u);
    scene.Wait(3);
    EXPECT_EQ(VoiceCount(), 1u);
    Destroy(source->gameObject);
    scene.Frames();
    EXPECT_EQ(VoiceCount(), 0u);
}

TEST(Audio, DecodesASoundFileAndRefusesAnythingElse) {
    const TemporaryFolder folder;
    // The AU format: a header of six big-endian words, then 8-bit samples.
    std::ofstream file(folder.Path() / "tune.au", std::ios::binary);
    for (uint32_t word : {0x2E736E64u, 24u, 4000u, 2u, 8000u, 1u}) {
        // Writes the highest byte first whatever the machine's own order: 4000 becomes 0, 0, 15,
        // 160.
        for (int shift : {24, 16, 8, 0}) file.put(char(word >> shift));
    }
    // 4000 samples at 8000 a second last 0.5 seconds, and 64 out of 128 is a level of 0.5. The
    // stream stays open, so without the flush the bytes might not be in the file when it is read.
    file << std::string(4000, 64) << std::flush;
    std::ofstream(folder.Path() / "notes.mp3") << "not music";

    const SoundPtr sound = Sound::FromFile(folder.Path() / "tune.au");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->seconds, 0.5f);
    std::vector<float> samples(4000);
    sound->fill(samples);
    EXPECT_EQ(samples.back(), 0.5f);
    for (const char* name : {"notes.mp3", "absent.mp3", ""})
        EXPECT_FALSE(Sound::FromFile(folder.Path() / name)) << name;
}

}  // namespace
}  // namespace sl
