#include <csignal>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/core/Resources.h"
#include "engine/storage/Preferences.h"
#include "playtest/TemporaryFolder.h"
#include "support/TestScene.h"

namespace sl {
namespace {

namespace fs = std::filesystem;

/// No file can grow while this lives.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before;
};

class Saving : public testing::Test {
protected:
    Saving() { Prefs().Open(folder); }

    /// What a start would find if the process died now.
    PreferenceMap OnDisk() const {
        const TemporaryFolder copy;
        fs::copy(folder, copy.Path());
        Preferences found;
        found.Open(copy.Path());
        return found.All();
    }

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

TEST_F(Saving, AFailedWriteKeepsTheOldValueIsToldOnceAndIsTriedAgain) {
    int complaints = 0;
    Prefs().writeFailed.Subscribe(scene.Root(), [&] { ++complaints; });
    Prefs().SetInt("Money", 1);
    Prefs().Commit();
    {
        const FullDisk full;
        Prefs().SetInt("Money", 2);
        Prefs().Flush();
        scene.Wait(10);
    }
    EXPECT_EQ(complaints, 1);
    EXPECT_EQ(OnDisk(), (PreferenceMap{{"Money", 1}}));
    scene.Wait(3);
    EXPECT_EQ(OnDisk(), (PreferenceMap{{"Money", 2}}));
}

TEST_F(Saving, ASecondCopyOnTheSameFolderIsRefused) {
    EXPECT_THROW(Preferences().Open(folder), StartupError);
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
