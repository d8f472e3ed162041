#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

class Monkey : public testing::TestWithParam<const char*> {};

TEST_P(Monkey, BreaksNothingAndLeavesASaveThatLoads) {
    WholeGame game(WholeGame::AsNewPlayer{});
    game.Do(GetParam());
    game.Do("monkey 60\nrelaunch\nbot start\ncheck");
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

TEST(DamagedSave, OneThatIsCutShortIsKeptAsItWasAndThePlayerIsTold) {
    WholeGame game;
    const auto file = game.DataDir() / "preferences.db";
    for (const int missing : {1, 4096}) {
        game.Do("wait 0.2");
        game.Quit();
        resize_file(file, file_size(file) - missing);
        const std::string remains = ReadRequiredFile(file);
        EXPECT_THAT(game.Do("relaunch\nwait 0.2\nstate")["lastNativeToast"].String(), testing::HasSubstr("damaged"));
        EXPECT_TRUE(ReadRequiredFile(file.string() + (missing == 1 ? ".unreadable" : ".unreadable-2")) == remains);
    }
}

}  // namespace
}  // namespace sl
