/*
 * Checks the script runner itself: the same input gives the same state, walking works at long
 * frames, a failing command gives its reason, and a relaunch starts afresh with the preferences it
 * is handed. Scripts go in through Do(), where commands are parted by line breaks, while ErrorOf()
 * returns the message of one that is expected to fail, or an empty string.
 */
#include <gmock/gmock.h>

#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

using testing::HasSubstr;

TEST(Playtest, TheSameSeedAndScriptGiveTheSameHash) {
    const auto play = [](uint64_t seed, const char* key) {
        WholeGame game({.seed = seed});
        return game.Do(std::string("bot start\nkey ") + key + " 0.5\nad rewarded\nwait 7\nstate")["hash"].String();
    };
    // Played again unchanged the hash must repeat. Then the seed and the key are changed one at a
    // time, so that each is shown to count by itself.
    const std::string hash = play(1, "W");
    EXPECT_EQ(play(1, "W"), hash);
    EXPECT_NE(play(2, "W"), hash);
    EXPECT_NE(play(1, "D"), hash);
}

// On long frames a step overshoots a corner of the way, and the walk must still turn it rather than pace about it.
TEST(Playtest, WalkTurnsTheCornersOfItsWayAtAnyPace) {
    for (const char* pace : {"pace 4", "pace 5 0.1", "pace 60"}) {
        WholeGame game(WholeGame::AsNewPlayer{});
        game.Do(std::string("bot start\n") + pace + "\nwalk 0 6.5");
        EXPECT_EQ(game.ErrorOf("walk -6.2 0.6"), "") << pace;
    }
}

TEST(Playtest, ABadCommandFailsWithItsReasonAndTheGameGoesOn) {
    const struct {
        const char *command, *reason;
    } cases[] = {
        {"dance", "no command 'dance'"},      {"wait", "missing"},
        {"wait 1s", "not a number"},          {"wait 0 0", "too many"},
        {"tap Nothing", "is visible"},        {"key Z", "no key"},
        {"device date 2030-02-30", "a date"}, {"ads sometimes", "ready, none, fail"},
    };
    WholeGame game;
    // All the bad commands go to one game, so each also shows that the one before did not bring it
    // down.
    for (const auto& c : cases) EXPECT_THAT(game.ErrorOf(c.command), HasSubstr(c.reason));
    EXPECT_FALSE(game.Answer("  # a comment"));

    game.Do("bot start # and another\ncheat cash 5\ncheck");
    // Moves the cash without a booking, right after a `check` that passed.
    Refs().storeDatabase->cash += 1;
    EXPECT_THAT(game.ErrorOf("check"), HasSubstr("booked"));

    // Thrown from a listener deep inside the game, the exception still has to come out as the
    // command's error.
    Refs().storeDatabase->cashUpdate.Subscribe(Refs(), [] { throw std::runtime_error("a slip"); });
    EXPECT_THAT(game.ErrorOf("cheat cash 1"), HasSubstr("a slip"));
}

TEST(Playtest, RelaunchWritesTypedPreferencesAndLeavesNothingOfTheLastLaunch) {
    WholeGame game;
    // Counted before the relaunch: an equal number afterwards means that the old scene's objects
    // have gone.
    const size_t objects = Object::LiveCount();
    game.Do("relaunch");
    EXPECT_EQ(Object::LiveCount(), objects);

    // The value's form decides its type: -3 is whole, 2.5 is real, and 1.2.3 is no number and
    // stays text. "Section 20" shows that a name may contain a space.
    game.Do("wait 0.2\nrelaunch whole=-3 real=2.5 text=1.2.3 Section 20=1");
    EXPECT_EQ(Prefs().All().at("whole"), PreferenceValue(-3));
    EXPECT_EQ(Prefs().All().at("real"), PreferenceValue(2.5f));
    EXPECT_EQ(game.Do("pref text")["value"].String(), "1.2.3");
    EXPECT_EQ(game.Do("pref Section 20")["value"].Int(), 1);
    EXPECT_TRUE(game.Do("pref absent")["value"].IsNull());
}

}  // namespace
}  // namespace sl
