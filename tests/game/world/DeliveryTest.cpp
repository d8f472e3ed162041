/*
 * Orders goods, hurries them for energy and picks up a gift carton in a running game, then checks
 * the waits, the energy, the analytics journal and what landed in the world. The fixture starts
 * the game with the bot and offers two helpers: one puts an order in, the other finds its cartons
 * among the pickables in the world. Tests move game time on by script commands or waits, and look
 * cartons up again by product name after a relaunch.
 */
#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "game/computer/DeliveryPanel.h"
#include "game/core/GameManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/UIManager.h"
#include "game/services/RemoteConfigControl.h"
#include "game/world/Deliverer.h"
#include "game/world/ItemBox.h"
#include "game/world/Player.h"
#include "game/world/RewardedItemBox.h"
#include "support/Journals.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class Deliveries : public testing::Test {
protected:
    Deliveries() {
        game.Do("bot start");
        Refs().gameManager->SetNoAds(true);
        // One level that needs a million experience, so that what a test earns stays readable as a
        // plain sum.
        Refs().storeDatabase->levelExpConfig = {{1000000}};
    }
    static void Order(const char* key, int packages) {
        Refs().deliverer->AddOders({{Refs().storeDatabase->GetItem(key), packages}}, true);
    }
    static std::vector<Ref<ItemBox>> CartonsOf(std::string_view product) {
        std::vector<Ref<ItemBox>> cartons;
        for (Ref<Pickable> pickable : Refs().storeDatabase->spawnedPickables) {
            const auto carton = pickable.As<ItemBox>();
            if (carton && carton->productData && carton->productData->name == product) cartons.push_back(carton);
        }
        return cartons;
    }

    WholeGame game;
};

TEST_F(Deliveries, TakeAsLongAsTheirPlaceInTheCountSays) {
    Refs().storeDatabase->GetItem("Chips").deliveryTime = 20;
    // With a delivery time of 20, index 4 gives about 20 s and index 9 about 70 s, each within a
    // tenth: 18 to 22 and 63 to 77. Indexes 3 and 49 give a short wait of 5 to 14 s, and 49 is
    // followed by 0.
    const struct {
        int before;
        float least, most;
        int after;
    } cases[] = {{3, 5, 14, 4}, {4, 18, 22, 5}, {9, 63, 77, 10}, {49, 5, 14, 0}};
    for (const auto& c : cases) {
        Refs().deliverer->orderIndex = c.before;
        // Cartons of earlier cases still lie there, so a delivery shows as growth of the count.
        const size_t cartons = CartonsOf("Chips").size();
        const double start = Time::Now();
        Order("Chips", 1);
        ASSERT_TRUE(game.WaitUntil([&] { return CartonsOf("Chips").size() > cartons; }, c.most + 0.1f)) << c.before;
        EXPECT_GE(Time::Now() - start, c.least) << c.before;
        EXPECT_EQ(Refs().deliverer->orderIndex, c.after);
    }
}

TEST_F(Deliveries, QuittingWhilePackagesDropLosesNoneAndTheyLandInAQuietPile) {
    Order("Chips", 14);
    Order("Milk", 1);
    game.Do("wait 0.5\ntap Delivery/ForEnergy\nwait 1.2");
    EXPECT_EQ(Refs().storeDatabase->energy, 95);
    EXPECT_EQ(Refs().storeDatabase->exp, 3 * 50);

    // Relaunched while packages are still dropping: those already on the floor and those still to
    // come must add up to the order.
    game.Do("relaunch\nwait 0.1");
    Refs().storeDatabase->levelExpConfig = {{1000000}};
    game.Wait(35);
    EXPECT_EQ(CartonsOf("Chips").size(), 14u);
    EXPECT_EQ(CartonsOf("Milk").size(), 1u);
    for (Ref<ItemBox> carton : CartonsOf("Chips")) {
        EXPECT_LT(glm::distance(carton->transform->Position(), Refs().deliverer->spawnPoint->Position()), 2.2f);
    }
    // Two orders, two entries: carrying on with an order after the relaunch does not report it a
    // second time.
    EXPECT_EQ(JournalParams(game.DataDir() / "analytics.jsonl", "order_product").size(), 2u);
}

