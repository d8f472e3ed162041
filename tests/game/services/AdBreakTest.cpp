/*
 * Checks when ad breaks come in a stocked store, and what they do to the player's input. RestartAt
 * sets a short countdown and starts it with a rewarded ad, then SecondsToAd runs the game until an
 * ad can be closed. Those waits move the game on, so the checks in a test build on each other and
 * their order matters.
 */
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/core/SceneReferences.h"
#include "game/customers/CashierTable.h"
#include "game/hud/UIManager.h"
#include "game/services/RemoteConfigControl.h"
#include "game/world/Player.h"
#include "game/world/StoreProperties.h"
#include "playtest/Fingers.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

class AdBreaks : public testing::Test {
protected:
    AdBreaks() {
        game.Do("stage stocked");
        Refs().gameManager->SetEnabled(false);
    }
    /// The seconds until an ad is on the screen, to the nearest one; -1 when none comes within `seconds`.
    int SecondsToAd(int seconds) {
        // Looks four times a second, the first time before any wait. Adding 2 before dividing
        // rounds to the nearest second: 5 quarters give 1 and 6 give 2.
        for (int quarter = 0; quarter <= seconds * 4; ++quarter, game.Wait(0.25f)) {
            if (ReachControl("Corner/Close")) return (quarter + 2) / 4;
        }
        return -1;
    }
    /// Any full-screen ad starts the countdown again.
    void RestartAt(int cooldown) {
        // The new cooldown has to be set before the ad that restarts the countdown with it.
        Tuning().adBreakCooldown = cooldown;
        Tuning().ads_interval = 0;
        game.Do("ad rewarded\ntap Corner/Close");
    }

    WholeGame game;
};

TEST_F(AdBreaks, TheCountdownRunsOnlyInAStaffedStoreAndWaitsForThePlayerToBeIdle) {
    RestartAt(5);
    EXPECT_EQ(SecondsToAd(10), -1) << "the table has no cashier";

    Refs().storeProperties->RegisterCashier(1000, 0);
    game.Wait(6);
    EXPECT_EQ(game.State()["toast"].String(), "Time for a short ad break");
    // The notice is up at 6 seconds and the ad follows about 2 later, roughly 8 after the cashier
    // came for a cooldown of 5.
    EXPECT_EQ(SecondsToAd(10), 2);
    game.Do("tap Corner/Close");

    Refs().player->interacting.Set(Refs(), true);
    EXPECT_EQ(SecondsToAd(12), -1);
    Refs().player->interacting.Set(Refs(), false);
    // An overdue ad must not come the moment the player is idle but at least 3 seconds later. A
    // result of -1 fails here too.
    EXPECT_GE(SecondsToAd(8), 3);
    game.Do("tap Corner/Close");

    Refs().gameManager->SetNoAds(true);
    // Six seconds was enough for the notice above, so by now it would be showing if ads were still
    // on.
    game.Wait(6);
    EXPECT_NE(game.State()["toast"].Dump(), R"("Time for a short ad break")");
}

TEST_F(AdBreaks, LeavingTheCheckoutPausesForAnAdOnceACustomerHasShopped) {
    CashierTable& table = *Refs().storeProperties->cashierTables.at(0);
    // No customer has shopped yet, so leaving must not bring an ad.
    table.LeaveCheckout();
    EXPECT_EQ(SecondsToAd(2), -1);

    Refs().gameManager->firstCustomerInteracted = true;
    table.LeaveCheckout();
    // Input is taken at once, about a second before the ad shows, so the player cannot act in
    // between.
    EXPECT_TRUE(game.State()["inputDisabled"].Bool());
    EXPECT_EQ(SecondsToAd(2), 1);
    // Nobody taps the ad's close button here; input must come back by itself.
    EXPECT_FALSE(game.Do("wait 4.5\nstate")["inputDisabled"].Bool());
}

}  // namespace
}  // namespace sl
