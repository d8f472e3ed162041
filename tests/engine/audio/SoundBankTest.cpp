/*
 * Checks that a bank makes its sounds on a single worker thread, away from the thread that asks
 * for them. A counting device plays the maker and notes names and threads under its lock. The
 * tests read those notes without the lock, so they count on bank.All() returning after the
 * requested sounds are made. One test prepares sounds ahead, the other asks for an unprepared one
 * while the device is held up.
 */
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/SoundBank.h"

namespace sl {
namespace {

SoundPtr Named(std::string name) {
    return std::make_shared<Sound>(Sound{std::move(name), 1});
}

/// Hands out copies numbered from 1, and notes what it made on which thread.
struct Device {
    std::mutex guard;
    std::vector<std::string> made;
    std::vector<std::thread::id> threads;
    std::shared_future<void> open;

    unsigned Make(const Sound& sound) {
        // Waits before taking the lock, and only in the test that sets a future.
        if (open.valid()) open.wait();
        const std::scoped_lock lock(guard);
        made.push_back(sound.name);
        threads.push_back(std::this_thread::get_id());
        return unsigned(made.size());
    }
};

TEST(SoundBank, MakesTheLevelsSoundsInTurnOnOneWorkerSoThatTheirFirstPlayCostsNothing) {
    Device device;
    SoundBank bank([&](const Sound& sound) { return device.Make(sound); });
    const SoundPtr till = Named("till"), alarm = Named("alarm"), horn = Named("horn");
    // The null and the repeated till must add nothing: with the later alarm, six entries give
    // three buffers.
    bank.Prepare({till, alarm, nullptr, till, horn});
    bank.Prepare({alarm});
    EXPECT_EQ(bank.All().size(), 3u);

    EXPECT_EQ(device.made, (std::vector<std::string>{"till", "alarm", "horn"}));
    ASSERT_EQ(device.threads.size(), 3u);
    EXPECT_NE(device.threads[0], std::this_thread::get_id());
    EXPECT_EQ(std::ranges::count(device.threads, device.threads[0]), 3) << "a thread for each sound";
    for (const SoundPtr& sound : {till, alarm, horn}) EXPECT_NE(bank.Buffer(sound), 0u) << sound->name;
    EXPECT_EQ(device.made.size(), 3u) << "a first play made its sound again";
}

TEST(SoundBank, MakesASoundNobodyPreparedOffTheGameThreadAndPlaysItOnceItIsMade) {
    Device device;
    std::promise<void> opening;
    device.open = opening.get_future().share();
    SoundBank bank([&](const Sound& sound) { return device.Make(sound); });
    const SoundPtr tune = Named("own tune");
    // The device is held until set_value below, so a Buffer that waited for the samples would hang
    // here.
    const unsigned whileMaking = bank.Buffer(tune);
    opening.set_value();
    EXPECT_EQ(whileMaking, 0u) << "the game's thread waited for the samples";

    EXPECT_EQ(bank.All(), std::vector<unsigned>{1});
    EXPECT_EQ(bank.Buffer(tune), 1u);
    ASSERT_EQ(device.threads.size(), 1u);
    EXPECT_NE(device.threads[0], std::this_thread::get_id());
}

}  // namespace
}  // namespace sl
