/*
 * Lets the `bot` command keep the shop for whole days and judges the result from three sides: the
 * JSON that a command answers, the analytics journal on disk, and the live scene behind Refs().
 * Each test starts its own WholeGame, so a pace, a stage or a broken scene is set up again where
 * it is needed.
 */
#include <gmock/gmock.h>

#include "engine/physics/Rigidbody.h"
#include "game/core/Layers.h"
#include "game/core/SceneReferences.h"
#include "game/customers/CashierTable.h"
#include "game/world/StoreProperties.h"
#include "game/world/Trash.h"
#include "support/Journals.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(Bot, KeepsShopAtAProfitForFiveDays) {
    WholeGame game(WholeGame::AsNewPlayer{});
    game.Do("bot tutorial");
    // One entry for each day, counted from 0: at(1) is the second day and at(4) the fifth. at()
    // throws if the bot gave up early, where [] would read past the end.
    const std::vector<Json> days = game.Do("bot days 5")["days"].Items();
    EXPECT_GE(days.at(1)["licenses"].Int(), 2);
    EXPECT_GE(days.at(4)["level"].Int(), 5);
    EXPECT_GT(days.at(4)["objective"].Int(), 17) << "past the goals that ask for a service and for furniture";
    EXPECT_GT(days.at(4)["cash"].Float(), 40);
    EXPECT_GT(days.at(4)["checkouts"].Int(), 100);

    const auto journal = game.DataDir() / "analytics.jsonl";
    EXPECT_EQ(JournalParams(journal, "soft_currency_end_day").size(), 5u);
    EXPECT_FALSE(JournalParams(journal, "shipment_order_complete").empty());
    const auto bookings = JournalParams(journal, "soft_currency");
    // AllOf stands inside Contains, so one and the same booking must hold both words. A tax entry
    // and some other "_out" entry would not do.
    EXPECT_THAT(bookings, Contains(testing::AllOf(HasSubstr("\"Tax\""), HasSubstr("_out"))));
    EXPECT_THAT(bookings, testing::Not(Contains(HasSubstr("Rewarded"))));
}

// On a slow, busy or fast machine the lessons and the first day play through as they do at 60 frames a second.
TEST(Bot, PlaysTheTutorialAndADayAtAnyPace) {
    for (const char* pace : {"pace 4 0.05", "pace 8 0.1", "pace 30 0.02", "pace 120"}) {
        WholeGame game(WholeGame::AsNewPlayer{});
        // The pace comes before the tutorial, so that the lessons run under it too and not just
        // the day.
        game.Do(pace);
        game.Do("bot tutorial");
        EXPECT_GT(game.Do("bot days 1")["days"].Items().at(0)["checkouts"].Int(), 5) << pace;
        game.Do("check");
    }
}

TEST(Bot, LeavesLitterThatItCannotPointAtAndClearsTheRest) {
    WholeGame game;
    game.Do("stage dirty");
    // Copies of the Refs, as clearing litter may change the store's own list during the day. A Ref
    // turns false once its object is gone, which is what the last lines ask.
    const std::vector<Ref<Trash>> litter(Refs().storeProperties->trashes.begin(),
                                         Refs().storeProperties->trashes.end());
    RemoveRigidbody(*litter.front()->gameObject);
    litter.front()->gameObject->SetLayer(layer::kNoCollision);
    game.Do("bot days 1");
    EXPECT_TRUE(litter.front());
    EXPECT_FALSE(litter.back());
}

TEST(Bot, StandsALooseCheckoutBackAndSaysWhenTheShopHasNone) {
    // Slow frames stretch a held press by the frame it landed in.
    for (const char* pace : {"pace 60", "pace 4"}) {
        WholeGame game;
        // Carried off and thrown down, as a player may, and loaded that way.
        game.Do("bot start\nwalk -2.2 5.2\naim -3.8 0.6 5.2\nkey F 1.5\ntap throwString\nwait 3\nrelaunch\nbot start");
        // Without this the size of 1 below would prove nothing: the table has to be out of the
        // list before the bot can bring it back.
        ASSERT_TRUE(Refs().storeProperties->cashierTables.empty());
        EXPECT_EQ(game.ErrorOf("serve"), "no checkout table stands in the store");

        game.Do(pace);
        game.Do("bot days 1");
        ASSERT_EQ(Refs().storeProperties->cashierTables.size(), 1u) << pace;

        Destroy(Refs().storeProperties->cashierTables.front()->gameObject);
        game.Frames();
        EXPECT_EQ(game.ErrorOf("bot days 1"), "the shop cannot be kept: it has no checkout table");
    }
}

}  // namespace
}  // namespace sl