TEST_F(Deliveries, AHurryCostsAnEnergyForEveryTenSecondsLeftWithinItsBounds) {
    DeliveryPanel& panel = *Refs().uiManager->deliveryPanel;
    // The cost is the whole tens of seconds left, 125 giving 12, but no less than `least`: 49.9
    // would give 4 and costs 5. It stops at 100, so 3725 costs 100 and not 372, unless the minimum
    // is higher: with 150, even 2000 costs 150.
    const struct {
        int least;
        float left;
        const char *shown, *cost;
    } cases[] = {
        {5, 49.9f, "00:49", "5"},  {5, 74.9f, "01:14", "7"},   {5, 125, "02:05", "12"},     {5, 1000, "16:40", "100"},
        {5, 3725, "02:05", "100"}, {150, 320, "05:20", "150"}, {150, 2000, "33:20", "150"},
    };
    for (const auto& c : cases) {
        Tuning().minEnergyDelivery = c.least;
        panel.UpdateDeliveryTime(c.left);
        EXPECT_THAT(panel.noti->GetText(), HasSubstr(c.shown)) << c.left;
        EXPECT_EQ(panel.energyCostText->GetText(), c.cost) << c.left;
    }
}

TEST_F(Deliveries, EachIsReportedAsItsOwnWaitEndedWhileTheNextOneIsTimed) {
    // Chips are hurried; the milk is not, but the cereal behind it is hurried while the milk is still dropping.
    Order("Chips", 3);
    Order("Milk", 3);
    Order("Cereal", 1);
    game.Do("wait 0.5\ntap Delivery/ForEnergy");
    // The first milk carton ends the milk's wait and starts the cereal's, so the tap that follows
    // hurries the cereal.
    ASSERT_TRUE(game.WaitUntil([] { return !CartonsOf("Milk").empty(); }, 20));
    game.Do("wait 0.1\ntap Delivery/ForEnergy\nwait 3");
    EXPECT_EQ(Refs().storeDatabase->energy, 90);
    EXPECT_THAT(JournalParams(game.DataDir() / "analytics.jsonl", "delivery"),
                UnorderedElementsAre(AllOf(HasSubstr("Chips"), HasSubstr("_energy")),
                                     AllOf(HasSubstr("Milk"), HasSubstr("_default")),
                                     AllOf(HasSubstr("Cereal"), HasSubstr("_energy"))));
}

TEST_F(Deliveries, AGiftIsKeptOnlyForAnAdWatchedToItsEnd) {
    const auto spawner = Scene::Current().Root().GetInChildren<RewardedItemBoxSpawner>();
    ASSERT_TRUE(game.WaitUntil([&] { return bool(spawner->spawnedGiftBox); }, 61));
    const Ref<ItemBox> gift = spawner->spawnedGiftBox;
    gift->gameObject->name = "TheGift";
    const auto pickUp = [&] { game.Do("wait 1\nwalk TheGift\naim TheGift\nkey F\nwait 1"); };

    pickUp();
    // Closed early, the ad earns nothing: the gift stays in hand but cannot be kept.
    game.Do("tap Corner/Close\nwait 1");
    EXPECT_TRUE(gift->isPicking);
    EXPECT_FALSE(gift->canSave);

    Refs().player->Throw();
    game.Wait(2);
    // Picking it up again gives a second chance, and this time six more seconds let the ad run
    // out.
    pickUp();
    game.Wait(6);
    EXPECT_TRUE(gift->canSave);
    EXPECT_FALSE(gift->gameObject->Get<RewardedItemBoxAddOn>());
}

}  // namespace
}  // namespace sl
