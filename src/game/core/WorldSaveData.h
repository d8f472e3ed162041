#pragma once

#include <vector>

#include "game/core/Order.h"

namespace sl {

/// The world record. It is written with the objects' own records as `Entry` and the orders as they are, and read with
/// plain Json in both places, so that one bad entry costs one object or order and not the world.
template <class Entry, class OrderEntry = Order>
struct WorldSaveData {
    std::vector<Entry> pickableList;
    /// The running order first.
    std::vector<OrderEntry> orders;
    int deliverIndex = 0;
    bool noAds = false;
    bool freeDelivery = false;
    bool rated = false;
    bool storeNamed = false;
    bool cleaningTutShown = false;
    bool fireTutShown = false;
    bool freeSlotMachineClaimed = false;
    int shipmentOrderIndex = 0;

    const char* Kind() const { return "WorldSaveData"; }
    void Fields(Archive& archive) {
        archive.Required("pickableList", pickableList).Required("orders", orders);
        archive("deliverIndex", deliverIndex)("noAds", noAds)("freeDelivery", freeDelivery)("rated", rated);
        archive("storeNamed", storeNamed)("cleaningTutShown", cleaningTutShown)("fireTutShown", fireTutShown);
        archive("freeSlotMachineClaimed", freeSlotMachineClaimed)("shipmentOrderIndex", shipmentOrderIndex);
    }
};

}  // namespace sl
