/*
 * Brings a buyer into the shop by setting day, hour and timer, then checks when it comes, what it
 * asks for and how it pays. A helper looks the buyer up afresh on each call, so a test sees at
 * once that it has come or gone. The order index in the save tells the first buyer, who explains
 * itself, from later ones, so the tests that want an ordinary buyer raise it to 1 before opening.
 */
#include "game/core/DayNightCycleVipPro.h"
#include "game/core/DaynightManager.h"
#include "game/core/ProductSO.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/UIManager.h"
#include "game/services/RemoteConfigControl.h"
#include "game/world/ItemBox.h"
#include "game/world/Shipper.h"
#include "game/world/StoreProperties.h"
#include "playtest/Ledger.h"
#include "playtest/Steering.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

Ref<Shipper> Buyer() {
    return Scene::Current().Root().GetInChildren<Shipper>();
}

/// Open, with the wait for a buyer just over.
void OpenAt(int day, float hour) {
    Refs().daynightManager->SetDays(day);
    Refs().daynightManager->dayNightCycleVipPro->StartDay(hour);
    Scene::Current().Step(0.01f);
    Scene::Current().Step(0.01f);
    Refs().storeProperties->isOpened = true;
    Refs().storeProperties->shipperTimer = 0;
}

TEST(Shipper, ComesOnlyOnItsDaysAndHours) {
    // With 0 the buyer keeps to its own times: not on day 2, and on day 3 at 7.1 and 20.5 but not
    // at 6.5. With 1 it comes on day 2 as well; with 2 it stays away.
    const struct {
        int day;
        float hour;
        int activeShipper;
        bool ownsProducts, comes;
    } cases[] = {{2, 9, 0, true, false},   {2, 9, 1, true, true},     {2, 9, 2, true, false}, {3, 6.5f, 0, true, false},
                 {3, 7.1f, 0, true, true}, {3, 20.5f, 0, true, true}, {3, 9, 0, false, false}};
    WholeGame game;
    game.Do("bot start");
    Refs().saveManager->shipmentOrderIndex = 1;
    for (const auto& c : cases) {
        Tuning().activeShipper = c.activeShipper;
        // The licences are not given back, so this case has to be the last one.
        if (!c.ownsProducts) Refs().storeDatabase->licensesUnlocked.clear();
        OpenAt(c.day, c.hour);
        game.Frames(3);
        EXPECT_EQ(bool(Buyer()), c.comes) << "day " << c.day << " at " << c.hour;
        Refs().storeProperties->isOpened = false;
        if (Buyer()) Destroy(Buyer()->gameObject);
    }
}

TEST(Shipper, TheFirstOfASaveAsksForLittleAndExplainsItself) {
    WholeGame game;
    game.Do("bot start");
    OpenAt(3, 9);
    game.Wait(1);
    ASSERT_EQ(Buyer()->shipmentOrders.size(), 1u);
    EXPECT_LE(Buyer()->shipmentOrders[0]->amount, 2);
    for (int page = 0; page < 3; ++page) game.Do("tap NextPage\nwait 0.5");
    EXPECT_FALSE(game.State()["inputDisabled"].Bool());
    game.Do("relaunch\nwait 0.1");
    EXPECT_EQ(Refs().saveManager->shipmentOrderIndex, 1);
}

TEST(Shipper, TakesOnlyExactCartonsAndPaysAfterTheLast) {
    WholeGame game;
    game.Do("bot start");
    Refs().saveManager->shipmentOrderIndex = 1;
    // Buyers differ in how many lines they ask for, so they are sent off and called again until
    // one has at least three.
    do {
        if (Buyer()) Destroy(Buyer()->gameObject);
        OpenAt(3, 9);
        game.Frames(3);
    } while (Buyer()->shipmentOrders.size() < 3);
    Refs().storeProperties->isOpened = false;
    const float cash = Refs().storeDatabase->cash, value = Buyer()->totalValue;
    const size_t loose = Refs().storeDatabase->spawnedPickables.size();

    game.Do("walk -1.5 0.6");
    while (!Buyer()->shipmentOrders.empty()) {
        const ShipmentOrder& line = *Buyer()->shipmentOrders.back();
        const Ref<ItemBox> carton = line.productData->Spawn({-3, 0, 0.8f}, {})->Get<ItemBox>();
        carton->gameObject->name = "Order";
        // One unit too many: the delivery is refused, and the carton stays in the player's hands.
        carton->Fill(*line.productData, line.amount + 1);
        game.Do("wait 0.5\naim Order\nkey F\nwait 0.5\naim Buyer\ntap deliver");
        EXPECT_EQ(game.State()["toast"].String(), LocalizedString("packageIncorrect").Get());
        ASSERT_TRUE(carton->isPicking);
        // The second filling changes goods outside any trade, so the ledger is told before the
        // `check` below.
        Scene::Get<Ledger>().AllowCheat();
        carton->Fill(*line.productData, line.amount);
        game.Do("wait 0.3\ntap deliver\nwait 0.7\ncheck");
        ASSERT_FALSE(carton);
    }
    // Nothing is paid line by line; the whole value follows within the next 2.5 s.
    EXPECT_EQ(Refs().storeDatabase->cash, cash);
    game.Wait(2.5f);
    EXPECT_FALSE(Buyer());
    EXPECT_NEAR(Refs().storeDatabase->cash, cash + value, 0.005f);
    EXPECT_EQ(Refs().storeDatabase->spawnedPickables.size(), loose);
    EXPECT_GE(Refs().storeProperties->shipperTimer, 30);
    EXPECT_TRUE(FindInWorld("Van"));
    game.Wait(7);
    EXPECT_FALSE(FindInWorld("Van"));
}

}  // namespace
}  // namespace sl
