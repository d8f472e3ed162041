/*
 * Tests the laws that `check` enforces: units neither appear nor vanish, cash matches its
 * bookings, bodies do not pass through solids, and a relaunch restores what was there. Most cases
 * reach past the game's rules and change the scene's lists and fields directly, let some frames
 * run so that the ledger can take stock, and then look for a phrase in the error. Others make sure
 * that honest play raises no alarm. The order matters: `check` passes before the harm is done, so
 * the error belongs to the harm.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "game/computer/DaySumaryPanel.h"
#include "game/core/ProductSO.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/customers/CashierTable.h"
#include "game/customers/NPC.h"
#include "game/hud/UIManager.h"
#include "game/world/CameraController.h"
#include "game/world/Container.h"
#include "game/world/Item.h"
#include "game/world/ItemArea.h"
#include "game/world/ItemBox.h"
#include "game/world/Player.h"
#include "game/world/StoreProperties.h"
#include "playtest/Ledger.h"
#include "playtest/Steering.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

using testing::HasSubstr;

ItemArea& StockedFace() {
    for (const Ref<Container>& shelf : Refs().storeProperties->containersList) {
        for (const Ref<ItemArea>& face : shelf->itemAreas) {
            // At least two units, so that a case can take one away and still leave the face
            // stocked.
            if (face->itemList.size() > 1) return *face;
        }
    }
    throw std::runtime_error("no face is stocked");
}

void EmptyFace(ItemArea& face) {
    // Walks a copy, because RemoveItem changes the list that is being emptied. The unit leaves the
    // list before it is destroyed, so the face is not left with a dead entry.
    for (const Ref<Item>& unit : std::vector(face.itemList)) {
        face.RemoveItem(*unit);
        Destroy(unit->gameObject);
    }
}

/// The first unit that a customer takes.
Item& PickedUnit(WholeGame& game) {
    // Looks every 10 frames and gives up after 600 looks, or 6,000 frames, so that a shop without
    // buyers fails and does not hang.
    for (int tries = 0; tries < 600; ++tries) {
        Ref<Item> picked;
        Scene::Current().Root().ForEach<NPC>([&](const NPC& npc) {
            // Once one is found the remaining customers are passed over, so the first in scene
            // order counts.
            if (!picked && !npc.collectedItems.empty()) picked = npc.collectedItems.front();
        });
        if (picked) return *picked;
        game.Frames(10);
    }
    throw std::runtime_error("no customer took anything");
}

ItemBox& NewCarton(WholeGame& game) {
    game.Do("give Cereal");
    // The newest pickable is last in the list, so this must follow `give` directly, before
    // anything else is spawned.
    return *Refs().storeDatabase->spawnedPickables.back().As<ItemBox>();
}

/// Each breaks the books behind the game's back, as a fault in a rule would, and `check` has to say how.
TEST(Laws, CheckFindsUnitsAndCashThatDoNotAddUp) {
    const struct {
        const char* fault;
        // A plain function pointer, so the lambdas below can capture nothing and get at the scene
        // through `game` and Refs().
        void (*breakIt)(WholeGame& game);
        const char* found;
    } cases[] = {
        {"a unit in two places",
         [](WholeGame& game) { NewCarton(game).itemList.push_back(StockedFace().itemList.back()); }, "both in"},
        {"a unit dropped from its face's list", [](WholeGame&) { StockedFace().itemList.pop_back(); },
         "in no carton, face or basket"},
        {"a unit that vanishes from a carton",
         [](WholeGame& game) {
             ItemBox& carton = NewCarton(game);
             // Time for a stocktake that sees the carton full. Without it the unit could be gone
             // before it was ever counted.
             game.Frames(30);
             Destroy(carton.itemList.back()->gameObject);
             carton.itemList.pop_back();
         },
         "vanished"},
        {"a unit out of nothing",
         [](WholeGame& game) {
             ItemBox& carton = NewCarton(game);
             game.Frames(30);
             Destroy(carton.itemList.back()->gameObject);
             // The count stays the same, as one unit goes and another takes its place. Only a
             // ledger that knows units apart can notice.
             carton.itemList.back() = Item::Create(*carton.productData, *carton.gameObject);
         },
         "appeared"},
        {"a fresh unit put on a face that a cheat has emptied",
         [](WholeGame& game) {
             ItemArea& face = StockedFace();
             ProductSO& product = *face.productData;
             // The allowance is for the emptying. The frames that follow let it be used up, so
             // that the fresh unit is not excused with it.
             Scene::Get<Ledger>().AllowCheat();
             EmptyFace(face);
             game.Frames(30);
             face.Stock(product, {0});
         },
         "appeared"},
        {"a face whose every unit is swapped for a fresh one",
         [](WholeGame&) {
             ItemArea& face = StockedFace();
             ProductSO& product = *face.productData;
             const int units = int(face.itemList.size());
             EmptyFace(face);
             std::vector<int> slots(units);
             // Fills the slots from 0 on: a face that held 3 units is stocked again at 0, 1 and 2.
             // With no cheat allowed and the same number of units, only their identity gives the
             // swap away.
             std::iota(slots.begin(), slots.end(), 0);
             face.Stock(product, slots);
         },
         "appeared"},
        {"a fresh unit in a carton that a cheat has emptied",
         [](WholeGame& game) {
             ItemBox& carton = NewCarton(game);
             ProductSO& product = *carton.productData;
             Scene::Get<Ledger>().AllowCheat();
             // The units are destroyed first and the list cleared after, since the list is the way
             // to reach them.
             for (const Ref<Item>& unit : carton.itemList) Destroy(unit->gameObject);
             carton.itemList.clear();
             game.Frames(30);
             carton.itemList.push_back(Item::Create(product, *carton.gameObject));
         },
         "appeared"},
        {"a unit that costs more at the counter than on its face",
         [](WholeGame& game) {
             // Changed after the customer has taken the unit, so that the price in the basket and
             // the one on the face differ by 1 when it is served.
             PickedUnit(game).priceWhenPicked += 1;
             game.Do("serve 1");
         },
         "priced"},
        {"tax charged before any is due",
         [](WholeGame& game) {
             Refs().uiManager->daySummaryPanel->gameObject->SetActive(true);
             // The summary gets two frames on the screen before the tax is taken, so that the
             // charge falls while it is open.
             game.Frames(2);
             Refs().storeDatabase->AddCash(-1, "Tax", false, true);
         },
         "before any is due"},
        {"cash that moves unbooked", [](WholeGame&) { Refs().storeDatabase->cash += 1; }, "journal booked"},
        {"a sale booked twice",
         [](WholeGame& game) {
             // Books 1 more under the same "Checkout" name each time a payment succeeds, beside
             // the game's own booking.
             Refs().storeProperties->cashierTables.front()->paymentSuccess.Subscribe(
                 Refs(), [] { Refs().storeDatabase->AddCash(1, "Checkout"); });
             game.Do("serve 2");
         },
         "a checkout booked cash with no sale"},
    };
    for (const auto& c : cases) {
        WholeGame game;
        game.Do("stage stocked\nwait 1\ncheck");
        c.breakIt(game);
        // The harm may lie between two stocktakes, so the ledger gets frames to come upon it
        // before it is asked.
        game.Frames(30);
        EXPECT_THAT(game.ErrorOf("check"), HasSubstr(c.found)) << c.fault;
    }
}

// On a slow machine a frame is long enough to carry a body through the glass: `check` has to notice, and must not take
// walking into the glass and stopping there for it.
TEST(Laws, CheckFindsABodyThatWentThroughASolid) {
    const struct {
        const char* what;
        // A function and not a reference, because the table is built before the loop starts a game
        // and there is no player yet.
        Transform& (*body)();
        Vec3 from, to;
    } plants[] = {{"the player", []() -> Transform& { return *Refs().player->transform; }, {2, 0, 3.5f}, {2, 0, 2.3f}},
                  {"the player, sideways",
                   []() -> Transform& { return *Refs().player->transform; },
                   {-6.5f, 0, 5},
                   {-7.6f, 0, 5}}};
    for (const auto& [what, body, from, to] : plants) {
        WholeGame game;
        game.Do("bot start\npace 4\ngive Beans -6.2 5\nwait 1");
        Refs().player->transform->SetPosition({2, 0, 4.5f});
        Refs().player->gameObject->Get<CameraController>()->Face(180, 0);
        // At 4 frames a second this is about 8 long steps towards the glass, which must end at it
        // without being reported.
        game.Do("key W 2");
        EXPECT_EQ(game.ErrorOf("check"), "") << "walking into the glass";

        // Being set down on the near side is no fault in itself. The frame after it fixes the
        // starting point, so the next move, 1.2 along z or 1.1 along x, is the one that crosses
        // the solid.
        body().SetPosition(from);
        game.Frames();
        EXPECT_EQ(game.ErrorOf("check"), "") << what;
        body().SetPosition(to);
        game.Frames();
        EXPECT_THAT(game.ErrorOf("check"), HasSubstr("went through")) << what;
    }
}

TEST(Laws, ACartonMayBeShelvedFromAsSoonAsItArrives) {
    WholeGame game;
    game.Do("stage stocked\nwait 1\ncheck");
    ItemArea& face = StockedFace();
    ProductSO& product = *face.productData;
    // Covers the emptying that the test does itself; the delivery and the shelving after it have
    // to pass as ordinary play.
    Scene::Get<Ledger>().AllowCheat();
    EmptyFace(face);
    game.Frames(30);
    // Between two stocktakes, a carton comes and its first unit goes onto the face.
    ItemBox& carton = *product.Spawn(Refs().player->transform->Position(), {})->Get<ItemBox>();
    game.Frames(1);
    ASSERT_TRUE(face.DisplayItem(carton.itemList.back()));
    // DisplayItem has put the unit on the face, so it must leave the carton's list too, or it
    // would be in two places.
    carton.itemList.pop_back();
    game.Frames(30);
    EXPECT_EQ(game.ErrorOf("check"), "");
}

TEST(Laws, ARelaunchBringsBackWhatWasThereAndNoMore) {
    WholeGame game;
    game.Do("stage stocked\nserve 1\nrelaunch\nbot start\ncheck");

    // A carton that the save leaves out.
    ItemBox& carton = NewCarton(game);
    // The carton stays in the scene and is only struck from the list, so the relaunch comes back
    // without it and the ledger misses it.
    std::erase(Refs().storeDatabase->spawnedPickables, &carton);
    game.Do("relaunch\nbot start");
    EXPECT_THAT(game.ErrorOf("check"), HasSubstr("lost [Box"));

    // A price set behind the save's back.
    game.Do("relaunch\nbot start\nwait 1");
    Refs().storeDatabase->OwnedProducts().front()->price += 1;
    game.Do("relaunch\nbot start");
    EXPECT_THAT(game.ErrorOf("check"), HasSubstr("priced"));
}

}  // namespace
}  // namespace sl
