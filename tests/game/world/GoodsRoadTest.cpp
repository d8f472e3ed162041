/*
 * Plays one purchase from the computer to the shelf and the rack and relaunches the game after
 * each of its steps in turn. Cash, goods on order and units in the world are added up at cost
 * before the first step and after the relaunch, and the two sums have to agree. A step that loses
 * or doubles goods around a save therefore shows as a changed sum.
 */
#include "game/core/ProductSO.h"
#include "game/world/Deliverer.h"
#include "game/world/Item.h"
#include "game/world/ItemBox.h"
#include "support/Shopkeeper.h"

namespace sl {
namespace {

/// The cash, and at cost every unit that is on order, in a carton or on a shelf.
double Worth() {
    double worth = Refs().storeDatabase->cash;
    for (const Order& order : Refs().deliverer->Undelivered()) {
        worth += order.amount * Refs().storeDatabase->GetItem(order.itemDataKey).packagePrice;
    }
    Scene::Current().Root().ForEach<Item>([&](const Item& unit) { worth += unit.productData->GetUnitPrice(); });
    return worth;
}

/// Two cartons of cereal from the computer to a shelf and a rack, a relaunch coming after each step in turn.
TEST(GoodsRoad, CashAndGoodsSurviveARelaunchAtAnyPoint) {
    using Step = std::function<void(Shopkeeper&)>;
    const auto run = [](const char* script) -> Step { return [script](Shopkeeper& game) { game.Do(script); }; };
    const Step untilOneMoreDrops = [](Shopkeeper& game) {
        const size_t loose = Refs().storeDatabase->spawnedPickables.size();
        ASSERT_TRUE(game.WaitUntil([&] { return Refs().storeDatabase->spawnedPickables.size() > loose; }, 120));
    };
    const std::vector<Step> road{
        run("tap Shop\nwait 1\ntap Cereal/Foot/More\ntap Cereal/Foot/Add\ntap Cart\nwait 0.8"),
        run("tap Actions/Buy"),
        untilOneMoreDrops,
        untilOneMoreDrops,
        run("wait 2\nwalk Box30x20x20\naim Box30x20x20\nkey F 0.25"),
        run("walk 0 7\ntap openString\naim Face4\ntap placeString"),
        run("wait 0.2\ntap placeString\nwait 0.2\ntap takeString"),
        run("aim Slot4\ntap placeString"),
        run("wait 0.6\naim Face4\nkey F 1.1"),
        run("aim 1 0 9.5\nwait 0.5\ntap placeString"),
    };
    // Each round starts a fresh game and replays the road from its start, so one relaunch never
    // follows another: ten steps make 55 runs of a step.
    for (size_t steps = 1; steps <= road.size(); ++steps) {
        SCOPED_TRACE(fmt::format("after step {}", steps));
        Shopkeeper game;
        game.Do("cheat cash 100\ngive Shelf 0 8.8\ngive Rack -1.5 8.8");
        const double worth = Worth();
        for (size_t i = 0; i < steps; ++i) road[i](game);
        const std::string before = game.Do("world")["record"]["pickableList"].Dump();
        // Until the first carton drops in step 3 the cereal is only an order, so the record of
        // pickables must not name it.
        EXPECT_EQ(before.find("\"Cereal\"") != std::string::npos, steps >= 3);
        game.Restart();
        EXPECT_NEAR(Worth(), worth, 0.01);
        game.Do("check");
    }
}

}  // namespace
}  // namespace sl
