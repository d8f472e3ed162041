#pragma once

#include <deque>
#include <list>
#include <optional>

#include "engine/scene/Component.h"
#include "game/core/Order.h"

namespace sl {

enum class ItemType;

/// The delivery queue. It times one order at a time, then drops its packages one by one.
class Deliverer final : public Component {
public:
    /// Packages appear here, and lost objects come back here.
    Ref<Transform> spawnPoint;
    std::deque<Order> orders;
    /// The order being timed.
    std::optional<Order> currentOrder;
    /// Once for each package.
    Event<ItemType> delivered;
    /// Counts the deliveries: the first few of every fifty are quick, and every tenth is slow.
    int orderIndex = 0;
    /// The running order was ended early; `skippedRW`: by an ad.
    bool skipped = false, skippedRW = false;

    /// `tracking` reports them to analytics, as for a purchase.
    void AddOders(const std::vector<Order>& oders, bool tracking);
    void SpeedUp() { deliverTime = 0; }
    /// Everything that is paid for and has not dropped yet, in the order it will come.
    std::vector<Order> Undelivered() const;

private:
    void Update() override;
    float NextDeliveryTime(const ItemSO& item);
    /// Reports how the order's wait ended, which the next order's wait must not change.
    Routine IE_DropPackages(Order order, bool hurried, bool byAd);
    void DropPackage(const ItemSO& item);

    float deliverTime = 0;
    /// What is left of the orders whose packages are dropping.
    std::list<Order> dropping;
};

}  // namespace sl
