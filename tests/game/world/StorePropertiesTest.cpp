#include "game/core/ItemSO.h"
#include "game/world/Placeable.h"
#include "support/Shopkeeper.h"

namespace sl {
namespace {

/// Has the store insist on a rack as its computer and a freezer as its extinguisher kit, before it looks for them.
StoreProperties& StartWithStandIns(WholeGame& game) {
    StoreProperties& store = *Refs().storeProperties;
    store.pcData = &Refs().storeDatabase->GetItem("Rack");
    store.fireExtinguisherKitData = &Refs().storeDatabase->GetItem("Freezer");
    game.Do("bot start");
    return store;
}

int CountOf(const ItemSO* item) {
    const auto& loose = Refs().storeDatabase->spawnedPickables;
    return int(std::ranges::count_if(loose, [&](const Ref<Pickable>& object) { return object->itemData == item; }));
}

TEST(StoreProperties, ReplacesTheFixturesThatItCannotDoWithout) {
    WholeGame game;
    StoreProperties* store = &StartWithStandIns(game);
    EXPECT_TRUE(store->pc->isStationary && store->pc->store == store);
    ASSERT_EQ(CountOf(store->fireExtinguisherKitData), 1);

    const Ref<Placeable> first = store->pc;
    store->SearchPC(*first);
    Destroy(first->gameObject);
    Destroy(FindInWorld("Freezer"));
    game.Frames();
    EXPECT_TRUE(store->pc->rb && !store->pc->store);
    EXPECT_LT(glm::distance(store->pc->transform->Position(), store->deliveryPoint->Position()), 0.1f);

    game.Do("relaunch");
    store = &StartWithStandIns(game);
    EXPECT_EQ(CountOf(store->pcData), 1);
    EXPECT_EQ(CountOf(store->fireExtinguisherKitData), 0);

    game.Do("give Rack 0 9");
    store->SearchPC(*store->pc);
    EXPECT_EQ(CountOf(store->pcData), 2) << "the spare one is adopted";

    // The destroyed kit stayed away after a relaunch at the same version, so the count was 0. At
    // another device version it is handed out again and the count is 1.
    game.Do("device version 99.0\nrelaunch");
    EXPECT_EQ(CountOf(StartWithStandIns(game).fireExtinguisherKitData), 1);
}

}  // namespace
}  // namespace sl
