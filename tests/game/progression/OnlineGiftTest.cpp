/*
 * Runs the online gift in a whole game and checks when its timer counts, what the button shows and
 * what the milestones pay. Scripts pass the time, cut the connection and tap the panel, while
 * SetOnlineTimer saves the long wait for a milestone. Payouts are compared with the database's
 * values from before the claim.
 */
#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "game/core/SceneReferences.h"
#include "game/core/SettingManager.h"
#include "game/core/StoreDatabase.h"
#include "game/progression/OnlineGift.h"
#include "game/world/ItemBox.h"
#include "playtest/Fingers.h"
#include "support/ConfigFile.h"
#include "support/LoopbackServer.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

// Read from Refs() at each call, so it also finds the gift of the new run after a relaunch.
OnlineGift& Gift() {
    return *Refs().onlineGift;
}

std::string ButtonText() {
    return Gift().countDownTimer->GetText();
}

TEST(OnlineGift, CountsOnlyWhileItsServerAnswers) {
    // Held in an optional so that reset() can shut the server down while the game is running.
    std::optional<LoopbackServer> server("");
    const ConfigFile config(Json::Object().Set("connectivityUrl", server->Url()).Dump());
    WholeGame game(config.AsOptions());
    game.Do("wait 10.5");
    // 10.5 seconds off five minutes leaves 289.5, which is shown as 4:49 without the fraction.
    EXPECT_EQ(ButtonText(), "00:04:49");

    server.reset();
    // The first seven seconds let the game notice that the server is gone. The next seven must not
    // add anything, so the two times are compared exactly.
    game.Do("wait 7");
    const float counted = Gift().OnlineTime();
    game.Do("wait 7");
    EXPECT_EQ(Gift().OnlineTime(), counted);
    EXPECT_EQ(ButtonText(), "Offline!");
    EXPECT_EQ(Gift().giftCount->GetText(), "!");
}

TEST(OnlineGift, OneFailedCheckIsTriedAgainBeforeItCounts) {
    WholeGame game;
    // The connection drops for one second only. All 4.5 + 1 + 3 seconds are expected in the total,
    // so the short gap is not taken off.
    game.Do("wait 4.5\ndevice online 0\nwait 1\ndevice online 1\nwait 3");
    EXPECT_NEAR(Gift().OnlineTime(), 8.5f, 0.1f);
}

TEST(OnlineGift, TheTenMinuteSkipIsForTestersWithTheCheatsUnlocked) {
    WholeGame game;
    game.Do("bot start\ntap Gift\nwait 0.5");
    EXPECT_NE(game.ErrorOf("tap SkipTenMinutes"), "");
    game.Do("tap GiftPanel/Window/Header/Close\nwait 1");
    // The panel is closed, the cheat button is switched on, and the panel is opened again before
    // the skip is expected to be there.
    Refs().settingManager->cheatBtn->SetActive(true);
    const float counted = Gift().OnlineTime();
    game.Do("tap Gift\nwait 0.5\ntap SkipTenMinutes");
    // Time goes on counting during the script, so the total may be more than 600 seconds ahead but
    // not less.
    EXPECT_GE(Gift().OnlineTime(), counted + 600);
}

TEST(OnlineGift, PaysEachMilestoneOnceADay) {
    WholeGame game;
    game.Do("bot start\ntap Gift\nwait 0.5\ntap OnlineGift1");
    EXPECT_EQ(game.State()["toast"].String(), "Please come back later");
    EXPECT_FALSE(ReachControl("SkipTenMinutes"));

    const OnlineGiftMileStone& first = *Gift().giftMilestones.front();
    const float cash = Refs().storeDatabase->cash + float(first.cash);
    // The timer is set to the exact time of the milestone, which must be enough to claim it.
    Gift().SetOnlineTimer(first.GetTime());
    game.Do("tap OnlineGift1\nwait 0.5\ntap Claim\nwait 0.5\nrelaunch\nbot start\ntap Gift\nwait 0.5\ntap OnlineGift1");
    EXPECT_EQ(game.State()["toast"].String(), "Already claimed");
    EXPECT_EQ(Refs().storeDatabase->cash, cash);
    // The milestone is looked up again, because first belongs to the run before the relaunch.
    EXPECT_GT(Gift().OnlineTime(), Gift().giftMilestones.front()->GetTime());

    // On a new date both the counted time and the claims must start afresh.
    game.Do("device date 2030-01-02\nrelaunch\nwait 0.5");
    EXPECT_LT(Gift().OnlineTime(), 1);
    EXPECT_FALSE(Gift().giftMilestones.front()->Claimed());
}

TEST(OnlineGift, ADoubledClaimNeedsTheWholeAdAndItsCartonsComeToRest) {
    WholeGame game;
    game.Do("bot start");
    const OnlineGiftMileStone& last = *Gift().giftMilestones.back();
    const StoreDatabase& database = *Refs().storeDatabase;
    const float cash = database.cash;
    const int energy = database.energy;
    // Cartons from the claim are added behind those already there, so everything from this index
    // on is new.
    const size_t before = database.spawnedPickables.size();
    Gift().SetOnlineTimer(last.GetTime());

    // The ad is closed after one second, which must pay nothing. Only the second try below, left
    // to run for eight seconds, pays double.
    game.Do("tap Gift\nwait 0.5\ntap " + last.name + "\nwait 0.5\ntap ClaimDouble\nwait 1\ntap Corner/Close\nwait 0.5");
    EXPECT_EQ(ButtonText(), "Complete!");
    EXPECT_EQ(database.cash, cash);
    game.Do("tap ClaimDouble\nwait 8");
    EXPECT_EQ(database.cash, cash + 2 * last.cash);
    EXPECT_EQ(database.energy, energy + 2 * last.energy);
    ASSERT_EQ(database.spawnedPickables.size() - before, 2 * last.items.size());
    for (size_t i = before; i < database.spawnedPickables.size(); ++i) {
        const Transform& carton = *database.spawnedPickables[i]->transform;
        // Each carton must end up within 1.2 of the world's origin and nearly upright: an up axis
        // with y above 0.99 leans by about 8 degrees at most.
        EXPECT_LT(glm::length(carton.Position()), 1.2f);
        EXPECT_GT(carton.Up().y, 0.99f);
    }
}

}  // namespace
}  // namespace sl
