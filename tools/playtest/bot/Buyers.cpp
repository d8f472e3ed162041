/*
 * Compares cartons with the order lines of the visiting buyer, and hands a carton over. The lines
 * are read afresh from the scene at each call, so without a buyer there are none: WantedFrom
 * answers nothing and OrdersForBuyer an empty list. Deliver needs the buyer to be there.
 */
#include "playtest/bot/Buyers.h"

#include "game/world/Player.h"
#include "game/world/Shipper.h"
#include "game/world/StoreProperties.h"
#include "playtest/bot/Handling.h"
#include "playtest/bot/Shelving.h"

namespace sl::bot {
namespace {

Ref<Shipper> Buyer() {
    return Refs().storeProperties->haveShipper ? Scene::Current().Root().GetInChildren<Shipper>() : nullptr;
}

std::vector<Ref<ShipmentOrder>> OpenLines() {
    const Ref<Shipper> buyer = Buyer();
    return buyer ? buyer->shipmentOrders : std::vector<Ref<ShipmentOrder>>();
}

// More than enough will do: for a line of 8, a carton of 12 counts and one of 7 does not.
bool Covers(const ItemBox& carton, const ShipmentOrder& line) {
    return carton.canSave && carton.productData == line.productData && std::ssize(carton.itemList) >= line.amount;
}

}  // namespace

std::optional<size_t> WantedFrom(const ItemBox& carton) {
    for (const Ref<ShipmentOrder>& line : OpenLines()) {
        if (Covers(carton, *line)) return line->amount;
    }
    return std::nullopt;
}

std::vector<Order> OrdersForBuyer() {
    std::vector<Order> orders;
    float budget = Refs().storeDatabase->cash;
    for (const Ref<ShipmentOrder>& line : OpenLines()) {
        const ProductSO& product = *line->productData;
        const bool inHand = !Loose<ItemBox>([&](const ItemBox& carton) { return Covers(carton, *line); }).empty();
        if (inHand || !FaceFor(product) || product.packagePrice > budget) continue;
        // The budget shrinks with each order, so that together they stay within the cash. With 100
        // in cash and cartons at 60, 50 and 40, the first and the third are ordered.
        budget -= product.packagePrice;
        orders.emplace_back(product, 1);
    }
    return orders;
}

void Deliver(Playtest& test) {
    constexpr float kChestHeight = 1.2f;
    const GameObject& buyer = *Buyer()->gameObject;
    Approach(test, buyer, buyer.transform->Position() + kUp * kChestHeight);
    Press(test, "deliver");
    // Empty hands are the sign that the carton was accepted.
    if (Refs().player->pickupObject) FailCommand("the buyer refuses the carton");
}

}  // namespace sl::bot
