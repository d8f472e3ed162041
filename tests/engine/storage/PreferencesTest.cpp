#include <csignal>
#include <fstream>
#include <optional>
#include <thread>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/core/Recycler.h"
#include "engine/core/Resources.h"
#include "engine/core/Rng.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Preferences.h"
#include "playtest/TemporaryFolder.h"
#include "support/SlowDisk.h"
#include "support/TestScene.h"

namespace sl {
namespace {

namespace fs = std::filesystem;

/// No file can grow past `largest` bytes while this lives.
class FullDisk {
public:
    explicit FullDisk(rlim_t largest = 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{largest, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before;
};

uintmax_t SizeOf(const fs::path& file) {
    std::error_code absent;
    const uintmax_t size = fs::file_size(file, absent);
    return absent ? 0 : size;
}

/// About as much as a shop's world record, and different every time.
std::string WorldRecord(Rng& rng) {
    std::string record(20'000, ' ');
    for (char& letter : record) letter = char(rng.Range('a', 'z' + 1));
    return record;
}

class Saving : public testing::Test {
protected:
    Saving() { Prefs().Open(folder); }

    /// What a start would find if the process died once what was committed is written.
    PreferenceMap OnDisk() const {
        Prefs().Settle();
        return AsLeft();
    }

    /// What a start would find if the process died now.
    PreferenceMap AsLeft() const {
        const TemporaryFolder copy;
        fs::copy(folder, copy.Path());
        Preferences found;
        found.Open(copy.Path());
        return found.All();
    }

    /// Saves a second more of play in each frame, as the world does every few.
    void Play(int seconds) {
        for (const int end = played + seconds; played < end; ++played) {
            Prefs().SetInt("Seconds", played);
            Prefs().SetString("World", WorldRecord(rng));
            Prefs().Flush();
            scene.Frames();
            // Each commit on its own, as the game's frames are slower than the disk.
            Prefs().Settle();
            ASSERT_LE(SizeOf(folder / "preferences.db-wal"), 96 * 1024) << "at second " << played;
        }
    }

    int played = 0;

    Rng rng{7};

    TemporaryFolder temporary;
    fs::path folder = temporary.Path();
    TestScene scene;
};

TEST_F(Saving, AFramesFlushesReachTheDiskTogetherWhenItEnds) {
    Prefs().SetFloat("Money", 12.34f);
    Prefs().Flush();
    Prefs().SetInt("License", 1);
    Prefs().SetString("Name'); --", std::string("a\0\xff", 3));
    EXPECT_TRUE(OnDisk().empty());
    scene.Frames();
    EXPECT_EQ(OnDisk(), Prefs().All());

    Prefs().DeleteAll();
    Prefs().Commit();
    EXPECT_TRUE(OnDisk().empty());
}

TEST_F(Saving, FramesGoOnWhileTheDiskIsBusyAndAQuitWritesEverythingFirst) {
    SlowDisk disk;
    Prefs().Open(folder);
    Prefs().SetString("World", WorldRecord(rng));
    // Folded, the log starts again at the next commit, which flushes its new beginning.
    Prefs().Commit();
    disk.Hold();
    for (int second = 0; second < 20; ++second) {
        Prefs().SetInt("Seconds", second);
        Prefs().SetString("World", WorldRecord(rng));
        // Every other frame folds the log, as a day ends.
        if (second % 2 == 0) Prefs().FlushAndFold();
        if (second % 2 == 1) Prefs().Flush();
        scene.Frames();
        if (second == 0) disk.AwaitFlushes(1);
    }
    // A frame that had waited for the disk would have tired of it.
    EXPECT_TRUE(disk.Held());
    disk.LetGo();
    EXPECT_TRUE(Prefs().Commit());
    EXPECT_EQ(AsLeft(), Prefs().All());
}

TEST_F(Saving, TheDatabaseTakesItsMemoryFromTheRecycler) {
    void* block = sqlite3_malloc(100);
    EXPECT_EQ(Recycler::SizeOf(block), 100u);
    sqlite3_free(block);
}

TEST_F(Saving, AFailedWriteKeepsTheOldValueIsToldOnceAndIsTriedAgain) {
    int complaints = 0;
    Prefs().writeFailed.Subscribe(scene.Root(), [&] { ++complaints; });
    Prefs().SetInt("Money", 1);
    Prefs().Commit();
    {
        const FullDisk full;
        Prefs().SetInt("Money", 2);
        Prefs().Flush();
        scene.Frames();
        // The commit fails on its own thread, and the next frame is told of it.
        Prefs().Settle();
        scene.Wait(10);
    }
    EXPECT_EQ(complaints, 1);
    EXPECT_EQ(OnDisk(), (PreferenceMap{{"Money", 1}}));
    scene.Wait(3);
    EXPECT_EQ(OnDisk(), (PreferenceMap{{"Money", 2}}));
}

TEST_F(Saving, TheLogStaysShortAndACommitFoldsItIn) {
    Play(200);
    Prefs().Commit();
    EXPECT_EQ(SizeOf(folder / "preferences.db-wal"), 0u);
    const TemporaryFolder copy;
    fs::copy_file(folder / "preferences.db", copy.Path() / "preferences.db");
    Preferences found;
    found.Open(copy.Path());
    EXPECT_EQ(found.All(), Prefs().All());
}

TEST_F(Saving, ADamagedLogCostsOnlyItsLastMomentsAndSaysSo) {
    int told = 0;
    // A commit that folds the log in, and one that leaves it for the next.
    for (const int ending : {99, 100}) {
        Play(ending - played);
        Prefs().Settle();
        const uintmax_t logSize = SizeOf(folder / "preferences.db-wal");
        for (const double where : {0.0, 0.1, 0.3, 0.5, 0.7, 0.9}) {
            // As a kill leaves it.
            const TemporaryFolder copy;
            fs::copy(folder, copy.Path());
            if (logSize > 0) {
                std::fstream log(copy.Path() / "preferences.db-wal", std::ios::in | std::ios::out | std::ios::binary);
                log.seekp(std::streamoff(where * double(logSize)));
                for (int i = 0; i < 64; ++i) log.put(char(rng.Next()));
            }
            Preferences found;
            const SaveFound state = found.Open(copy.Path());
            const int seconds = found.GetInt("Seconds");
            EXPECT_GE(seconds, played - 3) << played << " " << where;
            EXPECT_EQ(state == SaveFound::LostItsEnd, seconds < played - 1) << played << " " << where;
            if (state != SaveFound::LostItsEnd) continue;
            ++told;
            EXPECT_TRUE(fs::exists(copy.Path() / "preferences.db.unreadable-wal")) << where;
        }
    }
    EXPECT_GT(told, 0);
}

TEST_F(Saving, ADamagedLogIsToldOnceAndACopyOfItKeptWholeOrNotAtAll) {
    Prefs().SetString("Shop", std::string(100'000, 's'));
    Prefs().Commit();
    Play(100);
    Prefs().Settle();
    const auto asides = [](const fs::path& folder) {
        return std::ranges::count_if(fs::directory_iterator(folder), [](const fs::directory_entry& entry) {
            return entry.path().string().find(".unreadable") != std::string::npos;
        });
    };
    for (const bool full : {true, false}) {
        const TemporaryFolder killed;
        fs::copy(folder, killed.Path());
        {
            std::fstream log(killed.Path() / "preferences.db-wal", std::ios::in | std::ios::out | std::ios::binary);
            log.seekp(std::streamoff(SizeOf(folder / "preferences.db-wal") / 2));
            log << std::string(64, 'x');
        }
        // Room for the database's index in memory, and none for a copy of it.
        std::optional<FullDisk> disk;
        if (full) disk.emplace(32 << 10);
        Preferences found;
        EXPECT_EQ(found.Open(killed.Path()), SaveFound::LostItsEnd) << full;
        disk.reset();
        EXPECT_EQ(asides(killed.Path()), full ? 0 : 2) << full;
        if (full) continue;

        // And killed again before anything more was saved.
        const TemporaryFolder again;
        fs::copy(killed.Path(), again.Path());
        Preferences next;
        EXPECT_EQ(next.Open(again.Path()), SaveFound::Whole) << full;
        EXPECT_EQ(next.GetInt("Seconds"), found.GetInt("Seconds")) << full;
        EXPECT_EQ(asides(again.Path()), asides(killed.Path())) << full;
    }
}

TEST_F(Saving, OnlyAFullDiskIsMadeRoomOnBeforeTheCommitFails) {
    int calls = 0;
    Prefs().roomNeeded.Subscribe(scene.Root(), [&] { ++calls; });
    Prefs().SetInt("Money", 1);
    {
        const FullDisk full;
        EXPECT_FALSE(Prefs().Commit());
    }
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Prefs().Commit());

    // The journals that would say what went wrong are kept.
    SlowDisk disk;
    Prefs().Open(folder);
    disk.Break();
    Prefs().SetInt("Money", 2);
    EXPECT_FALSE(Prefs().Commit());
    EXPECT_EQ(calls, 1);
    disk.Break(false);
}

TEST_F(Saving, WhatIsKeptAsideIsKeptWholeOrNotAtAll) {
    {
        const FullDisk full;
        Prefs().KeepAside("World", std::string(100'000, 'x'));
    }
    EXPECT_FALSE(fs::exists(folder / "World.unreadable"));
    for (const char* aside : {"World.unreadable", "World.unreadable-2"}) {
        Prefs().KeepAside("World", aside);
        EXPECT_EQ(ReadRequiredFile(folder / aside), aside);
    }
}

TEST_F(Saving, ASecondCopyOnTheSameFolderIsRefusedWhateverIsDoneToIt) {
    EXPECT_THROW(Preferences().Open(folder), StartupError);
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
    EXPECT_THROW(Preferences().Open(folder), StartupError);
}

TEST(FolderLock, WhereAFolderCannotBeLockedAFileInItIsAndWhereNothingCanBeTheGameGoesOn) {
    // As on a network disk, which locks only files open for writing.
    const FolderLock::Locker filesOnly = [](int descriptor, int operation) {
        struct stat file {};
        fstat(descriptor, &file);
        if (!S_ISDIR(file.st_mode)) return flock(descriptor, operation);
        errno = EBADF;
        return -1;
    };
    const FolderLock::Locker nothing = [](int, int) {
        errno = ENOLCK;
        return -1;
    };
    const TemporaryFolder folder;
    {
        const FolderLock first(folder.Path(), filesOnly);
        EXPECT_THROW(FolderLock(folder.Path(), filesOnly), StartupError);
    }
    const FolderLock first(folder.Path(), nothing);
    EXPECT_NO_THROW(FolderLock(folder.Path(), nothing));
    EXPECT_TRUE(Log::Recent().back().text.find("cannot be locked") != std::string::npos);
}

TEST_F(Saving, ADamagedReadingThatPassesIsNoReasonToSetTheSaveAside) {
    Prefs().SetInt("Money", 5);
    Prefs().Commit();
    const TemporaryFolder other;
    const fs::path file = other.Path() / "preferences.db";
    fs::copy_file(folder / "preferences.db", other.Path() / "sound");
    std::ofstream(file) << std::string(5000, 'x');
    std::thread mending([&] {
        // A copy taken seconds after a kill was found sound.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        fs::rename(other.Path() / "sound", file);
    });
    Preferences found;
    const SaveFound state = found.Open(other.Path());
    mending.join();
    EXPECT_EQ(state, SaveFound::Whole);
    EXPECT_EQ(found.GetInt("Money"), 5);
    EXPECT_FALSE(fs::exists(file.string() + ".unreadable"));
}

TEST_F(Saving, AnUnreadableDatabaseIsMovedAsideWhole) {
    const TemporaryFolder other;
    for (const char* aside : {"preferences.db.unreadable", "preferences.db.unreadable-2"}) {
        const std::string garbage = std::string(5000, 'x') + aside;
        std::ofstream(other.Path() / "preferences.db") << garbage;
        Preferences fresh;
        fresh.Open(other.Path());
        fresh.SetInt("Money", 1);
        EXPECT_TRUE(fresh.Commit());
        EXPECT_EQ(ReadRequiredFile(other.Path() / aside), garbage);
    }
}

}  // namespace
}  // namespace sl
