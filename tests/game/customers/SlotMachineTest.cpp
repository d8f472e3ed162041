/*
 * Plays the real game through scripted commands and then reads the live objects, to check a
 * gambling machine's money, its listing for customers and how the player first gets one. State is
 * read at three levels: the machine's own fields, the store's list of free machines, and the saved
 * records. Restarting mid-test shows that what was seen in memory also comes back from the save.
 */
#include "engine/storage/Preferences.h"
#include "game/core/GameManager.h"
#include "game/core/LocalizationStringManager.h"
#include "game/customers/NPC.h"
#include "game/customers/SlotMachineCustomer.h"
#include "support/Shopkeeper.h"

namespace sl {
namespace {

size_t FreeMachines() {
    return Refs().storeProperties->GetInteractableMachines().size();
}

TEST(SlotMachine, MovesMoneyOnlyWhenThereIsSomeAndSavesBothSidesTogether) {
    Shopkeeper game;
    StoreDatabase& database = *Refs().storeDatabase;
    database.AddCash(100 - database.cash, "Cheat");
    game.Do("give SlotMachine 0 9\naim SlotMachine");
    auto& machine = game.The<SlotMachineCustomer>("SlotMachine");

    // The rows run in order on one machine, each starting from the box the last one left. With 100
    // in cash, 100.01 is refused. At a price of 1, a box of 11.99 is too little and 12 is enough;
    // 10 fails at that price but will do at 0.5.
    const struct {
        const char* button;
        const char* typed;
        float box;
        bool usable;
    } steps[] = {
        {"setPriceString", "1", 0, false},   {"deposit", "100.01", 0, false}, {"deposit", "11.99", 11.99f, false},
        {"deposit", "0.01", 12, true},       {"withdraw", "12.01", 12, true}, {"withdraw", "2", 10, false},
        {"setPriceString", "0.5", 10, true},
    };
    for (const auto& step : steps) {
        game.Wait(0.6f);
        game.Press(step.button);
        game.Enter(step.typed);
        EXPECT_EQ(machine.depositedMoney, step.box) << step.button << " " << step.typed;
        EXPECT_NEAR(database.cash, 100 - step.box, 0.001f);
        EXPECT_EQ(machine.canUse, step.usable) << step.button << " " << step.typed;
        if (step.box > 0) {
            const std::string saved = Prefs().GetString("WorldSaveDataPlayerPrefs");
            EXPECT_NE(saved.find(fmt::format("\"depositedMoney\":{}", step.box)), std::string::npos) << saved;
        }
    }

    // Backing out of the keypad must give the controls back to the player.
    game.Do("wait 0.6\ntap deposit\nwait 0.6\nkey Escape\nwait 0.1");
    EXPECT_FALSE(game.State()["inputDisabled"].Bool() || Refs().player->interacting);

    game.Restart();
    const auto& restored = game.The<SlotMachineCustomer>("SlotMachine");
    EXPECT_TRUE(restored.canUse && restored.cost == 0.5f && restored.depositedMoney == 10);
    EXPECT_EQ(FreeMachines(), 1u);
}

TEST(SlotMachine, IsPlayedByCustomersAndListedOnlyWhileItStandsFree) {
    Shopkeeper game;
    game.Do("stage slots");
    auto& machine = game.The<SlotMachineCustomer>("SlotMachine");
    // A certain win makes the payout below predictable.
    machine.winChance = 1;
    const float before = machine.depositedMoney;
    // The bet goes into the box as the customer takes the machine, so it can be measured only once
    // the list is empty.
    ASSERT_TRUE(game.WaitUntil([] { return FreeMachines() == 0; }, 40));
    const float bet = machine.depositedMoney - before;
    EXPECT_GE(bet, machine.cost);
    game.Wait(3.2f);
    // With 50 in the box and a bet of 2, the box holds 52, and a payout of 4 or more leaves at
    // most 48, which is 50 less the bet. The 0.02 allows for rounding.
    EXPECT_LE(machine.depositedMoney, before - bet + 0.02f) << "a win pays at least twice the bet";

    // The customer lets go of a machine that is by then in the player's hands.
    Refs().player->PickUp(machine);
    game.Wait(1);
    EXPECT_EQ(FreeMachines(), 0u);
    game.Do("aim 1.5 0 8.5\nwait 0.5");
    game.Press("placeString");
    // Exactly one entry is expected, even if the customer had already let go.
    machine.StopUsing();
    EXPECT_EQ(FreeMachines(), 1u);
    game.Do("check");
}

TEST(GlassBox, GivesItsMachineOnceForAWatchedAdFromLevelFive) {
    Shopkeeper game;
    const auto savedMachines = [&] {
        const auto records = game.Do("world")["record"]["pickableList"].Items();
        return std::ranges::count_if(records,
                                     [](const Json& entry) { return entry["kind"].String() == "SlotMachineData"; });
    };
    // Nothing is checked after the try at level 4, since a gift there would already have removed
    // the case looked for below.
    game.Do("walk GlassCase\naim GlassCase\ncheat level 4\nkey F 0.3\nwait 7");
    game.Do("cheat level 5\nkey F 0.3\nwait 1\ntap Corner/Close\nwait 1");
    ASSERT_TRUE(FindInWorld("GlassCase"));
    EXPECT_EQ(savedMachines(), 0);

    game.Do("key F 0.3\nwait 7");
    EXPECT_FALSE(FindInWorld("GlassCase"));
    game.Restart();
    EXPECT_FALSE(FindInWorld("GlassCase"));
    EXPECT_EQ(savedMachines(), 1);
    game.Do("check");
}

}  // namespace
}  // namespace sl
