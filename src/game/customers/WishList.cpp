/*
 * Draws the random wishes of a new customer: products from what the store displays, or plays on
 * its free machines. Both draws spend a random count, merge repeated picks into one wish, and
 * return an empty list when there is nothing to pick from.
 */
#include "game/customers/WishList.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/core/ProductSO.h"
#include "game/customers/CustomerInteractableMachine.h"
#include "game/world/StoreProperties.h"

namespace sl {
namespace {

/// A store that shows more units than this tempts people to larger baskets.
constexpr int kWellStocked = 30;
constexpr int kMostPlays = 6;

struct Appetite {
    int mostUnits, mostPerDraw;
};

Appetite AppetiteFor(int unitsOnDisplay) {
    // 31 units on display allow up to 6 wanted and 3 per draw; 30 allow 4 and 2; with 3 on display
    // the basket stops at 3.
    return unitsOnDisplay > kWellStocked ? Appetite{6, 3} : Appetite{std::min(unitsOnDisplay, 4), 2};
}

int DrawCount(int most) {
    const int count = Random().Range(1, most + 1);
    Log::Info("Wanted count: {}", count);
    return count;
}

}  // namespace

std::vector<NPC::WantedItem> DrawWantedItems(const std::vector<DisplayedProduct>& displayed) {
    std::vector<NPC::WantedItem> wishes;
    if (displayed.empty()) return wishes;
    int unitsOnDisplay = 0;
    for (const DisplayedProduct& entry : displayed) unitsOnDisplay += entry.count;

    const Appetite appetite = AppetiteFor(unitsOnDisplay);
    for (int left = DrawCount(appetite.mostUnits); left > 0;) {
        const DisplayedProduct& entry = Random().Pick(displayed);
        auto wish = std::ranges::find(wishes, entry.product, &NPC::WantedItem::product);
        // The iterator is taken from `insert`, since growing the vector may invalidate the old
        // one.
        if (wish == wishes.end()) wish = wishes.insert(wish, {entry.product, 0});
        // With 5 displayed, 2 already wished for, 3 allowed per draw and 1 left to spend, the
        // smallest limit gives 1.
        const int amount = Random().Range(1, std::min({entry.count - wish->amount, appetite.mostPerDraw, left}) + 1);
        wish->amount += amount;
        left -= amount;
    }
    for (const auto& [product, amount] : wishes) Log::Info("Wanted item: {} x{}", product->itemName, amount);
    return wishes;
}

std::vector<NPC::WantedMachine> DrawWantedMachines(const std::vector<Ref<CustomerInteractableMachine>>& machines) {
    std::vector<NPC::WantedMachine> wishes;
    if (machines.empty()) return wishes;
    for (int left = DrawCount(kMostPlays); left > 0; --left) {
        const Ref<CustomerInteractableMachine> machine = Random().Pick(machines);
        auto wish = std::ranges::find_if(wishes, [&](const auto& other) { return other.machine == machine; });
        if (wish == wishes.end()) wish = wishes.insert(wish, {machine, machine->itemData, 0});
        // Each pass spends one play, so a machine picked twice has one entry with 2 plays.
        ++wish->plays;
    }
    return wishes;
}

}  // namespace sl
