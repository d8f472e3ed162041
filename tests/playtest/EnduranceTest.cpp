/*
 * Wears the game down with random play, kills, full disks and damaged files, then asks what a
 * player would find on the next launch. The pattern is to play, note the state, harm or copy the
 * files, start again, and compare the new state or the toast with what was noted. Writes run
 * behind the game, so the tests that read the files while it runs settle them first. Tests on a
 * small disk are skipped where none can be mounted.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "engine/core/Rng.h"
#include "engine/storage/Preferences.h"
#include "game/core/SceneReferences.h"
#include "game/world/StoreProperties.h"
#include "platform/builtin/Journal.h"
#include "support/SmallDisk.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

class Monkey : public testing::TestWithParam<const char*> {};

TEST_P(Monkey, BreaksNothingAndLeavesASaveThatLoads) {
    WholeGame game(WholeGame::AsNewPlayer{});
    // The parameter is a script and may hold several commands, such as a stage followed by a pace
    // on the next line.
    game.Do(GetParam());
    game.Do("monkey 60\nrelaunch\nbot start\ncheck");
    // Null means that the preference was never written, so the world's save was not set aside as
    // unreadable.
    EXPECT_TRUE(game.Do("pref WorldSaveDataUnreadable")["value"].IsNull());
}

INSTANTIATE_TEST_SUITE_P(From, Monkey,
                         testing::Values("wait 0.1", "stage stocked", "stage dirty", "stage fire", "stage buyer",
                                         "stage slots", "stage night", "stage full-store 300", "pace 5 0.1",
                                         "stage buyer\npace 24 0.03", "stage stocked\npace 120 0.004"));

TEST(Killing, LosesNoPurchaseAndOnlyMomentsOfTheWorld) {
    WholeGame game;
    game.Do("kills 6");
}

TEST(Killing, OnANearlyFullDiskLosesNoPurchaseEither) {
    const SmallDisk disk(32 << 10);
    if (!disk.Mounted()) GTEST_SKIP() << "making a small disk needs the right to mount one";
    Options options;
    options.dataDir = disk.Path();
    WholeGame game(options);
    game.Do("kills 4 128");
}

TEST(FullDisk, ACommitThatFindsNoRoomTakesItFromTheSpareJournalsAtOnce) {
    const SmallDisk disk(512);
    if (!disk.Mounted()) GTEST_SKIP() << "making a small disk needs the right to mount one";
    // 200,001 bytes with the line's end, laid down before the game starts. A size below 200,000
    // afterwards therefore shows that the journal itself gave up the room.
    std::ofstream(disk.Path() / "analytics.jsonl") << std::string(200'000, 'x') << '\n';
    Options options;
    options.dataDir = disk.Path();
    WholeGame game(options);
    game.Do("wait 1");
    disk.Fill();
    // The commit fails on its own thread, and the next frame makes room and writes it again.
    const Json played = game.Do("cheat cash 5\nwait 0.1\nstate");
    Prefs().Settle();
    Journal::Settle();
    EXPECT_EQ(played["lastNativeToast"].String(), "");
    EXPECT_LT(file_size(disk.Path() / "analytics.jsonl"), 200'000u);
    // As a kill would leave it, before any retry.
    const TemporaryFolder copy;
    // Recent commits may still be in the write-ahead log alone, so the database is copied together
    // with it. The log may also be absent, hence the test for existence.
    for (const char* file : {"preferences.db", "preferences.db-wal"}) {
        if (exists(disk.Path() / file)) copy_file(disk.Path() / file, copy.Path() / file);
    }
    // A second Preferences on the copy reads what reached the disk, where Prefs() would answer
    // from the running game.
    Preferences found;
    found.Open(copy.Path());
    EXPECT_EQ(found.GetFloat("Money"), played["cash"].Float());
}

TEST(FullDisk, PlayThatWasShownAsSavedEndsInTheFile) {
    const SmallDisk disk(256);
    if (!disk.Mounted()) GTEST_SKIP() << "making a small disk needs the right to mount one";
    Options options;
    options.dataDir = disk.Path();
    WholeGame game(WholeGame::AsNewPlayer{}, options);
    game.Do("bot start\nwait 1");
    disk.Fill();
    game.Do("bot days 1");
    disk.Free();
    // The second day is played with room again, and has to carry the day from the full disk into
    // the file with it.
    const Json played = game.Do("bot days 1\nstate");
    const Json found = game.Do("relaunch\nwait 1\nstate");
    for (const char* field : {"day", "cash", "exp", "unitsOnDisplay"}) {
        EXPECT_EQ(found[field].Dump(), played[field].Dump()) << field;
    }
}

TEST(DamagedSave, ALogDamagedInItsMiddleCostsMomentsAndThePlayerIsTold) {
    WholeGame game(WholeGame::AsNewPlayer{});
    game.Do("bot start\nbot days 1\nbot start");
    Refs().storeProperties->SetStoreOpen(true);
    Json played = game.Do("hour 14\nmonkey 20\nstate");
    // A log that was folded in a moment ago is empty: play on until it holds what a kill would lose.
    const auto logBytes = [&] {
        Prefs().Settle();
        return file_size(game.DataDir() / "preferences.db-wal");
    };
    // `played` is taken anew on each turn, so that it describes the moment at which the log was
    // found filled. The loop gives up after 150 turns of 0.1, or 15 seconds of play, and the
    // assertion on the log's size then fails.
    for (int moment = 0; moment < 150 && logBytes() == 0; ++moment) played = game.Do("wait 0.1\nstate");
    // As a kill leaves it, with 64 random bytes in the middle of the log.
    const TemporaryFolder killed;
    // Copied while the game still runs. After Quit() the folder would hold an orderly end and not
    // a kill.
    std::filesystem::copy(game.DataDir(), killed.Path());
    const auto log = killed.Path() / "preferences.db-wal";
    ASSERT_GT(file_size(log), 0u);
    {
        // Opened for reading as well as writing, since `out` alone would empty the file. In a log
        // of 8,000 bytes the damage covers bytes 4,000 to 4,063, and the fixed seed makes it the
        // same on each run.
        std::fstream file(log, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(std::streamoff(file_size(log) / 2));
        Rng rng(3);
        for (int i = 0; i < 64; ++i) file.put(char(rng.Next()));
    }
    game.Quit();
    Options options;
    options.dataDir = killed.Path();
    WholeGame found(options);
    const Json state = found.Do("wait 1\nstate");
    EXPECT_EQ(state["day"].Int(), played["day"].Int());
    // Experience may fall behind only if the player is told; a silent loss fails.
    EXPECT_TRUE(state["exp"].Int() == played["exp"].Int() ||
                state["lastNativeToast"].String().find("damaged at its end") != std::string::npos);
}

TEST(DamagedSave, OneThatIsCutShortIsKeptAsItWasAndThePlayerIsTold) {
    WholeGame game;
    const auto file = game.DataDir() / "preferences.db";
    // The second round meets the copy that the first one left, so its own must take the name
    // ending in "-2" and not overwrite the earlier one.
    for (const int missing : {1, 4096}) {
        game.Do("wait 0.2");
        game.Quit();
        resize_file(file, file_size(file) - missing);
        const std::string remains = ReadRequiredFile(file);
        EXPECT_THAT(game.Do("relaunch\nwait 0.2\nstate")["lastNativeToast"].String(), testing::HasSubstr("damaged"));
        // Compared inside EXPECT_TRUE, so that a failure does not print a whole database.
        EXPECT_TRUE(ReadRequiredFile(file.string() + (missing == 1 ? ".unreadable" : ".unreadable-2")) == remains);
    }
}

}  // namespace
}  // namespace sl
