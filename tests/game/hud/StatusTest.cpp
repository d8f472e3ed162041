/*
 * Changes the store's data and then reads the texts that the HUD shows for it: the cash and energy
 * counters, the cleanliness bar and the toast. The counters take time to reach a new value, so
 * those checks depend on how long the game has run since the change. For the cleanliness bar the
 * day, the points and the list of burning things decide together, and a fire comes first.
 */
#include "engine/ui/Text.h"
#include "game/core/DaynightManager.h"
#include "game/core/LocalizationStringManager.h"
#include "game/hud/InfoBar.h"
#include "game/hud/Modal.h"
#include "game/hud/StoreCleanBar.h"
#include "game/services/RemoteConfigControl.h"
#include "support/Shopkeeper.h"

namespace sl {
namespace {

TEST(StatusBars, AChangeDuringACountJumpsAheadAndCountsOn) {
    Shopkeeper game;
    const InfoBar& bar = *Refs().uiManager->infoBar;
    // Cash starts at 40 here, so this counts down to 30. After 0.2 seconds the readout must still
    // be on its way, above 30.
    Refs().storeDatabase->AddCash(-10, "Test");
    game.Wait(0.2f);
    EXPECT_EQ(bar.addBarCashValue->GetText(), "- $10.00");
    EXPECT_GT(std::stof(bar.cash->GetText()), 30);

    Refs().storeDatabase->AddCash(5, "Test");
    Refs().storeDatabase->AddEnergy(401, "Test");
    // No time passes after the second change, so AddCash itself must jump the readout to 30.00,
    // the end of the first count, before it counts on to 35.00.
    EXPECT_EQ(bar.cash->GetText(), "30.00");
    EXPECT_EQ(bar.addBarCashValue->GetText(), "+ $5.00");
    EXPECT_EQ(bar.addBarCashValue->GetColor(), kGreen);
    game.Wait(2);
    EXPECT_EQ(bar.cash->GetText(), "35.00");
    // Energy goes from 100 to 501 and, like the cash, must be there within the two seconds, with
    // both change labels gone.
    EXPECT_EQ(bar.energy->GetText(), "501");
    EXPECT_FALSE(bar.addBarCash->ActiveSelf() || bar.addBarEnergy->ActiveSelf());
}

TEST(StatusBars, CleanlinessShowsFromTheDayOfLitterAndAFireOverridesIt) {
    Shopkeeper game;
    const StoreCleanBar& clean = *Refs().uiManager->storeCleanBar;
    StoreProperties& store = *Refs().storeProperties;
    // 50 points would read as dirty later on, but on this early day the bar must stay hidden, so
    // this check has to come before SetDays.
    store.storeCleanPoint.SetValue(50);
    EXPECT_FALSE(clean.bar->ActiveSelf());

    Refs().daynightManager->SetDays(10);
    // 80, 60 and 30 are the lowest points that still earn their state, and 29.9 falls just under
    // the last of them.
    const std::pair<float, LocalizedString> cases[] = {{80, Strings().cleanState},
                                                       {60, Strings().fairlyDirtyState},
                                                       {30, Strings().dirtyState},
                                                       {29.9f, Strings().veryDirtyState}};
    for (const auto& [points, state] : cases) {
        store.storeCleanPoint.SetValue(points);
        EXPECT_EQ(clean.status->GetText(), state.Get()) << points;
    }
    EXPECT_TRUE(clean.bar->ActiveSelf());

    store.burning.push_back(Shopkeeper::The<Pickable>("TrashBin"));
    // The list is changed directly, so a frame has to run before the bar takes notice of the fire.
    game.Frames();
    // 90 points alone would read as clean, so this shows that a change of points does not push the
    // fire's text away.
    store.storeCleanPoint.SetValue(90);
    EXPECT_EQ(clean.status->GetText(), Strings().onFireState.Get());
    store.burning.clear();
    game.Frames();
    // No points are set after the fire, so the bar must go back to the 90 it was given meanwhile.
    EXPECT_EQ(clean.status->GetText(), Strings().cleanState.Get());
}

TEST(StatusBars, AFireKeepsTheBarUpBeforeTheDayOfLitter) {
    Shopkeeper game;
    const StoreCleanBar& clean = *Refs().uiManager->storeCleanBar;
    StoreProperties& store = *Refs().storeProperties;
    // The day is left as it was, so the fire alone is what brings the bar up.
    store.burning.push_back(Shopkeeper::The<Pickable>("TrashBin"));
    game.Frames();
    ASSERT_TRUE(clean.bar->ActiveSelf());
    // Soot and a fresh tuning both make the bar look at the day again.
    store.storeCleanPoint.SetValue(70);
    Tuning().OnFetchDone.Raise();
    // No frame has run since the two changes, so a handler that hid the bar, even for a moment,
    // would be caught here.
    EXPECT_TRUE(clean.bar->ActiveSelf());
    EXPECT_EQ(clean.status->GetText(), Strings().onFireState.Get());
}

TEST(Toast, OneThatArrivesDuringThePopOutGetsItsFullTimeEvenWhilePaused) {
    Shopkeeper game;
    TakeScreen(Refs(), kPausingFullScreen);
    ShowInfo(Strings().itemAdded);
    // The second toast comes at 2.2 seconds, while the first is leaving. It must still be up at
    // 4.1 and gone by 4.7, which gives it between 1.9 and 2.5 seconds of its own.
    game.Wait(2.2f);
    ShowWarning(Strings().cartEmpty);
    game.Wait(1.9f);
    EXPECT_EQ(game.Toast(), Strings().cartEmpty.Get());
    game.Wait(0.6f);
    EXPECT_EQ(game.Toast(), "");
}

}  // namespace
}  // namespace sl
